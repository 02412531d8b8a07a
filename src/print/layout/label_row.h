#pragma once
// The data row of one label: the field values of every object bound to a
// data source and of every data-source element of combined data, fetched
// once per label slot.

#include <optional>

#include "data/row_data.h"
#include "data/run/source_cache.h"
#include "document/label_document.h"

namespace qb::print {

// Rebuilds `row` for record `labelNumber` (nothing is fetched for 0).
void readLabelRow(document::LabelDocument& document, data::SourceCache& cache, int labelNumber,
                  data::RowValues& row);

// The copies of label `labelNumber`: the copies per label, or the value of
// the quantity field (0 for values that are no positive number); nothing when
// the quantity field's source failed (its stop marker), which ends the job.
std::optional<int> copiesForLabel(const document::LabelDocument& document, data::SourceCache& cache,
                                  int labelNumber);

}  // namespace qb::print
