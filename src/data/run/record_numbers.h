#pragma once
// The record a label of a data-bound job prints, as the user counts it:
// the source's own record number, as its data-source window numbers the
// records, not the label's place among the job's records.

#include <cstdint>
#include <string>

#include "document/label_document.h"

namespace qb::data {

// The data-source object object i (1-based) reads its content from: its own
// binding's, or that of the first data-source element of its combined
// data; "" when its content reads no field.
std::string contentSourceName(const document::LabelDocument& document, int objectIndex);

// The source's record number of the job's record `record` (from 1) for
// object i: the record plus the records before its source's range ("a-b"
// starts at record a). 0 when the object reads no field.
std::int32_t sourceRecordNumber(const document::LabelDocument& document, int objectIndex,
                                std::int32_t record);

}  // namespace qb::data
