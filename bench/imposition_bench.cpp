// Times one run of the imposition window, as every edit in it makes one:
// the object list restored, a text and a QR Code copied into every cell,
// the crop marks added, and the design canvas (1200 x 800, actual size)
// redrawn; for grids up to the window's bound on the copies of one run.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "document/label_document.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/text.h"
#include "print/layout/imposition.h"
#include "render/canvas/canvas_redraw.h"

namespace {

using namespace qb;
using document::LayerEntry;
using document::ObjectType;

using bench::milliseconds;

LayerEntry textEntry() {
  LayerEntry e;
  e.name = platform::gbk("Ｔ文字1");
  auto& o = e.object;
  o.setKind(ObjectType::Text);
  o.points = {{{0, 0}, {1200, 350}}};
  o.text().text = "000001";
  o.text().font.face = "Arial";
  o.text().font.size = 9;
  o.text().fontSize = 9;
  o.text().backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  return e;
}

LayerEntry qrCodeEntry() {
  LayerEntry e;
  e.name = platform::gbk("◎二维条码1");
  auto& o = e.object;
  o.setKind(ObjectType::Code2D);
  o.points = {{{0, 450}, {1200, 1650}}};
  o.code2d().symbology = qb::barcode::Symbology::QrCode;
  o.code2d().data = "Quilbar";
  o.code2d().moduleSize = 12;
  o.code2d().backgroundColour = 0xFFFFFF;
  o.code2d().qr.startMode = 9;
  o.code2d().qr.mask = -1;
  return e;
}

}  // namespace

int main() {
  const auto application = qb::platform::gdi::makeWindowlessApplication();
  document::LabelDocument doc;
  doc.labelPage.width = 1000;
  doc.labelPage.height = 1000;
  doc.labelPage.backgroundColour = 0xFFFFFF;
  doc.documentOpen = 1;
  doc.zoomFactor = 1.0f;
  doc.objectList = {textEntry(), qrCodeEntry()};
  doc.selection = {1, 2};
  bench::FixedCanvas canvas(doc);
  const print::ImpositionStart start = print::startImposition(doc.objectList, {0, 0, 1200, 1650});
  const struct { int columns, rows; } grids[] = {{3, 2}, {10, 10}, {20, 25}, {25, 40}};
  for (const auto& g : grids) {
    print::ImpositionRun run;
    run.columns = g.columns;
    run.rows = g.rows;
    run.horizontalGap = 2.0f;
    run.verticalGap = 3.0f;
    run.left = "0.00";
    run.top = "0.00";
    run.marks.style = print::CropMarkStyle::Inside;
    std::vector<double> replicate, redraw;
    for (int k = 0; k < 5; ++k) {
      replicate.push_back(milliseconds([&] { print::replicateSelection(doc, start, run); }));
      redraw.push_back(milliseconds([&] { canvas.editor.redrawCanvas(); }));
    }
    std::sort(replicate.begin(), replicate.end());
    std::sort(redraw.begin(), redraw.end());
    std::printf(
        "%d x %d cells, %lld copies, %zu objects: replication %.1f ms, redraw %.1f ms (medians of 5)\n",
        g.columns, g.rows, static_cast<long long>(print::impositionCopyCount(doc, g.columns, g.rows)),
        doc.objectList.size(), replicate[2], redraw[2]);
  }
  return 0;
}
