#pragma once
// What each visible text, linear barcode and two-dimensional code shows on
// the design canvas: fixed content as stored, dates and times at the
// clock's moment, data-source fields by their name or by the preview row
// kept with the source's definition, and combined data joined from its
// elements (objects that refer to no other object first, then those that
// do). The stored content never changes; each valued entry's displayText
// receives its value.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "text/moment.h"

namespace qb::render {

struct DisplayValueContext {
  // [dbshow]: 1 a bound object shows its field's name, 2 the preview
  // row's value; anything else neither.
  int dataSourceDisplay = 2;
  std::function<text::Moment()> now;  // null reads the platform clock
};

struct DisplayValues {
  std::vector<std::string> values;  // entry i - 1 for object i
  bool hasCombinedData = false;
};

// What the text object at the 1-based index shows before grouping, as value
// pass 1 computes it; nothing for combined data, which only the combined
// passes can join.
std::optional<std::string> textObjectValue(const document::LabelDocument& document, int index,
                                           const DisplayValueContext& context);

// Value pass 1, then the combined passes when a visible object needs them.
DisplayValues computeDisplayValues(document::LabelDocument& document, const DisplayValueContext& context);

// The preview row's services: whether the source object the binding names
// (the first object of that name) keeps a sample row, and field n of it
// (the n-th column for a text file or a sheet, whose fields count from 1;
// column n counted from 0 for the database kinds); "" when there is none.
bool dataSourceHasPreviewRows(const document::LabelDocument& document, const std::string& sourceName);
std::string dataSourcePreviewValue(const document::LabelDocument& document, const std::string& sourceName,
                                   int field);

// A data-source value of a linear barcode completed for display: EAN/UPC
// data one digit short gets its check digit, odd Code 128 C data a leading
// and odd GS1-128 C data a trailing "0".
std::string completeDisplayedBarcodeData(int symbology, std::string data);

}  // namespace qb::render
