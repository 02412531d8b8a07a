#pragma once
// The label page on a canvas: its outline shape (rectangle, ellipse,
// rounded rectangle, diamond) filled with its background colour and
// texture, on the design canvas with a shadow beside it.

#include <array>

#include "document/label_page.h"
#include "platform/gdi/device/device_context.h"
#include "render/canvas/canvas_frames.h"
#include "render/canvas/canvas_settings.h"

namespace qb::render {

// The four vertices of the diamond inscribed in the box: top, right,
// bottom, left.
std::array<platform::gdi::Point, 4> computeDiamondVertices(float x1, float y1, float x2, float y2);

// Shadow and page on the design canvas; `box` the page in canvas units,
// `corner` the rounded corner's size in canvas units.
void drawLabelPageOnCanvas(platform::gdi::DeviceContext& dc, const document::LabelPage& page,
                           const CanvasBox& box, float corner, const CanvasSettings& settings);

// The page alone, as the previews show it: no shadow and no outline.
void drawLabelPageShape(platform::gdi::DeviceContext& dc, const document::LabelPage& page,
                        const CanvasBox& box, float corner);

}  // namespace qb::render
