// The paragraph group's controls that write one member of the paragraph or
// hand the whole group to the property editor, and the style and alignment
// items of the paragraph's pop-up menus, which work through the group's
// toolbars.
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/panel/font_size_combo.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/paragraph_bindings.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"
#include "editor/text/text_page_events.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

using K = PanelEventKind;

const platform::ControlName kStyleToolbar = panel::字型工具条;
const platform::ControlName kAlignmentToolbar = panel::字对齐工具条;

class ParagraphGroup {
 public:
  explicit ParagraphGroup(TextPageContext& context)
      : editor_(context.editor),
        properties_(context.properties),
        open_(context.open),
        c_(editor_.controls()) {}

  bool handle(const PanelEvent& e) {
    const platform::ControlName n = e.control;
    switch (e.kind) {
      case K::ItemSelected:
        if (n == panel::段落字体组合框)
          faceChosen();
        else if (n == panel::段落字号组合框)
          sizeChosen();
        else
          return false;
        return true;
      case K::EnterKey:
        if (n != panel::段落字号组合框) return false;
        sizeChosen();
        return true;
      case K::ToolbarButton:
        if (n == kAlignmentToolbar) {
          // The alignment buttons act as one choice.
          for (int i = 0; i < 3; ++i) c_.setButtonChecked(n, i, i == e.value);
        } else if (n != kStyleToolbar) {
          return false;
        }
        properties_.applyParagraphPanel();
        return true;
      case K::ColourChanged:
        if (n != panel::字颜色 && n != panel::字背景色) return false;
        properties_.applyParagraphPanel();
        return true;
      case K::Clicked:
        return clicked(n);
      default:
        return false;
    }
  }

 private:
  document::DocumentViews& documentViews() { return editor_.documentViews(); }
  document::LayerEntry* paragraph() {
    if (editor_.document().currentObject == 0) return nullptr;
    document::LayerEntry* e = properties_.editableEntry();
    return e && e->object.objectType() == document::ObjectType::Paragraph ? e : nullptr;
  }

  void faceChosen() {
    properties_.applyParagraphPanel();
    const int index = c_.currentIndex(panel::段落字体组合框);
    // A display update: the toolbar's own command does not run.
    if (index >= 0 && c_.has(main_window::全局字体组合框))
      selectComboItemByText(c_, main_window::全局字体组合框, c_.itemText(panel::段落字体组合框, index));
  }

  void sizeChosen() {
    properties_.applyParagraphPanel();
    if (c_.has(main_window::全局字号组合框))
      selectComboItemByValue(c_, main_window::全局字号组合框, readFontSizeCombo(c_, panel::段落字号组合框));
  }

  bool clicked(platform::ControlName n) {
    if (const Binding<document::ParagraphSettings>* row =
            bindingFor(paragraphPageBindings(), PanelEvent{K::Clicked, n, 0})) {
      // Asked only for a user's click: a locked paragraph's entry shows the
      // page again, which sets this box.
      if (platform::controlEventsSuppressed() || editor_.document().currentObject == 0) return true;
      document::LayerEntry* e = properties_.editableEntry();
      if (storeBinding(c_, *row, PanelEvent{K::Clicked, n, 0}, e ? &e->object.paragraph() : nullptr) ==
          BoundStore::Stored) {
        documentViews().documentChanged();
        documentViews().documentEdited();
      }
    } else if (n == panel::段落_是否分段效果选择框) {
      groupingClicked(c_.checked(n));
    } else if (n == panel::段落_是否分段效果按钮 || n == panel::段落_特殊处理) {
      if (editor_.document().currentObject != 0 && open_)
        open_(n == panel::段落_特殊处理 ? TextWindow::DataProcessing : TextWindow::CharacterGrouping);
    } else {
      return false;
    }
    return true;
  }

  void groupingClicked(bool on) {
    c_.setEnabled(panel::段落_是否分段效果按钮, on);
    document::LayerEntry* e = paragraph();
    if (!e) return;
    e->object.paragraph().groupingOn = on ? 1 : 0;
    InPlaceEditor* box = editor_.textEditor();
    if (box && box->isShown() && !box->text().isEmpty()) {
      properties_.commitTextEditor();
      box->hideEditor();
    } else {
      documentViews().documentChanged();
    }
    documentViews().documentEdited();
  }

  CanvasEditor& editor_;
  ObjectPropertyEditor& properties_;
  TextWindowOpener& open_;
  PanelControls& c_;
};

}  // namespace

bool paragraphGroupEvent(TextPageContext& context, const PanelEvent& event) {
  return ParagraphGroup(context).handle(event);
}

void toggleFontStyleMenu(CanvasEditor& editor, ObjectPropertyEditor& properties, int item) {
  PanelControls& c = editor.controls();
  bool anyStyle = false;
  for (int i = 0; i < 4; ++i) anyStyle = anyStyle || c.buttonChecked(kStyleToolbar, i);
  // The menu's marks mirror the toolbar: "正常" is marked while no style is.
  const bool marked = item == 0 ? !anyStyle : c.buttonChecked(kStyleToolbar, item - 1);
  if (!marked && item == 0) {
    for (int i = 0; i < 4; ++i) c.setButtonChecked(kStyleToolbar, i, false);
  } else if (item >= 1 && item <= 4) {
    c.setButtonChecked(kStyleToolbar, item - 1, !marked);
  }
  properties.applyParagraphPanel();
}

void selectAlignmentMenu(CanvasEditor& editor, ObjectPropertyEditor& properties, int item) {
  PanelControls& c = editor.controls();
  const int shown = c.buttonChecked(kAlignmentToolbar, 0) ? 0 : c.buttonChecked(kAlignmentToolbar, 1) ? 1 : 2;
  if (item == shown) return;
  for (int i = 0; i < 3; ++i) c.setButtonChecked(kAlignmentToolbar, i, i == item);
  properties.applyParagraphPanel();
}

}  // namespace qb::editor
