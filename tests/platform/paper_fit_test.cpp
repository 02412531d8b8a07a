// Which paper of a printer a page goes on: the printer's own paper of the
// page's size (within CUPS's 0.5 mm) by its own name, else the page's own
// size when the printer takes sizes of its own; a page no paper holds is
// told apart, larger than the largest or of a size a printer of fixed
// sizes does not list.

#include "platform/print/paper_fit.h"

#include <gtest/gtest.h>

namespace qb::platform::gdi {
namespace {

// CUPS's DYMO driver: fixed sizes only (0.1 mm), its default w81h252.
PrinterInfo fixedSizes() {
  PrinterInfo dymo;
  dymo.name = "Dymo";
  dymo.papers = {{"w81h252", 286, 889}, {"w162h288", 572, 1016}, {"w162h540", 572, 1905}};
  dymo.defaultPaper = dymo.papers.front();
  return dymo;
}

// CUPS's ZPL driver: A4 among its papers, beside a head of 8 inches
// (MaxMediaWidth 576 pt) and any size up to 50 inches long.
PrinterInfo headNarrowerThanAPaper() {
  PrinterInfo zpl;
  zpl.name = "Zpl";
  zpl.papers = {{"A4", 2100, 2970}, {"w288h432", 1016, 1524}, {"w162h288", 572, 1016}};
  zpl.customMinimum = {"", 127, 127};
  zpl.customMaximum = zpl.mediaLimit = {"", 2032, 12700};
  return zpl;
}

// A driverless label printer: a few papers and any size up to 4.09 x 39 in.
PrinterInfo customSizes() {
  PrinterInfo ipp;
  ipp.name = "Ipp";
  ipp.papers = {{"4x6.Borderless", 1016, 1524}, {"100x50mm.Borderless", 1000, 500}};
  ipp.customMinimum = {"", 64, 64};
  ipp.customMaximum = {"", 1039, 9906};
  return ipp;
}

TEST(PaperFit, APageGoesOnThePrintersOwnPaperOrIsToldApart) {
  PrinterInfo builtIn;
  builtIn.builtIn = true;
  struct Row {
    int line;
    PrinterInfo printer;
    int32_t width, height;
    PaperFit fit;
    const char* name;
  };
  const Row rows[] = {
      // 57.15 x 101.6 mm, truncated to 57.1 by the job: the DYMO's own.
      {__LINE__, fixedSizes(), 571, 1016, PaperFit::Listed, "w162h288"},
      {__LINE__, fixedSizes(), 577, 1021, PaperFit::Listed, "w162h288"},
      {__LINE__, fixedSizes(), 570, 1100, PaperFit::NotListed, "Custom.57x110mm"},
      {__LINE__, fixedSizes(), 500, 300, PaperFit::NotListed, "Custom.50x30mm"},
      {__LINE__, fixedSizes(), 1000, 500, PaperFit::TooLarge, "w162h540"},
      {__LINE__, fixedSizes(), 572, 2000, PaperFit::TooLarge, "w162h540"},
      {__LINE__, customSizes(), 1000, 500, PaperFit::Listed, "100x50mm.Borderless"},
      {__LINE__, customSizes(), 600, 400, PaperFit::Custom, "Custom.60x40mm"},
      {__LINE__, customSizes(), 1039, 9906, PaperFit::Custom, "Custom.103.9x990.6mm"},
      // An A4 sheet on a 4-inch head (a page's own size is named as Qt's
      // QPageSize knows it).
      {__LINE__, customSizes(), 2100, 2970, PaperFit::TooLarge, "Custom.103.9x297mm"},
      // Cut along the axis that is too long only.
      {__LINE__, customSizes(), 1500, 500, PaperFit::TooLarge, "Custom.103.9x50mm"},
      {__LINE__, customSizes(), 1016, 20000, PaperFit::TooLarge, "Custom.101.6x990.6mm"},
      // A4 listed by a driver whose head is 8 inches wide.
      {__LINE__, headNarrowerThanAPaper(), 2100, 2970, PaperFit::TooLarge, "Custom.203.2x297mm"},
      {__LINE__, headNarrowerThanAPaper(), 1016, 1524, PaperFit::Listed, "w288h432"},
      {__LINE__, headNarrowerThanAPaper(), 2032, 2970, PaperFit::Custom, "Custom.203.2x297mm"},
      {__LINE__, builtIn, 2100, 2970, PaperFit::Custom, "A4"},
      // A printer that tells no sizes gets the page's own.
      {__LINE__, PrinterInfo{}, 2100, 2970, PaperFit::Unknown, "A4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const PaperChoice choice = choosePaper(row.printer, row.width, row.height);
    EXPECT_EQ(choice.fit, row.fit);
    EXPECT_EQ(choice.name, row.name);
  }
  const PaperChoice dymo = choosePaper(fixedSizes(), 1000, 500);
  EXPECT_EQ(dymo.largest.widthTenthMm, 572);
  EXPECT_EQ(dymo.largest.heightTenthMm, 1905);
  const PaperChoice zpl = choosePaper(headNarrowerThanAPaper(), 2100, 2970);
  EXPECT_EQ(zpl.largest.widthTenthMm, 2032);
  EXPECT_EQ(zpl.largest.heightTenthMm, 12700);
}

}  // namespace
}  // namespace qb::platform::gdi
