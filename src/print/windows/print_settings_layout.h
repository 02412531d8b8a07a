#pragma once
// What the print settings window shows of a layout without its widgets: the
// page a label printer's roll gives, the status line with the pages, the
// labels per page and the total, and the rules of its number boxes (counts
// of at least one, lengths with two decimals and a lower bound).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/label_page.h"

namespace qb::print {

// Translates a piece of a message (GBK in, GBK out).
using TranslateText = std::function<std::string(std::string_view)>;

struct PaperSize {
  float width = 0.0f;  // mm
  float height = 0.0f;
};

// The page a label printer prints on: `columns` labels across the roll with
// `gap` mm between them; a landscape page lays the label on its side.
PaperSize labelPrinterPaperSize(const document::LabelPage& label, double columns, double gap, bool landscape);

// The status line under the thumbnail (GBK): the refusals for an invalid
// quantity and a label larger than the page, else the pages (or rows of a
// roll), the labels per page and the total. Empty for a count that says
// nothing more (never for the codes of computePageCount).
std::string layoutStatusText(int pages, std::int32_t across, std::int32_t down, std::int64_t total,
                             bool labelPrinter, const TranslateText& translate);

// A number typed into a box: text that is no number reads as 0.
double boxNumber(std::string_view gbkText);
// A count typed into a box keeps its integer part.
std::int32_t boxCount(std::string_view gbkText);

// The text a count box must show instead of what was typed: "1" for 0, a
// negative number or no number, the bound for a count beyond `most`;
// nothing when the text may stay.
std::optional<std::string> countBoxCorrection(std::string_view gbkText,
                                              std::optional<std::int32_t> most = std::nullopt);

// A length box's text after a spinner press (`direction` +1 up, -1 down) or
// after it lost the focus (`direction` 0): the number with two decimals, and
// the bound's text when it lies below `lowerBound`.
std::string lengthBoxText(std::string_view gbkText, double step, int direction,
                          std::optional<double> lowerBound = std::nullopt);

}  // namespace qb::print
