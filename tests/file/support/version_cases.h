#pragma once
// Label files of earlier versions as test rows: the file built by hand,
// what the reader must make of it, and the stand-in measures it reads with.

#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "support/old_label_bytes.h"

namespace qb::file::testing {

inline constexpr float kTextHeight = 300.0f;  // what the stand-in canvas measures
inline constexpr float kPanelModuleWidth = 13.5f;

document::FontFaceDetails installedArial();
OpenOptions openOptions();

// Fonts as paragraphs and barcodes store them: escapement first, the
// strike-out flag only after 8.3.
void angleFont(Bytes& b, float v, std::int32_t size = 9, const char* face = "宋体");
// Fonts of text objects: face first.
void faceFont(Bytes& b, std::int32_t size = 12);
void processingFive(Bytes& b, std::int32_t mode = 0);
// Font details of text objects from 3.01: five bytes and no face buffer.
void noFaceBuffer(Bytes& b);

struct VersionCase {
  const char* name;
  OldLabel label;
  std::function<void(const document::LabelDocument&)> check;
};

inline const document::LabelObject& objectAt(const document::LabelDocument& d, std::size_t i) {
  return d.objectList.at(i).object;
}

// Opens each row's file, runs its check, saves it in the current version
// and expects the same document back.
void expectEachVersion(const std::vector<VersionCase>& rows);

}  // namespace qb::file::testing
