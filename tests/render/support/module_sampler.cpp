#include "support/module_sampler.h"

namespace qb::test {
namespace {

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

}  // namespace

std::optional<QRect> darkBoundingBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (isDark(image, x, y)) box |= QRect(x, y, 1, 1);
  if (box.isNull()) return std::nullopt;
  return box;
}

barcode::ModuleRunRows sampleRunRows(const QImage& image, const ModuleGrid& grid) {
  const std::optional<QRect> box = darkBoundingBox(image);
  if (!box || grid.columns <= 0 || grid.rows <= 0) return {};
  const double moduleWidth = static_cast<double>(box->width()) / grid.columns;
  const double rowHeight = static_cast<double>(box->height()) / grid.rows;
  barcode::RunTextWriter writer;
  for (int row = 0; row < grid.rows; ++row) {
    const int y = box->top() + static_cast<int>((row + 0.5) * rowHeight);
    for (int column = 0; column < grid.columns; ++column)
      writer.addModules(isDark(image, box->left() + static_cast<int>((column + 0.5) * moduleWidth), y));
    writer.endRow();
  }
  return barcode::splitRawRunRows(writer.text());
}

MicroPdf417Reading readRenderedMicroPdf417(const QImage& image, const ModuleGrid& grid) {
  const barcode::ModuleRunRows rows = sampleRunRows(image, grid);
  if (rows.empty()) return {.ok = false, .error = "no symbol in the image"};
  return readMicroPdf417(rows);
}

}  // namespace qb::test
