#pragma once
// The printer step of pictures: a linked file (a full path, or one relative
// to the label file's folder) or the bytes stored in the label, stretched
// into the object's box.

#include <string>

#include "document/label_object.h"
#include "platform/gdi/device_context.h"
#include "render/renderer_shapes.h"

namespace qb::render {

// False when the picture cannot be read (nothing is drawn). `fieldPath` is
// the data row's value for a picture taken from a data-source field.
bool drawPictureStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                     const DeviceBox& box, const std::string& labelFilePath,
                     const std::string& fieldPath = {});

}  // namespace qb::render
