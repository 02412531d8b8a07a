#pragma once
// The mark of an object typed in at print time: on the preview a red dotted
// frame 0.5 mm outside its box, drawn after the object; the printer and the
// picture exports draw none.

#include "data/label_content.h"
#include "document/label_object.h"
#include "platform/gdi/device/device_context.h"
#include "render/renderer_shapes.h"

namespace qb::render {

void markInputAtPrint(platform::gdi::DeviceContext& page, const document::LabelObject& object,
                      const DeviceBox& box, data::OutputDevice device);

}  // namespace qb::render
