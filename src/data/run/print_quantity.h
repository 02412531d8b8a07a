#pragma once
// The number of labels of a job that prints every record as many times as
// its quantity field says: the field's total over the source's records.

#include <cstdint>

#include "document/label_document.h"
#include "file/label_file_reader.h"

namespace qb::data {

// The total of the print settings' quantity field: 1 or more; -1 when no
// connected data-source object bears the quantity source's name (the
// settings then go back to fixed copies, one per label); -2 when no total of
// 1 or more came back (the store did not open, the statement failed, the
// values add up to 0 or less). Asks the store on every call.
std::int32_t computeQuantityFromSource(document::LabelDocument& document);

// The check the label-file reader makes of a quantity field (OpenOptions::
// checkQuantity): whether the named source gives a usable total now.
file::QuantityCheck checkQuantityField(const document::LabelDocument& document,
                                       const document::LayerEntry& source,
                                       const document::QuantitySettings& quantity);

}  // namespace qb::data
