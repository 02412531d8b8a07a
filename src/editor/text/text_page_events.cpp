#include "editor/text/text_page_events.h"

#include <memory>

#include "document/document_views.h"
#include "document/multi_colour_settings.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/font_styles.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"

namespace qb::editor {
namespace {

using K = PanelEventKind;

// The check boxes that switch a text's setting on and enable its button.
struct SwitchRow {
  platform::ControlName box;
  platform::ControlName button;
  void (*store)(document::TextSettings&, bool on);
  bool sizeReadout;
};

void storeGrouping(document::TextSettings& t, bool on) { t.groupingOn = on ? 1 : 0; }
void storeAffix(document::TextSettings& t, bool on) { t.affixOn = on ? 1 : 0; }
void storeMultiColour(document::TextSettings& t, bool on) {
  document::MultiColourSettings& m = t.multiColour;
  m.enabled = on ? 1 : 0;
  if (!m.colours.empty()) return;
  m.colours = document::defaultMultiColours();
  m.order = 0;
  m.range = document::kAllCharactersRange;
}

const SwitchRow kSwitches[] = {
    {panel::高级文字_是否分段效果选择框, panel::高级文字_是否分段效果按钮, storeGrouping, false},
    {panel::高级文字_是否附加字符选择框, panel::高级文字_是否附加字符按钮, storeAffix, true},
    {panel::高级文字_彩码选择框, panel::高级文字_彩码设置按钮, storeMultiColour, false},
};

// The buttons that open a window for the current object.
struct WindowButton {
  platform::ControlName button;
  TextWindow window;
};
const WindowButton kWindowButtons[] = {
    {panel::高级文字属性按钮, TextWindow::FontProperties},
    {panel::高级文字_特殊处理, TextWindow::DataProcessing},
    {panel::高级文字_是否分段效果按钮, TextWindow::CharacterGrouping},
    {panel::高级文字_是否附加字符按钮, TextWindow::Affixes},
    {panel::高级文字_彩码设置按钮, TextWindow::MultiColourText},
};

class TextPage {
 public:
  explicit TextPage(TextPageContext& context)
      : editor_(context.editor),
        properties_(context.properties),
        open_(context.open),
        c_(editor_.controls()) {}

  bool handle(const PanelEvent& e) {
    const platform::ControlName n = e.control;
    if (const TextBinding* row = bindingFor(textPageBindings(), e)) {
      bound(*row, e);
      return true;
    }
    switch (e.kind) {
      case K::ToolbarButton:
        if (n == panel::高级字型工具条)
          fontStyle(e.value);
        else if (n == panel::高级文字对齐工具条)
          printAlignment(e.value);
        else
          return false;
        return true;
      case K::Clicked:
        return clicked(n);
      default:
        return false;
    }
  }

 private:
  document::LayerEntry* entry() {
    return editor_.document().currentObject != 0 ? properties_.editableEntry() : nullptr;
  }
  document::TextSettings* text() {
    document::LayerEntry* e = entry();
    return e ? &e->object.text() : nullptr;
  }
  document::DocumentViews& documentViews() { return editor_.documentViews(); }

  // A value control of the page's binding table: its store, then what shows it.
  void bound(const TextBinding& row, const PanelEvent& e) {
    std::string refused;
    const BoundStore store = storeBinding(c_, row, e, text(), &refused);
    if (store == BoundStore::Refused)
      showEditorMessage(fromGbk(refused).toUtf8().constData(), platform::MessageIcon::Exclamation);
    if (store != BoundStore::Stored) return;
    if (row.effects & kRedraw) documentViews().documentChanged();
    if (row.effects & kSizeReadout) documentViews().sizeChanged();
    documentViews().documentEdited();
    settleBinding(c_, row, e);
  }

  void fontStyle(int button) {
    document::TextSettings* t = text();
    if (!t) return;
    FontStyles::member(t->font, button) = c_.buttonChecked(panel::高级字型工具条, button) ? 1 : 0;
    documentViews().documentChanged();
    documentViews().documentEdited();
    documentViews().selectionFontChanged();
  }

  void printAlignment(int button) {
    // The alignment buttons act as one choice.
    for (int i = 0; i < 4; ++i) c_.setButtonChecked(panel::高级文字对齐工具条, i, i == button);
    document::TextSettings* t = text();
    if (!t) return;
    t->printAlignment = button;
    // Only the output changes: the canvas stays as it is.
    documentViews().documentEdited();
  }

  bool clicked(platform::ControlName n) {
    for (platform::ControlName button : kTextRotation)
      if (n == button) {
        applyTextRotation(editor_, properties_);
        return true;
      }
    for (const SwitchRow& row : kSwitches)
      if (n == row.box) {
        switchClicked(row);
        return true;
      }
    for (const WindowButton& w : kWindowButtons)
      if (n == w.button) {
        if (editor_.document().currentObject != 0 && open_) open_(w.window);
        return true;
      }
    return false;
  }

  void switchClicked(const SwitchRow& row) {
    const bool on = c_.checked(row.box);
    c_.setEnabled(row.button, on);
    document::LayerEntry* e = entry();
    if (!e || e->object.objectType() != document::ObjectType::Text) return;
    row.store(e->object.text(), on);
    documentViews().documentChanged();
    documentViews().documentEdited();
    if (row.sizeReadout) documentViews().sizeChanged();
  }

  CanvasEditor& editor_;
  ObjectPropertyEditor& properties_;
  TextWindowOpener& open_;
  PanelControls& c_;
};

}  // namespace

bool textPageEvent(TextPageContext& context, const PanelEvent& event) {
  return TextPage(context).handle(event);
}

PanelRoute textPageRoute(CanvasEditor& editor, ObjectPropertyEditor& properties, TextWindowOpener open) {
  auto context = std::make_shared<TextPageContext>(TextPageContext{editor, properties, std::move(open)});
  return [context](const PanelEvent& event) {
    return textPageEvent(*context, event) || fontCommandEvent(*context, event) ||
           paragraphGroupEvent(*context, event);
  };
}

}  // namespace qb::editor
