#pragma once
// The printer step of text objects: the label's computed text of the
// object, grouped and turned right to left as the object asks, measured,
// fitted by its width lock, placed in its area, and written character by
// character in its colours, or printed as a picture of itself.

#include <string>

#include "document/label_object.h"
#include "platform/gdi/device/device_context.h"
#include "render/drawing_run.h"
#include "render/renderer_shapes.h"

namespace qb::render {

// `origin` places the object's corners on the page; the object's own
// multicolour settings colour it; the text is fitted with the fits of `run`.
void drawTextStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object, LabelOrigin origin,
                  const std::string& text, const DrawingRun& run);

}  // namespace qb::render
