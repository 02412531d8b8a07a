/*
 * Gives the two page images a test can set side by side, one drawn straight onto a bitmap and one
 * rasterised from a PDF, and measures how far they differ. Both come as Format_RGB32, which the
 * comparison relies on when it reads scan lines as QRgb.
 */
#include "support/vector_pages.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/print/printer.h"

namespace qb::platform::gdi::test {

PrintJobOptions pdfJob(const QString& file, int widthTenthMm, int heightTenthMm, int dpi,
                       PageDrawing drawing) {
  PrintJobOptions options;
  options.printerName = kBuiltInPdfPrinter;
  options.outputFile = file.toStdString();
  options.paperWidthTenthMm = widthTenthMm;
  options.paperHeightTenthMm = heightTenthMm;
  options.dpi = dpi;
  options.drawing = drawing;
  return options;
}

QImage rasterPage(const std::function<void(DeviceContext&)>& draw, int32_t width, int32_t height, int dpi) {
  auto dib = Dib::create(width, height, DibOptions{24, dpi, dpi});
  if (!dib) return {};
  // Every byte at 0xFF makes the whole page white before anything is drawn.
  std::memset(dib->bits(), 0xFF, dib->imageByteSize());
  // Starts from the reference screen and replaces just size and resolution, so the other
  // capabilities keep that screen's values.
  DeviceCaps caps = referenceScreen();
  caps.horzRes = width;
  caps.vertRes = height;
  caps.logPixelsX = caps.logPixelsY = dpi;
  RasterDc dc(std::move(*dib), caps);
  draw(dc);
  return dc.dib().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage readBack(const QString& pdf, int dpi) {
  QTemporaryDir dir;
  QProcess p;
  p.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, dir.filePath("page")});
  if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitCode() != 0) return {};
  // The image is loaded before dir goes out of scope and deletes the file.
  return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

double differingShare(const QImage& a, const QImage& b) {
  const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
  long differ = 0;
  for (int y = 0; y < h; ++y) {
    const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb p = la[x], q = lb[x];
      // The widest channel gap decides: black against (96, 96, 96) counts as equal, against (97,
      // 0, 0) as different.
      differ += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))}) > 96;
    }
  }
  return double(differ) / (double(w) * h);
}

}  // namespace qb::platform::gdi::test
