#pragma once
// The preview of a template file, shared by the main window's template page
// and the new-label window's template page: a display canvas that shows the
// label's picture centred at its own size (never scaled) on the preview's
// light grey, a hidden render canvas holding the whole picture, and the
// information text of the new-label window. The template is read into a
// document of its own; the open label is never touched.
#include <optional>
#include <string>

#include "file/label_file_reader.h"
#include "newlabel/preview_canvas.h"
#include "render/canvas/label_preview.h"

namespace qb::newlabel {

// A template preview's display canvas (模板画板1, 画板1) or its hidden
// render canvas (模板画板2, 画板2).
PreviewCanvas* makeTemplatePreviewCanvas(platform::ControlName name, QWidget* parent);

// Reads the template and, when it opened, shows it: the label (or the notice
// of a protected label) on `display`, the whole picture on `whole` (the hidden render canvas). A file
// that does not open changes neither canvas (the reader has said why).
std::optional<render::LabelFilePreview> previewTemplate(const std::string& path, PreviewCanvas& display,
                                                        PreviewCanvas& whole,
                                                        const file::OpenOptions& options);

// 标签信息标签 before any preview, and for a protected template, whose sizes
// are not read: "标签尺寸:\r\n纸张尺寸:\r\n打印数量:" (GBK, translated).
std::string templateInfoCaptions();
// The label size, paper size and print quantity of a previewed template
// (GBK, translated): "标签尺寸: 90.00mm × 55.00mm\r\n纸张尺寸: 210.00mm ×
// 297.00mm\r\n打印数量: 1"; a quantity of 0 shows as 1.
std::string templateInfoText(const render::LabelFilePreview& preview);

}  // namespace qb::newlabel
