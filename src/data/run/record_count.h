#pragma once
// Before labels print from data sources: how many data bindings the label
// has, and how many records each data source gives now.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"

namespace qb::data {

// The label's data bindings: objects in data-source mode, data-source
// elements of combined data, and the quantity field; 0 when there are none.
// Objects from a page-header file (from the 1-based `headerObjectStart` on,
// 0 none) and the page header's graphic object are not looked at.
std::int32_t hasDataBoundObjects(const document::LabelDocument& document, int headerObjectStart = 0);

// The records a definition gives: a range "a-b" counts b - a + 1 from its
// text; all records and a stored statement are counted by the store, each
// count over a connection of its own. Nothing when the store cannot be
// opened or counted, the statement is refused, or the kind has no count.
std::optional<std::int32_t> countSourceRecords(const document::DataSourceDef& def,
                                               std::string_view labelFilePath);

struct CountReport {
  bool bound = false;                      // the label has data bindings, so sources were counted
  std::vector<std::string> failedSources;  // names of the sources whose count failed
};

// When the label has data bindings, counts every data-source object and
// writes the count into its recordCount and into the label quantity (which
// ends with the last source's count). A source whose count fails keeps its
// stored count and is named in the report, for the caller to tell the user.
CountReport countBoundSourceRecords(document::LabelDocument& document, int headerObjectStart = 0);

}  // namespace qb::data
