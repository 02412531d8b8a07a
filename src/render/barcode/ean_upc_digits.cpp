// Human-readable text written a cluster at a time: spread text, and the
// EAN/UPC line in its parts (leading digit or "<", the digit groups between
// the guard bars, trailing digit or ">") at fixed module offsets.

#include <cmath>
#include <vector>

#include "barcode/symbology_table.h"
#include "platform/numbers.h"
#include "render/barcode/linear_symbol.h"
#include "render/barcode/multicolour.h"
#include "render/barcode/symbol_frame.h"
#include "render/device_text.h"

namespace qb::render {

namespace {

using platform::truncToInt;

// Characters `first`..`last` (1-based, bytes) of a text, as far as it goes.
std::string_view piece(std::string_view text, size_t first, size_t last) {
  if (first > text.size()) return {};
  return text.substr(first - 1, last - first + 1);
}

}  // namespace

WinColor LinearSymbolRenderer::characterColor(int element) const {
  return pickCharacterColor(multiColour_, element, style_.textColor);
}

void LinearSymbolRenderer::writeSpacedText(std::string_view text, int target, int natural, float x, float y,
                                           int escapement, int firstElement) {
  // The spread goes between the clusters the output sets (a model
  // character each where it writes characters one by one), so a joined or
  // stacked script keeps its shapes.
  const std::vector<platform::gdi::TextCluster> clusters = target_->textClusters(text);
  const int n = static_cast<int>(clusters.size());
  double gap = 0;
  if (n >= 2) {
    // In double: a target at the integer range's end (a saturated width)
    // less the natural width overflowed; the quotient is cut as before.
    const double q = std::trunc((static_cast<double>(target) - natural) / (n - 1));
    gap = q + static_cast<double>(style_.letterSpacing);
    if (rules_.integerGap) gap = truncToInt(gap);
  }
  const std::vector<int> places = clusterPlaces(clusters);
  platform::gdi::TextOutOptions placed;
  int px = truncToInt(x);
  int py = truncToInt(y);
  for (int j = 0; j < n; ++j) {
    placed.clusterOrigins.push_back({px, py});
    placed.clusterColours.push_back(characterColor(firstElement + places[static_cast<size_t>(j)]));
    const double step = clusters[static_cast<size_t>(j)].extent + gap;
    switch (escapement) {
      case 1800:
        px = truncToInt(px - step);
        break;
      case 0:
        px = truncToInt(px + step);
        break;
      case 2700:
        py = truncToInt(py + step);
        break;
      default:
        py = truncToInt(py - step);
        break;
    }
  }
  if (n > 0) target_->writeClusters(text, placed);
}

void LinearSymbolRenderer::writeItem(std::string_view item, float x, float y, int element) {
  target_->setTextColor(characterColor(element));
  target_->writeText(truncToInt(x), truncToInt(y), item);
}

void LinearSymbolRenderer::writeGroup(std::string_view text, float x, float y, int escapement, int offset,
                                      int areaModules, int firstElement, int alignment) {
  if (text.empty()) return;
  const double m = widths_[0];
  const float natural = static_cast<float>(target_->textWidth(text) +
                                           static_cast<double>(style_.letterSpacing) * (text.size() - 1.0));
  const float area = static_cast<float>(areaModules * m);
  double px = x, py = y;
  moveAlong(escapement, offset * m, px, py);
  const double d = static_cast<double>(area) - natural;
  float target = natural;
  if (area >= natural) {
    switch (alignment) {
      case 0:
        moveAlong(escapement, d / 2, px, py);
        break;
      case 1:
        break;
      case 2:
        moveAlong(escapement, d, px, py);
        break;
      default:
        target = area;
        break;
    }
  } else {
    target = area;
  }
  writeSpacedText(text, truncToInt(target), truncToInt(natural), static_cast<float>(px),
                  static_cast<float>(py), escapement, firstElement);
}

void LinearSymbolRenderer::drawEanUpcDigits(float x, float y, int escapement, std::string_view text,
                                            int marks, int alignment) {
  const double m = widths_[0];
  const int size = font_.size;
  // An item that ends `endModules` after the origin.
  auto endingAt = [&](std::string_view item, double endModules, double lowered, int element) {
    double px = x, py = y;
    moveAlong(escapement, endModules * m - target_->textWidth(item), px, py);
    moveUp(escapement, -lowered, px, py);
    writeItem(item, static_cast<float>(px), static_cast<float>(py), element);
  };
  // UPC outer digits: smaller unless one digit size is asked for.
  auto outer = [&](std::string_view digit, bool atEnd, double endModules, int element) {
    const int hFull = target_->textHeight(text);
    const int small = marks != 0 ? size : truncToInt(size - 3.0 * rules_.fontScale);
    applyFont(small, escapement);
    const int dh = hFull - target_->textHeight(text);
    if (atEnd) {
      endingAt(digit, endModules, dh, element);
    } else {
      double px = x, py = y;
      moveUp(escapement, -dh, px, py);
      writeItem(digit, static_cast<float>(px), static_cast<float>(py), element);
    }
    applyFont(size, escapement);
  };
  auto closingMark = [&](double endModules, int element) {
    double px = x, py = y;
    double s = endModules * m - target_->textWidth(">");
    if (eanUpc_.addOnOn == 1) {
      s += addOnWidth(true);
      if (eanUpc_.addOnStyle != 2) moveUp(escapement, barHeight_ + style_.textGap, px, py);
    }
    moveAlong(escapement, s, px, py);
    writeItem(">", static_cast<float>(px), static_cast<float>(py), element);
  };
  switch (symbology_) {
    case barcode::Symbology::Ean13:
      writeItem(piece(text, 1, 1), x, y, 1);
      writeGroup(piece(text, 2, 7), x, y, escapement, 14, 43, 1, alignment);
      writeGroup(piece(text, 8, 13), x, y, escapement, 60, 43, 7, alignment);
      if (marks == 1) closingMark(113, 14);
      break;
    case barcode::Symbology::Ean8: {
      const bool on = marks == 1;
      if (on) writeItem("<", x, y, 1);
      writeGroup(piece(text, 1, 4), x, y, escapement, 10, 29, on ? 1 : 0, alignment);
      const size_t last = text.size() >= 4 ? text.size() - 3 : 1;
      writeGroup(piece(text, last, text.size()), x, y, escapement, 42, 29, on ? 5 : 4, alignment);
      if (on) closingMark(81, 10);
      break;
    }
    case barcode::Symbology::UpcA:
      outer(piece(text, 1, 1), false, 0, 1);
      writeGroup(piece(text, 2, 6), x, y, escapement, 19, 36, 1, alignment);
      writeGroup(piece(text, 7, 11), x, y, escapement, 58, 36, 6, alignment);
      if (!text.empty()) outer(text.substr(text.size() - 1), true, 113, 12);
      break;
    case barcode::Symbology::UpcE:
    case barcode::Symbology::UpcE1:
      outer(symbology_ == barcode::Symbology::UpcE ? "0" : "1", false, 0, 1);
      writeGroup(piece(text, 1, 6), x, y, escapement, 12, 43, 1, alignment);
      if (!text.empty()) outer(text.substr(text.size() - 1), true, 67, 8);
      break;
    default:
      break;
  }
}

}  // namespace qb::render
