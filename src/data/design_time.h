#pragma once
// What the design canvas shows where only a print run knows the value: a
// bound object's field name or the preview row its source keeps with its
// definition, and a linear barcode's preview value completed for display.
// computeObjectTexts reads them through the context's DesignTime.

#include <optional>
#include <string>

#include "document/label_document.h"

namespace qb::data {

struct DesignTime;

// Whether the source object the binding names (the first object of that
// name) keeps a sample row, and field n of it (the n-th column for a text
// file or a sheet, whose fields count from 1; column n counted from 0 for
// the database kinds); "" when there is none.
bool dataSourceHasPreviewRows(const document::LabelDocument& document, const std::string& sourceName);
std::string dataSourcePreviewValue(const document::LabelDocument& document, const std::string& sourceName,
                                   int field);

// The field's name (when `namesShown`, for texts) or its preview value that
// a bound object shows, as [dbshow] asks; nothing when it asks for neither
// or the source keeps no row: the object shows its stored content.
std::optional<std::string> designFieldValue(const document::LabelDocument& document,
                                            const document::SourceBinding& binding, const DesignTime& design,
                                            bool namesShown);

// A data-source value of a linear barcode completed for display: EAN/UPC
// data one digit short gets its check digit, odd Code 128 C data a leading
// and odd GS1-128 C data a trailing "0".
std::string completeDisplayedBarcodeData(barcode::Symbology symbology, std::string data);

}  // namespace qb::data
