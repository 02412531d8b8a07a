#include "editor/text/font_combos.h"

#include <set>
#include <string>

#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"

namespace qb::editor {
namespace {

using document::ObjectType;

// The first face beginning with the text; no item of that kind leaves the combo.
void selectFaceByPrefix(PanelControls& c, const QString& face) {
  const int index = findItemByPrefix(c, main_window::全局字体组合框, face);
  if (index >= 0) c.setCurrentIndex(main_window::全局字体组合框, index);
}

void showObjectFont(PanelControls& c, const document::FontSpec& font) {
  c.setEnabled(main_window::全局字体组合框, true);
  c.setEnabled(main_window::全局字号组合框, true);
  selectFaceByPrefix(c, fromGbk(font.face));
  selectComboItemByValue(c, main_window::全局字号组合框, font.size);
  FontStyles::of(font).showOn(c, main_window::全局字型工具条);
}

// Without a current object: what every selected font shares.
void showSelectionFonts(PanelControls& c, const document::LabelDocument& doc) {
  std::set<std::string> faces;
  std::set<int> sizes;
  bool allBold = true, allItalic = true, allUnderline = true, allStrikeOut = true, any = false;
  for (int index : doc.selection) {
    if (index < 1 || index > int(doc.objectList.size())) continue;
    const document::FontSpec* font = fontOf(doc.objectList[size_t(index - 1)].object);
    if (!font) continue;
    any = true;
    faces.insert(font->face);
    sizes.insert(font->size);
    allBold &= font->bold == 1;
    allItalic &= font->italic == 1;
    allUnderline &= font->underline == 1;
    allStrikeOut &= font->strikeOut == 1;
  }
  if (!any) return;
  c.setEnabled(main_window::全局字体组合框, true);
  c.setEnabled(main_window::全局字号组合框, true);
  if (faces.size() == 1)
    selectFaceByPrefix(c, fromGbk(*faces.begin()));
  else
    c.setCurrentIndex(main_window::全局字体组合框, -1);
  if (sizes.size() == 1)
    selectComboItemByValue(c, main_window::全局字号组合框, *sizes.begin());
  else
    c.setText(main_window::全局字号组合框, QString());
  FontStyles{allBold, allItalic, allUnderline, allStrikeOut}.showOn(c, main_window::全局字型工具条);
}

}  // namespace

const FontCombos* fontCombosOf(document::ObjectType objectType) {
  static const FontCombos text{panel::高级文字字体组合框, panel::高级文字字号组合框, panel::高级字型工具条};
  static const FontCombos paragraph{panel::段落字体组合框, panel::段落字号组合框, panel::字型工具条};
  static const FontCombos barcode{panel::条码字体组合框, panel::条码字号组合框, panel::条码字型工具条};
  static const FontCombos code2d{panel::二维码字体组合框, panel::二维码字号组合框, panel::二维码字型工具条};
  switch (objectType) {
    case ObjectType::Text:
      return &text;
    case ObjectType::Paragraph:
      return &paragraph;
    case ObjectType::Barcode:
      return &barcode;
    case ObjectType::Code2D:
      return &code2d;
    default:
      return nullptr;
  }
}

document::FontSpec* fontForStyle(document::LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Text:
      return &o.text().font;
    case ObjectType::Paragraph:
      return &o.paragraph().font;
    case ObjectType::Barcode:
      return o.barcode().showText == 1 ? &o.barcode().font : nullptr;
    case ObjectType::Code2D:
      return o.code2d().textSettings.show != 0 ? &o.code2d().textSettings.font : nullptr;
    default:
      return nullptr;
  }
}

const document::FontSpec* fontOf(const document::LabelObject& o) {
  return fontForStyle(const_cast<document::LabelObject&>(o));
}

document::FontSpec* fontForChange(document::LabelObject& o) {
  if (o.objectType() == ObjectType::Code2D) return &o.code2d().textSettings.font;
  return fontForStyle(o);
}

void syncGlobalFontCombos(PanelControls& c, const document::LabelDocument& doc) {
  if (!c.has(main_window::全局字体组合框) || !c.has(main_window::全局字号组合框) ||
      !c.has(main_window::全局字型工具条))
    return;
  c.setEnabled(main_window::全局字体组合框, false);
  c.setEnabled(main_window::全局字号组合框, false);
  FontStyles{}.showOn(c, main_window::全局字型工具条);
  const int n = doc.currentObject;
  if (n >= 1 && n <= int(doc.objectList.size())) {
    const document::LabelObject& o = doc.objectList[size_t(n - 1)].object;
    if (const document::FontSpec* font = fontOf(o)) {
      showObjectFont(c, *font);
    } else if (o.objectType() != ObjectType::Barcode && o.objectType() != ObjectType::Code2D) {
      // An object without a font shows the toolbar's resting state.
      selectFaceByPrefix(c, QStringLiteral("Arial"));
      selectComboItemByValue(c, main_window::全局字号组合框, 12);
    }
    return;
  }
  if (n == 0 && !doc.selection.empty()) showSelectionFonts(c, doc);
}

}  // namespace qb::editor
