#pragma once
// The per-object computations that computeObjectTexts runs: the linear
// barcode content of the first pass and the combined-data evaluation of the
// second and third passes.

#include <string>

#include "data/label_content.h"

namespace qb::data {

// The content of text, two-dimensional code or linear barcode i for the
// label, combined data taken as the stored text; empty for other types.
ContentValue objectContent(document::LabelDocument& document, int index, LabelRunState& run,
                           const LabelContext& context);

// The content of linear barcode i (not in combined mode) for the label.
ContentValue linearBarcodeContent(document::LabelDocument& document, int index, LabelRunState& run,
                                  const LabelContext& context);

// The combined text of object i, written into its entry of `texts`; an
// object whose list is empty keeps its entry.
void evaluateCombinedObject(document::LabelDocument& document, int index, LabelRunState& run,
                            const LabelContext& context, LabelTexts& texts);

// Linear barcode data from a data source or combined data completed by its
// symbology (EAN/UPC check digit, even length of Code 128 C).
std::string completeLinearData(const LabelContext& context, barcode::Symbology symbology, std::string data);

// The barcode rules of the context.
const BarcodeRules& rulesOf(const LabelContext& context);

// The value of a data-source field: markers passed on, an empty value
// becomes the skip marker.
ContentValue fieldValue(const LabelContext& context, int index);

}  // namespace qb::data
