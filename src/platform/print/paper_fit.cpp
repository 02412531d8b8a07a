#include "platform/print/paper_fit.h"

#include <QPageSize>
#include <algorithm>
#include <cstdlib>

namespace qb::platform::gdi {
namespace {

bool sameSize(const PaperSize& paper, int32_t width, int32_t height) {
  return std::abs(paper.widthTenthMm - width) <= kPaperToleranceTenthMm &&
         std::abs(paper.heightTenthMm - height) <= kPaperToleranceTenthMm;
}

bool hasSize(const PaperSize& paper) { return paper.widthTenthMm > 0 && paper.heightTenthMm > 0; }

// Whether the printer's device takes a paper of that size: a driver may
// list papers wider than its head (CUPS's ZPL driver lists A4 beside a
// MaxMediaWidth of 8 inches); those are none it prints on.
bool deviceTakes(const PrinterInfo& printer, int32_t width, int32_t height) {
  const PaperSize& limit = printer.mediaLimit;
  return !hasSize(limit) || (width <= limit.widthTenthMm + kPaperToleranceTenthMm &&
                             height <= limit.heightTenthMm + kPaperToleranceTenthMm);
}

bool takesCustomSizes(const PrinterInfo& printer) { return hasSize(printer.customMaximum); }

// The printer's paper nearest the page among those of its size.
const PaperSize* listedPaper(const PrinterInfo& printer, int32_t width, int32_t height) {
  const PaperSize* nearest = nullptr;
  int32_t distance = 0;
  for (const PaperSize& paper : printer.papers) {
    if (!sameSize(paper, width, height) || !deviceTakes(printer, paper.widthTenthMm, paper.heightTenthMm))
      continue;
    const int32_t d = std::abs(paper.widthTenthMm - width) + std::abs(paper.heightTenthMm - height);
    if (nearest == nullptr || d < distance) {
      nearest = &paper;
      distance = d;
    }
  }
  return nearest;
}

// Of the papers the device takes, the one of the largest area: the paper a
// driver of fixed sizes prints a page on that none of them holds.
const PaperSize* largestListedPaper(const PrinterInfo& printer) {
  const PaperSize* largest = nullptr;
  for (const PaperSize& paper : printer.papers) {
    if (!hasSize(paper) || !deviceTakes(printer, paper.widthTenthMm, paper.heightTenthMm)) continue;
    if (largest == nullptr || int64_t{paper.widthTenthMm} * paper.heightTenthMm >
                                  int64_t{largest->widthTenthMm} * largest->heightTenthMm)
      largest = &paper;
  }
  return largest;
}

// The largest paper the printer takes: the widest and the longest of its
// sizes when it takes sizes of its own, else its largest paper.
PaperSize largestPaper(const PrinterInfo& printer) {
  if (!takesCustomSizes(printer)) {
    const PaperSize* paper = largestListedPaper(printer);
    return paper != nullptr ? *paper : PaperSize{};
  }
  PaperSize largest = printer.customMaximum;
  largest.name.clear();
  for (const PaperSize& paper : printer.papers) {
    if (!deviceTakes(printer, paper.widthTenthMm, paper.heightTenthMm)) continue;
    largest.widthTenthMm = std::max(largest.widthTenthMm, paper.widthTenthMm);
    largest.heightTenthMm = std::max(largest.heightTenthMm, paper.heightTenthMm);
  }
  return largest;
}

// The paper a page larger than the largest goes on once the user lets it:
// the page cut to the largest size (its own paper when it lists one of that
// size), or the largest paper of a driver of fixed sizes, so that the
// printer is asked for nothing it refuses and prints what the question
// says: the page as far as the paper reaches.
std::string cutPaperName(const PrinterInfo& printer, const PaperSize& largest, int32_t width,
                         int32_t height) {
  if (!takesCustomSizes(printer)) return largest.name;
  const int32_t w = std::min(width, largest.widthTenthMm), h = std::min(height, largest.heightTenthMm);
  if (const PaperSize* paper = listedPaper(printer, w, h); paper != nullptr && !paper->name.empty())
    return paper->name;
  return customPaperName(w, h);
}

}  // namespace

std::string customPaperName(int32_t width, int32_t height) {
  const QPageSize paper(QSizeF(width / 10.0, height / 10.0), QPageSize::Millimeter, QString(),
                        QPageSize::ExactMatch);
  return paper.key().toStdString();
}

PaperChoice choosePaper(const PrinterInfo& printer, int32_t width, int32_t height) {
  PaperChoice choice;
  choice.name = customPaperName(width, height);
  // The built-in printer writes a PDF page of any size.
  if (printer.builtIn) {
    choice.fit = PaperFit::Custom;
    return choice;
  }
  choice.largest = largestPaper(printer);
  if (const PaperSize* paper = listedPaper(printer, width, height)) {
    choice.fit = PaperFit::Listed;
    if (!paper->name.empty()) choice.name = paper->name;
    return choice;
  }
  if (!hasSize(choice.largest)) return choice;
  if (width > choice.largest.widthTenthMm + kPaperToleranceTenthMm ||
      height > choice.largest.heightTenthMm + kPaperToleranceTenthMm) {
    choice.fit = PaperFit::TooLarge;
    choice.name = cutPaperName(printer, choice.largest, width, height);
    return choice;
  }
  choice.fit = takesCustomSizes(printer) ? PaperFit::Custom : PaperFit::NotListed;
  return choice;
}

}  // namespace qb::platform::gdi
