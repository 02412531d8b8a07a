#include "render/header_file_renderer.h"

#include "data/header_content.h"
#include "render/barcode/output_units.h"
#include "render/input_frame.h"
#include "render/object_step.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// The object's box at the header's place: each corner in device units, then
// moved by the block's corner, as curve points and polygon vertices are.
DeviceBox boxAt(const gdi::OutputResolution& r, const document::LabelObject& object, gdi::Point at) {
  return {toPixelDriverDots(r, object.points[0].x) + at.x, toPixelDriverDots(r, object.points[0].y) + at.y,
          toPixelDriverDots(r, object.points[1].x) + at.x, toPixelDriverDots(r, object.points[1].y) + at.y};
}

}  // namespace

bool renderHeaderFileToPrinter(gdi::DeviceContext& page, document::LabelDocument& header,
                               data::LabelRunState& run, const data::LabelContext& context, gdi::Point at) {
  const int saved = page.saveDc();
  bool whole = true;
  const int count = static_cast<int>(header.objectList.size());
  for (int i = 1; i <= count && whole; ++i) {
    const document::LayerEntry& entry = header.objectList[static_cast<size_t>(i - 1)];
    // A hidden object is left out alone: the objects above it still belong
    // to the header.
    if (entry.hidden == 1 || entry.nonPrinting == 1) continue;
    document::LabelObject copy = entry.object;
    const data::HeaderContent content = data::headerObjectContent(header, i, copy, run, context);
    if (content.step == data::HeaderStep::EndCopy) whole = false;
    if (content.step != data::HeaderStep::Draw) continue;
    const DeviceBox box = boxAt(page.outputResolution(), copy, at);
    drawObjectStep(page, header, copy, box, {0.0f, 0.0f, at.x, at.y}, content.text, i, CaptionBox::Measured);
    markInputAtPrint(page, copy, box, context.device);
  }
  page.restoreDc(saved);
  return whole;
}

}  // namespace qb::render
