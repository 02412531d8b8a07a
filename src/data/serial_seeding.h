#pragma once
// The serial counters of a run: seeded from the design's start values when a
// print, preview or image run starts, restarted from a data row's values for
// data-source serial starts, and cleared when a run ends.

#include <string>
#include <vector>

#include "data/barcode_rules.h"
#include "data/row_data.h"
#include "document/label_document.h"

namespace qb::data {

// A serial whose start text is no number of its alphabet ("1f" in decimal):
// it cannot count, and the run reports it instead of printing one number on
// every label.
struct SerialSeedFailure {
  int objectIndex = 0;    // 1-based
  int element = -1;       // the combined-data element (0-based); -1: the object's own serial
  std::string startText;  // as handed to the counter
};

// Seeds the counters of object i (1-based): its own serial in serial mode,
// or every serial element of its combined data. Marks the serials of the
// object that the print settings name as the internal serial.
std::vector<SerialSeedFailure> seedSerialCounters(document::LabelDocument& document, int index,
                                                  const BarcodeRules& rules);

// seedSerialCounters for every object that is not a data source.
std::vector<SerialSeedFailure> seedAllSerialCounters(document::LabelDocument& document,
                                                     const BarcodeRules& rules);

// The start text of a linear barcode in countable form: control-symbol
// tokens replaced (when the barcode hides them), the EAN/UPC check digit and
// add-on cut off, a closing GS1 check digit cut off (setting `checkDigitCut`).
std::string normaliseBarcodeStartText(std::string startText, const document::BarcodeSettings& barcode,
                                      const BarcodeRules& rules, std::int32_t& checkDigitCut);

// Restarts the conversion counter of every data-source element used as a
// serial start from the row's value of that element.
void restartConversionCounters(document::LabelDocument& document, const RowData& row);

// Clears every counter and the run state of every serial before and after a
// run (restart bases, range check, internal-serial marks).
void resetSerialRunState(document::LabelDocument& document);

}  // namespace qb::data
