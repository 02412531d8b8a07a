#include "editor/tools/barcode_samples.h"

#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/maxicode_message.h"

namespace qb::editor {

std::string ean13Sample() { return barcode::findSymbology(barcode::Symbology::Ean13)->sampleData; }

std::optional<std::string> sampleBarcodeData(barcode::Symbology symbology) {
  // The symbology table holds the one sample of each linear code, the one
  // the type list writes when the code is picked.
  const barcode::SymbologyInfo* info = barcode::findSymbology(symbology);
  if (!info || info->sampleData.empty()) return std::nullopt;
  return info->sampleData;
}

std::string code2DSampleData(barcode::Symbology symbology) {
  if (barcode::isGs1TwoDCode(symbology)) return "010" + ean13Sample();
  if (symbology != barcode::Symbology::MaxiCode) return "Quilbar";
  // The message of the MaxiCode window's starting texts, without the
  // street address box's placeholder.
  document::MaxiCodeMessageFields fields;
  fields.streetAddress.clear();
  return document::buildMaxiCodeMessage(fields);
}

}  // namespace qb::editor
