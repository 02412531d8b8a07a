#include "barcode_ui/windows/affix_settings.h"

#include "barcode/symbology_table.h"
#include "editor/panel/code_panel_lists.h"

namespace qb::barcode_ui {

using document::ObjectType;

AffixFields affixFieldsOf(document::LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Text:
      return {&o.text().prefix, &o.text().suffix};
    case ObjectType::Barcode:
      return {&o.barcode().prefix, &o.barcode().suffix};
    case ObjectType::Code2D:
      return {&o.code2d().prefix, &o.code2d().suffix};
    default:
      return {};
  }
}

bool affixesAreDigits(barcode::Symbology symbology) {
  using namespace barcode;
  return editor::isOneOf(
      symbology, {Symbology::Code128C, Symbology::Ean8, Symbology::Ean13, Symbology::UpcA, Symbology::UpcE,
                  Symbology::UpcE1, Symbology::Gs1128C, Symbology::Supervision, Symbology::DrugSupervision,
                  Symbology::Code11, Symbology::Telepen, Symbology::Logmars});
}

std::string dataAfterAffixes(const document::BarcodeSettings& b) {
  if (!barcode::isEanUpc(b.symbology) || b.affixOn != 1) return b.data;
  const document::EanUpcOptions& e = b.options.eanUpc;
  const int addOn = e.addOnOn == 1 ? barcode::eanUpcLength(barcode::addOnSymbology(e.addOnLength)) : 0;
  const int room = barcode::eanUpcLength(b.symbology) + addOn - int(b.prefix.size() + b.suffix.size());
  if (room <= 0) return {};
  const std::string padded = std::string(size_t(room), '0') + b.data;
  return padded.substr(padded.size() - size_t(room));
}

}  // namespace qb::barcode_ui
