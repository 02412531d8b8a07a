#pragma once
// The printer step of paragraphs: lines one line height apart from the top
// of the box, each placed by the paragraph's alignment; texts from a data
// source or typed at print time are wrapped to the box width.

#include <string>
#include <vector>

#include "document/label_document.h"
#include "platform/gdi/device/device_context.h"
#include "render/renderer_shapes.h"

namespace qb::render {

// The paragraph's lines before processing: the stored lines, the data
// row's text (`dataText`) or the text typed at print time.
std::vector<std::string> paragraphSourceLines(const document::ParagraphSettings& settings,
                                              const std::string& dataText);

// Draws object `index` (1-based) from `lines`.
void drawParagraphStep(platform::gdi::DeviceContext& dc, const document::LabelDocument& document, int index,
                       const DeviceBox& box, std::vector<std::string> lines);

}  // namespace qb::render
