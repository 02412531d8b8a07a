#pragma once
// The field number that a choice in a field list stands for, as the data-
// source readers number fields, and the names those lists show.

#include <string>
#include <vector>

#include "document/label_document.h"

namespace qb::data {

// The field number of the field at 0-based position `choice` among the
// enabled fields of the named data source: choice + 1 for a text file, the
// kind's own field number otherwise; 0 when there is no such source or entry.
int fieldNumberForChoice(const document::LabelDocument& document, const std::string& sourceName, int choice);

// The names of the enabled fields of the first object with that name, in
// their order; nothing when there is no such object.
std::vector<std::string> chosenFieldNames(const document::LabelDocument& document,
                                          const std::string& objectName);

}  // namespace qb::data
