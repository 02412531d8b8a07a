// Times the page-sized work of the drawing surfaces.
//
// 1. The raster surface at 600 dpi: a diagonal and a horizontal gradient
//    over an A4 page, and the page as BMP data.
// 2. The vector page of print jobs at 300 dpi, in 0.01 mm as jobs map it,
//    pages of 21 labels as the user job lays them out (each page written
//    and compressed into a PDF file): the labels' QR Codes (the user job's
//    URL, 20 mils) through the symbol drawers, the same with PDF417 and
//    Data Matrix, and the labels' frames alone (clip to the label, its
//    outline, the four cut-mark dots). Microseconds per label, the best of
//    five rounds of 50 pages. A part's name as the argument runs it alone.
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "barcode/twod/device_symbol_canvas.h"
#include "barcode/twod/two_d_symbologies.h"
#include "bench_support.h"
#include "document/code2d_settings.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/gdi/geometry/clip_region.h"
#include "platform/gdi/pdf/pdf_page_device.h"
#include "platform/gdi/vector/page_canvas.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/raster_surface.h"

namespace {

namespace gdi = qb::platform::gdi;
using qb::bench::milliseconds;

void rasterSurface() {
  using qb::render::RasterSurface;
  constexpr int kWidth = 4960, kHeight = 7016;  // A4 at 600 dpi
  RasterSurface page;
  qb::render::SurfaceOptions options;
  options.background = 0xFFFFFF;
  options.dpiX = options.dpiY = 600;
  page.create(kWidth, kHeight, options);
  const qb::render::Rgb stops[] = {0x0000FF, 0x00FF00, 0xFF0000};
  const double diagonal = milliseconds([&] { page.gradientFill(0, 0, kWidth, kHeight, 3, stops); });
  const double horizontal = milliseconds([&] { page.gradientFill(0, 0, kWidth, kHeight, 2, stops); });
  qb::render::Bytes bmp;
  const double encode = milliseconds([&] { page.encodeBmp(bmp, {std::nullopt, std::nullopt, 600, 600}); });
  std::printf("A4 at 600 dpi: diagonal gradient %.0f ms, horizontal %.0f ms, BMP data %.0f ms (%zu bytes)\n",
              diagonal, horizontal, encode, bmp.size());
}

constexpr int kDpi = 300, kPages = 50, kAcross = 3, kDown = 7;
constexpr int kLabelWidth = 6000, kLabelHeight = 4000;  // 0.01 mm

// Pages of 21 labels on a vector page of a PDF file, each label drawn by
// `label(dc, x, y)` at its corner in 0.01 mm: microseconds per label.
double microsecondsPerLabel(const std::function<void(gdi::DeviceContext&, int, int)>& label) {
  QTemporaryDir dir;
  const int width = 2480, height = 3508;
  gdi::PdfPageDevice file({width, height, kDpi, 595.28, 841.89}, 0);
  if (!file.open(dir.filePath("bench.pdf").toStdString(), "bench")) return 0;
  gdi::DeviceCaps caps;
  caps.horzRes = width;
  caps.vertRes = height;
  caps.horzSizeMm = 210;
  caps.vertSizeMm = 297;
  caps.logPixelsX = caps.logPixelsY = kDpi;
  caps.bitsPixel = 24;
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    gdi::PageCanvas canvas(file, caps);
    gdi::DeviceContext& dc = canvas.dc();
    dc.setMapMode(gdi::MapMode::Anisotropic);
    dc.setWindowExt({2540, 2540});
    dc.setViewportExt({kDpi, kDpi});
    const double ms = milliseconds([&] {
      for (int page = 0; page < kPages; ++page) {
        for (int i = 0; i < kAcross * kDown; ++i)
          label(dc, 500 + (i % kAcross) * (kLabelWidth + 200), 400 + (i / kAcross) * (kLabelHeight + 200));
        file.addPage(canvas.finishPage());
      }
    });
    best = std::min(best, ms);
  }
  file.finish(false);
  return best * 1000.0 / (kPages * kAcross * kDown);
}

std::optional<qb::render::EncodedSymbol> encoded(qb::barcode::Symbology symbology, const std::string& data) {
  qb::document::Code2DSettings s;
  s.symbology = symbology;
  s.data = data;
  s.moduleSize = 20;
  s.pdf417 = {2, -1, -1, 3, 0};
  s.qr.errorLevel = 1;
  s.qr.startMode = 9;
  s.qr.mask = -1;
  s.dataMatrix.size = -1;
  return qb::render::encodeCode2D(s, data);
}

double symbolsPerLabel(qb::barcode::Symbology symbology, const std::string& data) {
  const std::optional<qb::render::EncodedSymbol> symbol = encoded(symbology, data);
  if (!symbol) return 0;
  return microsecondsPerLabel([&](gdi::DeviceContext& dc, int x, int y) {
    qb::barcode::SymbolPlacement p;
    p.moduleMils = 20;
    p.x1 = static_cast<float>(x + 3900);
    p.y1 = static_cast<float>(y + 900);
    p.x2 = p.x1 + 1800;
    p.y2 = p.y1 + 1800;
    p.barColor = 0;
    p.background = 0xFFFFFF;
    qb::barcode::DeviceSymbolCanvas canvas(dc);
    qb::render::drawEncodedSymbol(canvas, *symbol, p);
  });
}

// The label's clip, outline and cut-mark dots, as a print job draws them.
void frame(gdi::DeviceContext& dc, int x, int y) {
  const int saved = dc.saveDc();
  const gdi::Rect box{x, y, x + kLabelWidth, y + kLabelHeight};
  const gdi::Point a = dc.lpToDp({box.left, box.top}), b = dc.lpToDp({box.right, box.bottom});
  dc.setClipRegion(gdi::ClipRegion::rectangle({a.x, a.y, b.x, b.y}, {0, 0, 2480, 3508}));
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 30, 0});
  dc.selectBrush(gdi::Brush::null());
  dc.rectangle({x + 100, y + 100, x + kLabelWidth - 100, y + kLabelHeight - 100});
  dc.setClipRegion(std::nullopt);
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0});
  dc.selectBrush(gdi::Brush::solid(0));
  for (const gdi::Point c : {gdi::Point{box.left, box.top}, gdi::Point{box.left, box.bottom},
                             gdi::Point{box.right, box.top}, gdi::Point{box.right, box.bottom}})
    dc.ellipse({c.x - 20, c.y - 20, c.x + 20, c.y + 20});
  dc.restoreDc(saved);
}

}  // namespace

int main(int argc, char** argv) {
  // Text and painting need the application object; the benchmark shows no window.
  const auto application = qb::platform::gdi::makeWindowlessApplication();
  // One part alone when named (raster, qr, pdf417, datamatrix, frame), for
  // counting its instructions.
  const std::string only = argc > 1 ? argv[1] : "";
  const auto runs = [&](const char* part) { return only.empty() || only == part; };
  if (runs("raster")) rasterSurface();
  std::printf("Vector pages of 21 labels at 300 dpi, us per label:\n");
  if (runs("qr"))
    std::printf("  QR Code (user job's URL)  %8.1f\n",
                symbolsPerLabel(qb::barcode::Symbology::QrCode, "https://quilbar.example/item/12345"));
  if (runs("pdf417"))
    std::printf("  PDF417                    %8.1f\n",
                symbolsPerLabel(qb::barcode::Symbology::Pdf417, "Quilbar PDF417 12345"));
  if (runs("datamatrix"))
    std::printf("  Data Matrix               %8.1f\n",
                symbolsPerLabel(qb::barcode::Symbology::DataMatrix, "Quilbar Data Matrix 12345"));
  if (runs("frame")) std::printf("  label frame               %8.1f\n", microsecondsPerLabel(frame));
  return 0;
}
