/*
 * Outlines an object that has an input prompt, on the preview only, leaving the page's drawing
 * state as it was.
 */
#include "render/input_frame.h"

#include "document/input_prompt.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "render/barcode/output_units.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

constexpr gdi::Rgb kFrameRed = 0x0000FF;
constexpr float kFrameOutside = 50.0f;  // 0.01 mm

}  // namespace

void markInputAtPrint(gdi::DeviceContext& page, const document::LabelObject& object, const DeviceBox& box,
                      data::OutputDevice device) {
  if (device != data::OutputDevice::Preview || !document::inputPromptOf(object)) return;
  const int out = toPixelDriverDots(page.outputResolution(), kFrameOutside);
  // With the corners in order, subtracting at left and top and adding at right and bottom always
  // widens the frame, even for a box given backwards.
  const gdi::Rect r = box.normalised();
  const int saved = page.saveDc();
  page.selectPen(gdi::Pen{gdi::PenStyle::Dot, 0, kFrameRed});
  // Without a null brush the rectangle would be filled over the object already drawn.
  page.selectBrush(gdi::Brush::null());
  page.rectangle({r.left - out, r.top - out, r.right + out, r.bottom + out});
  page.restoreDc(saved);
}

}  // namespace qb::render
