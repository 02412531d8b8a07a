#pragma once
// The text the current code carries in one picture of a batch export: the
// value of its bound field in that record, or its serial number at that
// step, computed as a printed label computes it (check digits and padding
// of data-source values, the serial's step, direction and restarts, the
// add-on digits, data processing, affixes), so that the pictures show what
// the labels would print. Or skip (no picture for the record) or stop (a
// data source failed; it has said why through the run's cache).

#include <cstdint>

#include "data/content_limit.h"
#include "data/content_value.h"
#include "data/label_content.h"
#include "data/row_data.h"
#include "data/run/source_cache.h"
#include "document/label_document.h"

namespace qb::exporting {

// What the values keep from record to record of one run.
struct ExportValueRun {
  data::LabelRunState state;
  data::RowValues row;
  std::size_t contentLimit = data::contentLimit();  // read once a run
};

// The value of object i (1-based) for record `recordNumber` (from 1). The
// cache must have been opened for the run. The object's serial restart base
// is written into the document, as a print run writes it, and a restart
// count of 2 or less is switched off there (the export restarts only from
// 3 steps on); the run restores the object at its end.
data::ContentValue computeExportValue(document::LabelDocument& document, data::SourceCache& cache,
                                      int objectIndex, std::int64_t recordNumber, ExportValueRun& run);

}  // namespace qb::exporting
