#pragma once
// What a label printer would print, read back from the bytes that reached
// the queue's device: from its CUPS driver (rastertolabel) the ZPL graphic
// (~DG, hex with ZPL's run-length letters), the EPL2 page-mode rows (GW),
// the CPCL rows (CG) and the DYMO rows (SYN, ESC f); at a driverless
// printer its PWG raster or Apple raster (URF), read with libcups's own
// reader. Each label as an image of its dots, one pixel a dot, black dots
// black.

#include <QImage>
#include <string>
#include <vector>

namespace qb::test {

enum class LabelLanguage { Unknown, Zpl, Epl, Cpcl, Dymo, PwgRaster, AppleRaster };

struct PrintedDots {
  LabelLanguage language = LabelLanguage::Unknown;
  std::vector<QImage> labels;  // Format_Grayscale8, 0 black, 255 white
  std::string error;           // why the bytes could not be read, empty when they could
  // What a raster says of its pages: the resolution across and down (0
  // when the language tells none).
  int dpiX = 0;
  int dpiY = 0;
  // The bits of a dot of a raster's pages (0 when the language tells none).
  int bitsPerPixel = 0;
  // The length of the label's page in dots as the driver set it (a DYMO's
  // ESC L); 0 when the language tells none.
  int pageLength = 0;
  // The name a raster gives its paper (a PWG raster's PageSizeName); empty
  // when it gives none.
  std::string pageSizeName{};
};

PrintedDots readLabelPrinterOutput(const std::string& bytes);

// The widths in pixels of the runs of dark and light pixels along row `y`
// of `image`, from `x1` to `x2` (exclusive), starting with the first dark
// run: bar, space, bar, ...
std::vector<int> runWidths(const QImage& image, int y, int x1, int x2);

}  // namespace qb::test
