#pragma once
// A label drawn whole at actual size for the template previews: the page
// shape on a light grey ground the label's size, every visible object over
// it, nothing of the design view (no zoom, scroll, guides or marks).

#include <QImage>
#include <string>

#include "document/label_document.h"
#include "render/canvas/canvas_settings.h"

namespace qb::render {

// The picture of the label at the reference screen's resolution. The
// document is read, never changed.
QImage renderLabelPreview(const document::LabelDocument& document, const CanvasSettings& settings = {});

// The preview of a protected label: `message` (GBK) in red, centred on a
// picture of the given size.
QImage protectedLabelPreview(int widthPixels, int heightPixels, const std::string& message);

// Reads a label file without prompts and previews it; a protected file
// shows "加密标签！" through `translate`; a file that cannot be read
// gives a null picture.
QImage previewLabelFile(const std::string& path, int widthPixels, int heightPixels,
                        const std::function<std::string(const std::string&)>& translate = {});

}  // namespace qb::render
