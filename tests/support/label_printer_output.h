#pragma once
// What a label printer would print, read back from the bytes its CUPS
// driver (rastertolabel) sent to the queue's device: the ZPL graphic
// (~DG, hex with ZPL's run-length letters), the EPL2 page-mode rows (GW)
// and the CPCL rows (CG), each label as an image of its dots, one pixel a
// dot, black dots black.

#include <QImage>
#include <string>
#include <vector>

namespace qb::test {

enum class LabelLanguage { Unknown, Zpl, Epl, Cpcl };

struct PrintedDots {
  LabelLanguage language = LabelLanguage::Unknown;
  std::vector<QImage> labels;  // Format_Grayscale8, 0 black, 255 white
  std::string error;           // why the bytes could not be read, empty when they could
};

PrintedDots readLabelPrinterOutput(const std::string& bytes);

// The widths in pixels of the runs of dark and light pixels along row `y`
// of `image`, from `x1` to `x2` (exclusive), starting with the first dark
// run: bar, space, bar, ...
std::vector<int> runWidths(const QImage& image, int y, int x1, int x2);

}  // namespace qb::test
