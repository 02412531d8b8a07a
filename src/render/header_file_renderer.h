#pragma once
// Draws the objects of a page-header file at the header's place on a page,
// in printer units (the preview draws through the same steps in 0.01 mm),
// each with its content worked out for the header copy being drawn. The
// content is settled first, on the thread that reads the header's records;
// the drawing reads nothing but what was settled and the header's document.

#include <string>
#include <vector>

#include "data/label_content.h"
#include "document/label_document.h"
#include "platform/gdi/device/device_context.h"
#include "render/drawing_run.h"

namespace qb::render {

// One header copy as it draws: each object with the working copy it is
// drawn from and its text, in drawing order.
struct SettledHeaderFile {
  struct Object {
    int index = 0;  // 1-based in the header's object list
    document::LabelObject copy;
    std::string text;
  };
  std::vector<Object> objects;
  bool whole = true;  // false: an object ended the copy after these
  data::OutputDevice device = data::OutputDevice::Printer;
};

// Settles every object of `header` (the header file's own document, its
// block placed at the origin) for the header copy whose number
// `run.dataRow` and `context.copyNumber` hold (see
// data::headerObjectContent). Hidden and non-printing objects are left out.
SettledHeaderFile settleHeaderFile(document::LabelDocument& header, data::LabelRunState& run,
                                   const data::LabelContext& context);

// Draws a settled copy with the block's top-left corner at `at`; false
// when an object ended the copy (what was drawn before it stays).
bool drawSettledHeaderFile(platform::gdi::DeviceContext& page, const document::LabelDocument& header,
                           const SettledHeaderFile& settled, platform::gdi::Point at,
                           const DrawingRun& drawing);

}  // namespace qb::render
