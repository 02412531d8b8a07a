#pragma once
// The printed dots of a symbol-table label (label_printer_labels.h) checked
// symbol by symbol: each symbol decodes with zxing-cpp to its data, and its
// elements have the widths in dots a label printer should print. With the
// pixel driver every module is its whole dots exactly (the module's width
// rounded to dots, a wide element its ratio's whole dots); without it every
// element lies within one dot of its width, narrow bars and narrow spaces
// differ by at most one dot and neither is wider than the other on the
// whole (no gain).

#include <QImage>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "support/label_printer_labels.h"

namespace qb::print::test {

struct SymbolCheck {
  std::string name;  // the symbology's name
  bool decoded = false;
  std::string text;                           // what zxing-cpp read
  std::string widths;                         // what is wrong with the element widths; empty when nothing
  std::vector<int> narrowBars, narrowSpaces;  // the narrow elements across the bars, in dots
};

// `label`: the printed label, one pixel a dot at `dpi`, its top left the
// label's; `doc`: the label printed, as saved.
std::vector<SymbolCheck> checkSymbolTable(const QImage& label, const document::LabelDocument& doc, int dpi);
// The same for a label of `symbols` (its objects in their order).
std::vector<SymbolCheck> checkSymbols(const QImage& label, const document::LabelDocument& doc, int dpi,
                                      const std::vector<TableSymbol>& symbols);

}  // namespace qb::print::test
