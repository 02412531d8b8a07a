#pragma once
// The picture step that the canvas, the printer and the bitmap renderer
// share, so that a label prints as it shows: a
// picture from its linked file, from the label, or from the file a data-
// source field names, drawn into the object's box, stretched or with its
// aspect ratio kept, optionally with one colour left undrawn. Every source
// takes the colour effect, mirroring and rotation of its settings.

#include <string>

#include "document/label_object.h"
#include "platform/gdi/device/device_context.h"
#include "render/drawing_run.h"
#include "render/renderer_shapes.h"

namespace qb::render {

enum class PictureOutcome {
  Drawn,
  Nothing,      // no picture could be had (an empty or unreadable one)
  MissingFile,  // the linked file is missing: reported to the run, left out
};

// The file a data-source picture is read from: a relative path completed
// with the folder of the label file (`labelFilePath`, empty for a new label).
std::string pictureSourcePath(const std::string& fieldPath, const std::string& labelFilePath);

// `fieldPath` is the data row's value for a picture taken from a data-source
// field; `labelFilePath` the open label's path (empty for a new label). A
// picture that cannot be read is told to the run's picture reports.
PictureOutcome drawPictureStep(platform::gdi::DeviceContext& dc, const document::LabelObject& object,
                               const DeviceBox& box, const std::string& labelFilePath,
                               const std::string& fieldPath, const DrawingRun& run);

}  // namespace qb::render
