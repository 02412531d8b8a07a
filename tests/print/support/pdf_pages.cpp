#include "support/pdf_pages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace qb::print::test {

namespace {
QImage runPdftoppm(const std::string& path, int page, int dpi, const QStringList& colour) {
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  QProcess p;
  p.start("pdftoppm",
          QStringList{"-r", QString::number(dpi), "-f", QString::number(page), "-l", QString::number(page)} +
              colour + QStringList{"-png", "-singlefile", QString::fromStdString(path), stem});
  if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QImage(stem + ".png");
}
}  // namespace

std::string pageText(const std::string& path, int page, TextOrder order) {
  QProcess p;
  QStringList arguments = {"-f", QString::number(page), "-l", QString::number(page)};
  if (order == TextOrder::Stream) arguments << "-raw";
  p.start("pdftotext", arguments << QString::fromStdString(path) << "-");
  if (!p.waitForStarted() || !p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().toStdString();
}

QImage rasterPage(const std::string& path, int page, int dpi) {
  return runPdftoppm(path, page, dpi, {"-gray"}).convertToFormat(QImage::Format_Grayscale8);
}

std::vector<QImage> rasterPages(const std::string& path, int dpi) {
  const PdfInfo info = pdfInfo(path);
  QTemporaryDir dir;
  const QString stem = dir.filePath("page");
  QProcess p;
  // Uncompressed grey maps: no PNG to write and read again.
  p.start("pdftoppm", {"-r", QString::number(dpi), "-gray", QString::fromStdString(path), stem});
  std::vector<QImage> pages;
  if (!p.waitForStarted() || !p.waitForFinished(300000) || p.exitCode() != 0) return pages;
  // pdftoppm pads the page numbers to the digits of the last one.
  const int digits = static_cast<int>(QString::number(info.pages).size());
  for (int page = 1; page <= info.pages; ++page)
    pages.push_back(QImage(stem + "-" + QString::number(page).rightJustified(digits, '0') + ".pgm")
                        .convertToFormat(QImage::Format_Grayscale8));
  return pages;
}

QImage rasterPageInColour(const std::string& path, int page, int dpi) {
  return runPdftoppm(path, page, dpi, {}).convertToFormat(QImage::Format_RGB32);
}

namespace {
QRect pixelRect(const QImage& image, double x1, double y1, double x2, double y2, int dpi) {
  auto px = [&](double v) { return static_cast<int>(v / 2540.0 * dpi); };
  QRect r(QPoint(px(x1), px(y1)), QPoint(px(x2) - 1, px(y2) - 1));
  return r.intersected(image.rect());
}
}  // namespace

double darkShare(const QImage& image, double x1, double y1, double x2, double y2, int dpi) {
  const QRect r = pixelRect(image, x1, y1, x2, y2, dpi);
  if (r.isEmpty()) return 0.0;
  long dark = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = r.left(); x <= r.right(); ++x) dark += line[x] < 128;
  }
  return double(dark) / (double(r.width()) * r.height());
}

QRect darkBoundsIn(const QImage& image, const QRect& pixels) {
  const QRect r = pixels.intersected(image.rect());
  QRect bounds;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = r.left(); x <= r.right(); ++x)
      if (line[x] < 128) bounds |= QRect(x, y, 1, 1);
  }
  return bounds;
}

QRect darkBounds(const QImage& image, double x1, double y1, double x2, double y2, int dpi) {
  return darkBoundsIn(image, pixelRect(image, x1, y1, x2, y2, dpi));
}

QImage cropMm100(const QImage& image, double x1, double y1, double x2, double y2, int dpi) {
  return image.copy(pixelRect(image, x1, y1, x2, y2, dpi));
}

}  // namespace qb::print::test
