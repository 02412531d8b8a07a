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

// The printer's paper nearest the page among those of its size.
const PaperSize* listedPaper(const PrinterInfo& printer, int32_t width, int32_t height) {
  const PaperSize* nearest = nullptr;
  int32_t distance = 0;
  for (const PaperSize& paper : printer.papers) {
    if (!sameSize(paper, width, height)) continue;
    const int32_t d = std::abs(paper.widthTenthMm - width) + std::abs(paper.heightTenthMm - height);
    if (nearest == nullptr || d < distance) {
      nearest = &paper;
      distance = d;
    }
  }
  return nearest;
}

PaperSize largestPaper(const PrinterInfo& printer) {
  PaperSize largest = printer.customMaximum;
  for (const PaperSize& paper : printer.papers) {
    largest.widthTenthMm = std::max(largest.widthTenthMm, paper.widthTenthMm);
    largest.heightTenthMm = std::max(largest.heightTenthMm, paper.heightTenthMm);
  }
  return largest;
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
  if (choice.largest.widthTenthMm <= 0 || choice.largest.heightTenthMm <= 0) return choice;
  if (width > choice.largest.widthTenthMm + kPaperToleranceTenthMm ||
      height > choice.largest.heightTenthMm + kPaperToleranceTenthMm) {
    choice.fit = PaperFit::TooLarge;
    return choice;
  }
  const bool custom = printer.customMaximum.widthTenthMm > 0 && printer.customMaximum.heightTenthMm > 0;
  choice.fit = custom ? PaperFit::Custom : PaperFit::NotListed;
  return choice;
}

}  // namespace qb::platform::gdi
