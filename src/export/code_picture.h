#pragma once
// One code of the label as a picture: the text it carries, drawn on the
// export canvas at the size of its box (a BMP picture) or recorded as a
// metafile (EMF or WMF) at its true size in 0.01 mm. Either way the code is
// encoded from the text it is given, and a text the symbology cannot carry
// makes no picture: nothing is written that does not hold its value.

#include <string>

#include "document/label_document.h"
#include "export/export_canvas.h"
#include "render/design_context.h"

namespace qb::exporting {

// What object i (1-based, a linear barcode or a two-dimensional code)
// carries as it stands: its data after its data processing, with its prefix
// and suffix when they are on.
std::string storedCodeText(const document::LabelDocument& document, int objectIndex);

// Draws `object` with `text` on the canvas, which already has the object's
// box; false, and the canvas left blank, when the text cannot be encoded.
bool drawCode(ExportCanvas& canvas, const document::LabelObject& object, const std::string& text);

// The picture of object i alone with its stored text, on a canvas of its
// box; empty when the object is hidden, its text cannot be encoded or no
// picture of its box's size can be held.
BarcodePicture renderSelectedCodeForExport(const render::DesignContext& design, int objectIndex);

enum class MetafileKind { Enhanced, Windows };

// `object` with `text` as a metafile at `path` (a model path, GBK), in the
// printer units `units`; false when the text cannot be encoded or the file
// was not written.
bool writeCodeMetafile(const std::string& path, const document::LabelObject& object, const std::string& text,
                       MetafileKind kind, const render::OutputResolution& units);

}  // namespace qb::exporting
