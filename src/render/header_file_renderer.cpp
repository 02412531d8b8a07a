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

SettledHeaderFile settleHeaderFile(document::LabelDocument& header, data::LabelRunState& run,
                                   const data::LabelContext& context) {
  SettledHeaderFile settled;
  settled.device = context.device;
  const int count = static_cast<int>(header.objectList.size());
  for (int i = 1; i <= count && settled.whole; ++i) {
    const document::LayerEntry& entry = header.objectList[static_cast<size_t>(i - 1)];
    // A hidden object is left out alone: the objects above it still belong
    // to the header.
    if (entry.hidden == 1 || entry.nonPrinting == 1) continue;
    document::LabelObject copy = entry.object;
    data::HeaderContent content = data::headerObjectContent(header, i, copy, run, context);
    if (content.step == data::HeaderStep::EndCopy) settled.whole = false;
    if (content.step != data::HeaderStep::Draw) continue;
    settled.objects.push_back({i, std::move(copy), std::move(content.text)});
  }
  return settled;
}

bool drawSettledHeaderFile(gdi::DeviceContext& page, const document::LabelDocument& header,
                           const SettledHeaderFile& settled, gdi::Point at, const DrawingRun& drawing) {
  const int saved = page.saveDc();
  for (const SettledHeaderFile::Object& object : settled.objects) {
    const DeviceBox box = boxAt(page.outputResolution(), object.copy, at);
    drawObjectStep(page, header, object.copy, box, {0.0f, 0.0f, at.x, at.y}, object.text, object.index,
                   CaptionBox::Measured, drawing);
    markInputAtPrint(page, object.copy, box, settled.device);
  }
  page.restoreDc(saved);
  return settled.whole;
}

}  // namespace qb::render
