// The font toolbar's face, size and style controls, which apply to the
// current object or to every selected object, and the text page's own face
// and size combos. A text is laid out again and a linear barcode's box
// refitted after the change; a locked object keeps its font.
#include <string>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/font_size_combo.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/text/font_combos.h"
#include "editor/text/text_page_events.h"
#include "render/barcode/barcode_painter.h"

namespace qb::editor {
namespace {

using K = PanelEventKind;

const platform::ControlName kTextFace = panel::高级文字字体组合框;
const platform::ControlName kTextSize = panel::高级文字字号组合框;

// What a change of one font property does to the object's box.
enum class FontProperty { Size, Face };

class FontCommands {
 public:
  explicit FontCommands(TextPageContext& context)
      : editor_(context.editor), properties_(context.properties), c_(editor_.controls()) {}

  bool handle(const PanelEvent& e) {
    const platform::ControlName n = e.control;
    if (e.kind == K::ItemSelected || e.kind == K::EnterKey) {
      if (n == main_window::全局字号组合框)
        globalSize();
      else if (n == kTextSize)
        textSize();
      else if (n == main_window::全局字体组合框 && e.kind == K::ItemSelected)
        globalFace();
      else if (n == kTextFace && e.kind == K::ItemSelected)
        textFace();
      else
        return false;
      return true;
    }
    if (e.kind == K::ToolbarButton && n == main_window::全局字型工具条) {
      globalStyle();
      return true;
    }
    return false;
  }

 private:
  document::LabelDocument& doc() { return editor_.document(); }
  EditorViews& views() { return editor_.views(); }
  document::DocumentViews& documentViews() { return editor_.documentViews(); }

  // The entry at the 1-based index when its font may change.
  document::LayerEntry* unlocked(int index) {
    if (index < 1 || index > int(doc().objectList.size())) return nullptr;
    document::LayerEntry& entry = doc().objectList[size_t(index - 1)];
    return entry.locked == 1 ? nullptr : &entry;
  }

  // A size or face on one object; false when nothing changed.
  bool change(int index, FontProperty property, int size, const std::string& face) {
    document::LayerEntry* entry = unlocked(index);
    if (!entry) return false;
    document::FontSpec* font = fontForChange(entry->object);
    if (!font) return false;
    if (property == FontProperty::Size) {
      if (font->size == size) return false;
      font->size = size;
      if (entry->object.objectType() == document::ObjectType::Text)
        entry->object.text().fontSize = float(size);
    } else {
      if (font->face == face) return false;
      font->face = face;
    }
    if (entry->object.objectType() == document::ObjectType::Text)
      views().relayoutTextObject(index, property == FontProperty::Size ? 1 : 0);
    if (entry->object.objectType() == document::ObjectType::Barcode)
      entry->object = render::barcodePainter().fitBoxToText(entry->object);
    return true;
  }

  // The current object's own combos follow its new font.
  void showOnPage(document::LabelObject& o, FontProperty property) {
    const FontCombos* own = fontCombosOf(o.objectType());
    const document::FontSpec* font = fontForChange(o);
    if (!own || !font) return;
    if (property == FontProperty::Face) selectComboItemByText(c_, own->face, fromGbk(font->face));
    if (property == FontProperty::Size || o.objectType() == document::ObjectType::Text)
      selectComboItemByValue(c_, own->size, font->size);
    if (o.objectType() == document::ObjectType::Text && property == FontProperty::Face)
      showSize(main_window::全局字号组合框, font->size);
  }

  void showSize(platform::ControlName combo, int size) {
    if (c_.has(combo)) selectComboItemByValue(c_, combo, size);
  }

  // One object current: the change and its redraw and undo step; else every
  // selected object and one step for all, also when none changed.
  void apply(FontProperty property, int size, const std::string& face) {
    const int current = doc().currentObject;
    if (current != 0) {
      if (!change(current, property, size, face)) return;
      documentViews().documentChanged();
      documentViews().documentEdited();
      document::LabelObject& o = doc().objectList[size_t(current - 1)].object;
      if (o.objectType() == document::ObjectType::Text) documentViews().sizeChanged();
      showOnPage(o, property);
      return;
    }
    if (doc().selection.empty()) return;
    for (int index : doc().selection) change(index, property, size, face);
    documentViews().documentChanged();
    documentViews().documentEdited();
  }

  void globalSize() { apply(FontProperty::Size, readFontSizeCombo(c_, main_window::全局字号组合框), {}); }

  void globalFace() {
    const int index = c_.currentIndex(main_window::全局字体组合框);
    if (index < 0) return;
    apply(FontProperty::Face, 0, toGbk(c_.itemText(main_window::全局字体组合框, index)));
  }

  void textFace() {
    if (doc().currentObject == 0) return;
    const int index = c_.currentIndex(kTextFace);
    document::LayerEntry* entry = properties_.editableEntry();
    if (!entry || index < 0) return;
    const std::string face = toGbk(c_.itemText(kTextFace, index));
    document::TextSettings& t = entry->object.text();
    if (face == t.font.face) return;
    t.font.face = face;
    views().relayoutTextObject(doc().currentObject, 0);
    documentViews().documentChanged();
    documentViews().documentEdited();
    documentViews().sizeChanged();
    if (c_.has(main_window::全局字体组合框))
      selectComboItemByText(c_, main_window::全局字体组合框, fromGbk(face));
    const int size = doc().objectList[size_t(doc().currentObject - 1)].object.text().font.size;
    selectComboItemByValue(c_, kTextSize, size);
    showSize(main_window::全局字号组合框, size);
  }

  void textSize() {
    if (doc().currentObject == 0) return;
    document::LayerEntry* entry = properties_.editableEntry();
    if (!entry) return;
    const int size = readFontSizeCombo(c_, kTextSize);
    document::TextSettings& t = entry->object.text();
    if (size == t.font.size) return;
    t.fontSize = float(size);
    t.font.size = size;
    views().relayoutTextObject(doc().currentObject, 1);
    documentViews().documentChanged();
    documentViews().documentEdited();
    documentViews().sizeChanged();
    showSize(main_window::全局字号组合框, readFontSizeCombo(c_, kTextSize));
  }

  // The four style flags on one object; false when it has no font to style.
  bool style(int index, const FontStyles& styles) {
    document::LayerEntry* entry = unlocked(index);
    if (!entry) return false;
    document::FontSpec* font = fontForStyle(entry->object);
    if (!font) return false;
    styles.applyTo(*font);
    return true;
  }

  void globalStyle() {
    const FontStyles styles = FontStyles::fromToolbar(c_, main_window::全局字型工具条);
    const int current = doc().currentObject;
    if (current != 0) {
      if (!style(current, styles)) return;
      documentViews().documentChanged();
      documentViews().documentEdited();
      const document::LabelObject& o = doc().objectList[size_t(current - 1)].object;
      if (const FontCombos* own = fontCombosOf(o.objectType())) styles.showOn(c_, own->styleToolbar);
      return;
    }
    if (doc().selection.empty()) return;
    for (int index : doc().selection) style(index, styles);
    documentViews().documentChanged();
    documentViews().documentEdited();
  }

  CanvasEditor& editor_;
  ObjectPropertyEditor& properties_;
  PanelControls& c_;
};

}  // namespace

bool fontCommandEvent(TextPageContext& context, const PanelEvent& event) {
  return FontCommands(context).handle(event);
}

}  // namespace qb::editor
