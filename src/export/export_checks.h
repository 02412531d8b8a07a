#pragma once
// Whether the current object can be exported as a picture: a visible linear
// barcode or two-dimensional code whose content is not combined data (the
// batch export also leaves out objects that do not print).

#include "document/label_document.h"

namespace qb::exporting {

enum class ExportUse { Single, Batch };

// The message that refuses the export (a UTF-8 literal of the stored
// language), or null when the current object can be exported.
const char* exportRefusal(const document::LabelDocument& document, ExportUse use);

// The current object's entry; null when there is none.
const document::LayerEntry* currentEntry(const document::LabelDocument& document);

bool isLinearBarcode(const document::LabelObject& object);

}  // namespace qb::exporting
