#include "print/run/bound_data_check.h"

#include <vector>

#include "data/run/field_match.h"
#include "print/layout/print_count_bounds.h"

namespace qb::print {

BoundDataCheck checkBoundData(document::LabelDocument& document) {
  BoundDataCheck check;
  // A label from anywhere may claim any count: what a user could not type
  // into the print settings window is not printed either.
  check.refusal = countBeyondBounds(document.labelSettings, data::hasDataBoundObjects(document) != 0);
  if (check.refusal) return check;
  // A count stopped by its limits would only be stopped again by the run:
  // the job ends here, with the source's message.
  check.counted = data::countBoundSourceRecords(document);
  if (!check.counted.stoppedSources.empty()) {
    check.refusal = check.counted.stoppedSources.front();
    return check;
  }
  if (!check.counted.bound) return check;
  const std::vector<data::LostField> lost =
      data::matchBoundFields(document, {true, check.counted.unreachableSources});
  if (!lost.empty()) check.refusal = data::lostFieldsText(lost) + data::lostFieldsPrintNote();
  return check;
}

}  // namespace qb::print
