#pragma once
// One object drawn by the printer's step of its type, in the device's
// logical units: the printer page, the page image and the design canvas
// (which maps document units onto its pixels at its zoom) all draw through
// here.

#include <string>

#include "document/label_document.h"
#include "platform/gdi/device/device_context.h"
#include "render/drawing_run.h"
#include "render/renderer_codes.h"
#include "render/renderer_shapes.h"

namespace qb::render {

// `box` is the object's two points in device units, `origin` where curves
// and polygons place their own points, `text` the object's computed text,
// `index` its 1-based place in the object list; `run` what the drawings of
// the run share (text fits, picture reports).
void drawObjectStep(platform::gdi::DeviceContext& dc, const document::LabelDocument& document,
                    const document::LabelObject& object, const DeviceBox& box, LabelOrigin origin,
                    const std::string& text, int index, CaptionBox captionBox, const DrawingRun& run,
                    const EncodedSymbol* symbol = nullptr);

}  // namespace qb::render
