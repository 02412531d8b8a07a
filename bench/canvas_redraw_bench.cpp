// Times one redraw of the design canvas for a 200-object label (texts,
// shapes, lines, Code 128 barcodes and QR Codes on a 200 x 150 mm label),
// at actual size and at the largest zoom, on a 1200 x 800 canvas: the
// first redraw (which encodes the codes) and the median of later ones.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "document/label_document.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/text.h"
#include "render/canvas/canvas_redraw.h"

namespace {

using namespace qb;
using document::LayerEntry;
using document::ObjectType;

using bench::milliseconds;

LayerEntry objectAt(int k, float x, float y) {
  LayerEntry e;
  auto& o = e.object;
  o.points = {{{x, y}, {x + 1800, y + 1200}}};
  switch (k % 5) {
    case 0:
      o.setKind(ObjectType::Text);
      o.text().text = platform::gbk("标签 ") + std::to_string(k);
      o.text().font.face = "Arial";
      o.text().font.size = 9;
      o.text().fontSize = 9;
      o.text().backgroundColour = static_cast<std::int32_t>(0xFF000000u);
      break;
    case 1:
      o.setKind(ObjectType::Rectangle);
      o.rectangle() = {1, 0.3f, 0, 0xC0FFC0, 1, 0, 0, 0, 0};
      break;
    case 2:
      o.setKind(ObjectType::Line);
      o.line() = {1, 0.4f, 0x800000, 0, 0, 1};
      break;
    case 3:
      o.setKind(ObjectType::Barcode);
      o.barcode().symbology = qb::barcode::Symbology::Code128Auto;
      o.barcode().data = "QB" + std::to_string(10000 + k);
      o.barcode().showText = 1;
      o.barcode().font.face = "Arial";
      o.barcode().font.size = 6;
      o.barcode().options.moduleWidth = 8;
      o.barcode().barHeight = 800;
      o.barcode().backgroundColour = 0xFFFFFF;
      break;
    default:
      o.setKind(ObjectType::Code2D);
      o.code2d().symbology = qb::barcode::Symbology::QrCode;
      o.code2d().data = "https://quilbar.example/" + std::to_string(k);
      o.code2d().moduleSize = 12;
      o.code2d().backgroundColour = 0xFFFFFF;
      o.code2d().qr.startMode = 9;
      o.code2d().qr.mask = -1;
      break;
  }
  return e;
}

}  // namespace

int main() {
  // Text and painting need the application object; the benchmark shows no window.
  const auto application = qb::platform::gdi::makeWindowlessApplication();
  document::LabelDocument doc;
  doc.labelPage.width = 200;
  doc.labelPage.height = 150;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.labelPage.texture = 1;
  doc.documentOpen = 1;
  doc.zoomFactor = 1.0f;
  for (int k = 0; k < 200; ++k)
    doc.objectList.push_back(objectAt(k, 200.0f + (k % 10) * 1950.0f, 200.0f + (k / 10) * 730.0f));
  bench::FixedCanvas canvas(doc);
  for (float zoom : {1.0f, render::kLargestZoom}) {
    canvas.view.setZoom(zoom);
    canvas.editor.symbolCache().clear();
    const double first = milliseconds([&] { canvas.editor.redrawCanvas(); });
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) times.push_back(milliseconds([&] { canvas.editor.redrawCanvas(); }));
    std::sort(times.begin(), times.end());
    std::printf(
        "200 objects at zoom %.2f: first redraw %.1f ms (encodes the codes), later redraws %.1f ms "
        "(median of 7)\n",
        zoom, first, times[times.size() / 2]);
  }
  return 0;
}
