#pragma once
// The additional characters of an object: a prefix put in front of its
// content and a suffix behind it, shown and encoded while the object's affix
// switch is on. Texts, linear barcodes and two-dimensional codes carry them;
// for EAN/UPC the data is cut to what the symbol still has room for.
#include <string>

#include "document/label_object.h"

namespace qb::barcode_ui {

// The object's prefix and suffix; both null for an object without them
// (a paragraph, a shape, …).
struct AffixFields {
  std::string* prefix = nullptr;
  std::string* suffix = nullptr;
  explicit operator bool() const { return prefix != nullptr; }
};
AffixFields affixFieldsOf(document::LabelObject& object);

// Whether the prefix and suffix boxes of a barcode take digits only.
bool affixesAreDigits(barcode::Symbology symbology);

// The EAN/UPC data after new affixes: the last S + u - L characters of the
// old data padded on the left with "0" (S the symbol's digits, u the add-on's,
// L the bytes of prefix and suffix), nothing when they leave no room. Other
// symbologies, and barcodes whose affixes are off (which do not take room
// from the data), keep their data.
std::string dataAfterAffixes(const document::BarcodeSettings& barcode);

}  // namespace qb::barcode_ui
