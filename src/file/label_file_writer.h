#pragma once
// Writing label design files (.qbx) of format 9.0.

#include <functional>
#include <optional>
#include <string>

#include "document/label_document.h"
#include "file/saving_time.h"
#include "platform/ini.h"

namespace qb::file {

struct WriteOptions {
  // The clock that stamps the saving time; the program's clock when empty.
  std::function<LocalDateTime()> now;
};

struct SaveOptions {
  WriteOptions write;
  // The settings file `[Save] Auto` is read from; the program's when empty.
  std::optional<platform::ProfileFile> settings;
};

// The whole file image of `document`, its header stamped as saving stamps
// it. Every document has one: the reader takes back whatever codes and
// values the records hold, so nothing is refused here.
std::string writeLabelImage(const document::LabelDocument& document, const WriteOptions& options = {});

// Stamps the header (tag, version, trailer mark, build stamp), keeps a
// ".bak" copy of an existing file when `[Save] Auto` is "1", and writes the
// file through a temporary file renamed over it. False when nothing was
// written; the old file is then as it was, and errno tells why.
bool saveLabelFile(const std::string& path, document::LabelDocument& document,
                   const SaveOptions& options = {});

}  // namespace qb::file
