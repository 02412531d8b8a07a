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
// `stopped`, when given, gets the reason when the count was stopped by the
// statement's deadline or ceiling, or by a text file's line bound ("" else);
// `unreachable`, when given, whether the store's connection failed.
std::optional<std::int32_t> countSourceRecords(const document::DataSourceDef& def,
                                               std::string_view labelFilePath, std::string* stopped = nullptr,
                                               bool* unreachable = nullptr);

struct CountReport {
  bool bound = false;                      // the label has data bindings, so sources were counted
  std::vector<std::string> failedSources;  // names of the sources whose count failed
  // The messages (sourceFailureText) of the sources whose count was stopped
  // by its limits: a run must not start on them, nor send the statement again.
  std::vector<std::string> stoppedSources;
  // The names of the sources whose store did not connect: a connection
  // that failed once (a server that does not answer costs the whole
  // deadline) is not tried again by the run that follows the count.
  std::vector<std::string> unreachableSources;
};

// When the label has data bindings, counts every data-source object and
// writes the count into its recordCount and into the label quantity (which
// ends with the last source's count). A source whose count fails keeps its
// stored count and is named in the report, for the caller to tell the user.
CountReport countBoundSourceRecords(document::LabelDocument& document, int headerObjectStart = 0);

}  // namespace qb::data
