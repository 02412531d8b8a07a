#pragma once
// A label drawn whole at actual size for the template previews: the page
// shape on a light grey ground the label's size, every visible object over
// it, nothing of the design view (no zoom, scroll, guides or marks).

#include <QImage>
#include <string>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "render/canvas/canvas_settings.h"

namespace qb::render {

// The picture of the label at the reference screen's resolution. The
// document is read, never changed.
QImage renderLabelPreview(const document::LabelDocument& document, const CanvasSettings& settings = {});

// The preview of a protected label: `message` (GBK) in red, centred on a
// picture of the given size in the preview ground's colour.
QImage protectedLabelPreview(int widthPixels, int heightPixels, const std::string& message);

// What the preview of a label file found.
struct LabelFilePreview {
  bool opened = false;          // the file was read; a protected one counts
  bool protectedLabel = false;  // the label has a password: its body was not read
  // The label at actual size, or the notice "加密标签！" of a protected label.
  QImage picture;
  // The label's page and settings as read; a protected label's are not known.
  document::LabelPage page;
  document::LabelSettings settings;
};

// Reads a label file into a document of its own, never asking for a
// password, and previews it; `options` give the reader's messages and
// translation (noPrompt is always set). A protected label shows its notice on
// a picture of `widthPixels` x `heightPixels`. The program's document is
// left as it was.
LabelFilePreview previewLabelFile(const std::string& path, int widthPixels, int heightPixels,
                                  file::OpenOptions options = {});

}  // namespace qb::render
