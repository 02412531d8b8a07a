#pragma once
// What each visible text, linear barcode and two-dimensional code shows on
// the design canvas: the label's content as printing computes it
// (data/label_content.h), with the design-time context that shows fields by
// their name or by the preview row kept with the source's definition. The
// stored content never changes; each valued entry's displayText receives
// its value.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/label_content.h"
#include "document/label_document.h"
#include "text/moment.h"

namespace qb::render {

struct DisplayValueContext {
  // [dbshow]: 1 a bound object shows its field's name, 2 the preview
  // row's value; anything else neither.
  int dataSourceDisplay = data::kShowPreviewRow;
  std::function<text::Moment()> now;  // null reads the platform clock
};

struct DisplayValues {
  std::vector<std::string> values;  // entry i - 1 for object i
  bool hasCombinedData = false;
};

// What the text object at the 1-based index shows before grouping; nothing
// for combined data, which only the whole label's passes can join.
std::optional<std::string> textObjectValue(const document::LabelDocument& document, int index,
                                           const DisplayValueContext& context);

// The label's content at design time, every visible object's entry filled.
DisplayValues computeDisplayValues(document::LabelDocument& document, const DisplayValueContext& context);

}  // namespace qb::render
