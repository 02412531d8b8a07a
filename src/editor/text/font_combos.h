#pragma once
// Which font of an object the font controls show and change, the panel's
// face and size combos of each object type, and the font toolbar kept in
// step with the selection.
#include <string_view>

#include "document/label_document.h"
#include "editor/panel/font_styles.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class PanelControls;

// The page controls that show an object type's font.
struct FontCombos {
  platform::ControlName face;
  platform::ControlName size;
  platform::ControlName styleToolbar;
};
// Texts, paragraphs, linear barcodes and two-dimensional codes; nullptr
// for the other types.
const FontCombos* fontCombosOf(document::ObjectType objectType);

// The font an object shows: a text's, a paragraph's, and a barcode's or a
// two-dimensional code's while its text is shown; nullptr otherwise. The
// style toolbars change this font.
const document::FontSpec* fontOf(const document::LabelObject& object);
document::FontSpec* fontForStyle(document::LabelObject& object);
// The font that a new size or face changes: as fontOf, but a
// two-dimensional code's font also while its text is hidden.
document::FontSpec* fontForChange(document::LabelObject& object);

// The font toolbar (全局字体组合框, 全局字号组合框, 全局字型工具条) from the
// current object or, without one, from the fonts the selection shares.
// Nothing happens where the toolbar is not built.
void syncGlobalFontCombos(PanelControls& c, const document::LabelDocument& document);

}  // namespace qb::editor
