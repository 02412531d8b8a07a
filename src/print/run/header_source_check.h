#pragma once
// A graphic page header reads its data for the label number it shows; a
// data source it shares with a label object would have its cursor moved
// under the labels, so printing is refused while one is shared.

#include <string>

#include "document/label_document.h"

namespace qb::print {

// The data source whose field the object named `name` shows; empty when no
// object bears that name or its content comes from no source.
std::string headerSourceName(const document::LabelDocument& document, const std::string& name);

// True when the data source the object named `name` takes its content from
// is bound by no other object (also when that object takes none).
bool checkHeaderSourceNotShared(const document::LabelDocument& document, const std::string& name);

}  // namespace qb::print
