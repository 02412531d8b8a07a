#include "support/label_printer_checks.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "barcode/symbology_table.h"
#include "print/run/driver_resolution.h"
#include "support/decode.h"
#include "support/label_printer_labels.h"
#include "support/label_printer_output.h"

namespace qb::print::test {
namespace {

constexpr int kLinear = 8;
constexpr float kMarginHundredths = 300;  // around each symbol's box, for its quiet zone

int dotsOf(float hundredthsMm, int dpi) { return static_cast<int>(std::lround(hundredthsMm / 2540.0 * dpi)); }

QRect boxInDots(const document::LabelObject& object, int dpi, const QImage& label) {
  const float x1 = std::min(object.points[0].x, object.points[1].x) - kMarginHundredths;
  const float y1 = std::min(object.points[0].y, object.points[1].y) - kMarginHundredths;
  const float x2 = std::max(object.points[0].x, object.points[1].x) + kMarginHundredths;
  const float y2 = std::max(object.points[0].y, object.points[1].y) + kMarginHundredths;
  const QRect box(QPoint(dotsOf(x1, dpi), dotsOf(y1, dpi)), QPoint(dotsOf(x2, dpi), dotsOf(y2, dpi)));
  return box.intersected(label.rect());
}

// The box of what is drawn inside `region`, with `margin` dots around it
// for the quiet zone (a reader looks for a small symbol in its own box).
QRect drawnBox(const QImage& label, const QRect& region, int margin) {
  const QImage grey = label.convertToFormat(QImage::Format_Grayscale8);
  int left = region.right() + 1, right = region.left() - 1, top = region.bottom() + 1,
      bottom = region.top() - 1;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    const uchar* line = grey.constScanLine(y);
    for (int x = region.left(); x <= region.right(); ++x)
      if (line[x] < 128) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  if (left > right) return region;
  return QRect(QPoint(left - margin, top - margin), QPoint(right + margin, bottom + margin))
      .intersected(label.rect());
}

// The elements of an EAN-13 whose width carries the one-thirteenth-module
// correction of ISO/IEC 15420: the four elements of each symbol character
// 1, 2, 7 and 8 (the first digit has no character of its own). Elements
// are counted across the symbol, guards included.
std::vector<bool> eanCorrectedElements(const std::string& digits) {
  std::vector<bool> corrected(59, false);
  for (int j = 0; j < 12 && j + 1 < static_cast<int>(digits.size()); ++j) {
    const char c = digits[static_cast<size_t>(j + 1)];
    if (c != '1' && c != '2' && c != '7' && c != '8') continue;
    const int first = j < 6 ? 3 + 4 * j : 32 + 4 * (j - 6);
    for (int e = first; e < first + 4; ++e) corrected[static_cast<size_t>(e)] = true;
  }
  return corrected;
}

double mean(const std::vector<int>& values) {
  return values.empty() ? 0.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

// The element widths across the bars of a linear symbol, against the
// widths its module and ratio give at `dpi`.
void checkLinearWidths(const QImage& label, const document::LabelObject& object, int dpi, bool pixel,
                       SymbolCheck& check) {
  const auto& b = object.barcode();
  const double exact = b.options.moduleWidth * dpi / 1000.0;
  const double module = pixel ? std::round(exact) : exact;
  std::vector<double> ideals;
  if (twoWidthSymbology(b.symbology))
    ideals = {module, module * b.options.ratio};
  else
    ideals = {module, 2 * module, 3 * module, 4 * module};
  const QRect box = boxInDots(object, dpi, label);
  const int row = dotsOf(std::min(object.points[0].y, object.points[1].y) + b.barHeight / 2, dpi);
  const std::vector<int> runs = qb::test::runWidths(label, row, box.left(), box.right() + 1);
  // Drawn in 0.01 mm, the correction is a fraction of a dot more or less
  // on top of the element's width; whole dots (pixel driver) leave it out.
  const std::vector<bool> corrected =
      b.symbology == barcode::Symbology::Ean13 && !pixel ? eanCorrectedElements(b.data) : std::vector<bool>{};
  std::ostringstream wrong;
  for (size_t i = 0; i < runs.size(); ++i) {
    const int r = runs[i];
    const double ideal = *std::min_element(ideals.begin(), ideals.end(), [r](double a, double c) {
      return std::fabs(a - r) < std::fabs(c - r);
    });
    const bool correction = i < corrected.size() && corrected[i];
    const double slack = 1.0 + (correction ? module / 13 : 0.0);
    const bool off = pixel ? r != std::lround(ideal) : std::fabs(r - ideal) >= slack;
    if (off) wrong << (i % 2 ? "space " : "bar ") << i << " of " << r << " dots for " << ideal << "; ";
    if (ideal == module && !correction) (i % 2 ? check.narrowSpaces : check.narrowBars).push_back(r);
  }
  if (runs.size() < 20) wrong << "only " << runs.size() << " elements across the bars; ";
  std::vector<int> narrow = check.narrowBars;
  narrow.insert(narrow.end(), check.narrowSpaces.begin(), check.narrowSpaces.end());
  if (!narrow.empty() &&
      *std::max_element(narrow.begin(), narrow.end()) - *std::min_element(narrow.begin(), narrow.end()) > 1)
    wrong << "narrow elements differ by more than one dot; ";
  if (std::fabs(mean(check.narrowBars) - mean(check.narrowSpaces)) > 0.5)
    wrong << "narrow bars " << mean(check.narrowBars) << " and spaces " << mean(check.narrowSpaces)
          << " dots wide on the whole; ";
  check.widths = wrong.str();
}

// The first row of the symbol with a dark dot, its runs from the first dark one.
std::vector<int> firstDarkRow(const QImage& label, const QRect& box) {
  for (int y = box.top(); y <= box.bottom(); ++y) {
    std::vector<int> runs = qb::test::runWidths(label, y, box.left(), box.right() + 1);
    if (!runs.empty()) return runs;
  }
  return {};
}

// The module of a two-dimensional code: the top-left finder of a QR Code
// (seven modules dark across its top), the clock track along the top of a
// Data Matrix (one module dark, one light).
void checkCodeModules(const QImage& label, const document::LabelObject& object, int dpi, bool pixel, bool qr,
                      SymbolCheck& check) {
  const double exact = object.code2d().moduleSize * dpi / 1000.0;
  const double module = pixel ? std::round(exact) : exact;
  const std::vector<int> runs = firstDarkRow(label, boxInDots(object, dpi, label));
  std::ostringstream wrong;
  const size_t checked = qr ? std::min<size_t>(runs.size(), 1) : (runs.empty() ? 0 : runs.size() - 1);
  if (checked == 0) wrong << "no module found; ";
  for (size_t i = 0; i < checked; ++i) {
    const double ideal = qr ? 7 * module : module;
    const bool off = pixel ? runs[i] != std::lround(ideal) : std::fabs(runs[i] - ideal) >= 1.0;
    if (off) wrong << "run " << i << " of " << runs[i] << " dots for " << ideal << "; ";
  }
  check.widths = wrong.str();
}

}  // namespace

std::vector<SymbolCheck> checkSymbolTable(const QImage& label, const document::LabelDocument& doc, int dpi) {
  return checkSymbols(label, doc, dpi, tableSymbols());
}

std::vector<SymbolCheck> checkSymbols(const QImage& label, const document::LabelDocument& doc, int dpi,
                                      const std::vector<TableSymbol>& symbols) {
  std::vector<SymbolCheck> checks;
  const bool pixel = doc.labelSettings.pixelDriver == 1;
  for (size_t i = 0; i < symbols.size() && i < doc.objectList.size(); ++i) {
    const TableSymbol& symbol = symbols[i];
    const document::LabelObject& object = doc.objectList[i].object;
    SymbolCheck check;
    check.name = symbol.name;
    const QRect drawn = drawnBox(label, boxInDots(object, dpi, label), dotsOf(kMarginHundredths, dpi));
    const qb::test::Decoded read = qb::test::decodeImage(label.copy(drawn), {.format = symbol.format});
    check.decoded = read.ok && read.text == symbol.decoded;
    check.text = read.ok ? read.text : read.error;
    if (symbol.objectType == kLinear)
      checkLinearWidths(label, object, dpi, pixel, check);
    else
      checkCodeModules(label, object, dpi, pixel, std::string(symbol.format) == "QRCode", check);
    checks.push_back(std::move(check));
  }
  return checks;
}

}  // namespace qb::print::test
