#pragma once
// The printer step of text objects, drawn from the label's computed text of
// the object and placed inside its area by the print alignment.

#include <string>

#include "document/label_object.h"
#include "platform/gdi/device_context.h"
#include "render/renderer_shapes.h"

namespace qb::render {

void drawTextStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                  const std::string& text);

}  // namespace qb::render
