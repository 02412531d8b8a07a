#pragma once
// Small designs for the variable-data tests and a label loop that runs them
// the way the print engine does: data rows, copies, one computation per label.

#include <string>
#include <vector>

#include "data/label_content.h"
#include "data/row_data.h"
#include "document/label_document.h"

namespace qb::data::testing {

document::LayerEntry textObject(const std::string& name, int contentMode, const std::string& text = "");
document::LayerEntry barcodeObject(const std::string& name, int symbology, int contentMode,
                                   const std::string& data = "");
document::LayerEntry code2dObject(const std::string& name, int contentMode, const std::string& data = "");
document::LayerEntry shapeObject(const std::string& name, document::ObjectType type);

document::CombinedElement fixedElement(const std::string& text);
document::CombinedElement serialElement(const std::string& start, int step = 1, bool internalSerial = false);
document::CombinedElement objectElement(int index);
document::CombinedElement sourceElement(bool allowEmpty = false);

// Serial settings with a decimal style and the given step.
document::SerialSettings decimalSerial(int step = 1);

// The barcode library's rules.
const BarcodeRules& testRules();

// A fixed moment: Saturday 7 February 2009, 14:05:09.
text::Moment fixedNow();

// An entry shown as its text, "(skip)" or "(stop)".
std::string shown(const ContentValue& value);

// One row of field values per data row: objectValues[i] is object i+1's
// value; "(skip)" and "(stop)" stand for the markers.
struct DataRow {
  std::vector<std::string> objectValues;
  std::vector<std::vector<std::string>> elementValues;  // [object][element]
};

// Seeds the serials, then for every data row and every copy computes the
// label; returns every label's entries as shown(). Rows may be empty data
// (a run without a data source): `rows` copies of nothing.
std::vector<std::vector<std::string>> runLabels(document::LabelDocument& document,
                                                const std::vector<DataRow>& rows, int copies,
                                                OutputDevice device = OutputDevice::Printer);

}  // namespace qb::data::testing
