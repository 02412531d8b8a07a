// The canvas's side of the panel and the object combo: the property page
// that follows the selection or the chosen tool, the label's own page and
// its combo entry, and the in-place text editor's state.
#include <QComboBox>
#include <QTabWidget>
#include <QTextEdit>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/selection/selection_commands.h"
#include "platform/text.h"
#include "render/canvas/editing_state.h"

namespace qb::app {
namespace {

using render::kGuideTool;

// The page of 选择夹2 that holds the label's own properties.
constexpr int kLabelPage = 1;

}  // namespace

bool CanvasGestures::textEditorVisible() const { return window_.inPlaceEditorVisible(); }

void CanvasGestures::hideTextEditor() {
  if (auto* editor = window_.control<QTextEdit>(main_window::文字编辑框)) editor->hide();
}

// The combo holds Qt strings, so the GBK text is converted before the search.
void CanvasGestures::selectObjectComboItem(const std::string& gbkText) {
  auto* combo = window_.control<QComboBox>(main_window::图层组合框);
  if (!combo) return;
  const int item = combo->findText(platform::toQString(gbkText), Qt::MatchExactly);
  // findText gives -1 when no entry matches; the combo then keeps its current entry.
  if (item >= 0) combo->setCurrentIndex(item);
}

void CanvasGestures::selectLabelPageItem() {
  auto* combo = window_.control<QComboBox>(main_window::图层组合框);
  // The label's own entry is the last one: with three items, index 2 is chosen. Code that fills
  // the combo has to keep it last.
  if (combo && combo->count() > 0) combo->setCurrentIndex(combo->count() - 1);
}

bool CanvasGestures::labelPageShown() const {
  auto* pages = window_.control<QTabWidget>(main_window::选择夹2);
  // Without the tab widget the label page counts as shown, so showSelectionInPanel does not try to
  // switch to it.
  return !pages || pages->currentIndex() == kLabelPage;
}

void CanvasGestures::showLabelPage() {
  if (auto* pages = window_.control<QTabWidget>(main_window::选择夹2)) pages->setCurrentIndex(kLabelPage);
  window_.designer().editor().fillPropertyPanel(0);
  // turnPanelToTool hides this size panel for the data source tool, so it is brought back here.
  if (QWidget* size = window_.control(main_window::属性_总底)) size->setVisible(true);
}

bool CanvasGestures::editorShowsText() const {
  auto* editor = window_.control<QTextEdit>(main_window::文字编辑框);
  // isVisible is also false while a parent widget is hidden, and an empty editor counts as showing
  // no text.
  return editor && editor->isVisible() && !editor->toPlainText().isEmpty();
}

void CanvasGestures::showSelectionInPanel() {
  document::LabelDocument& doc = document();
  const document::LayerEntry* entry = editor::entryAt(doc, doc.currentObject);
  // An object's page needs a current object and an empty selection list. With no current object,
  // or with anything in the list, the label's page and combo entry are used.
  if (!entry || !doc.selection.empty()) {
    if (!labelPageShown()) showLabelPage();
    selectLabelPageItem();
    return;
  }
  // Only gestureTool takes the object's type; chosenTool stays, so toolCursor still answers for
  // the tool the user picked.
  editing().gestureTool = document::typeCode(entry->object.objectType());
  window_.designer().editor().fillPropertyPanel(document::typeCode(entry->object.objectType()));
}

void CanvasGestures::turnPanelToTool(int tool) {
  editor::CanvasEditor& canvasEditor = window_.designer().editor();
  // The panel's controls are used only once the editor is attached to them.
  if (!canvasEditor.attached()) return;
  editor::PanelControls& c = canvasEditor.controls();
  if (c.has(main_window::总选择夹) && c.currentIndex(main_window::总选择夹) != 0)
    c.setCurrentIndex(main_window::总选择夹, 0);
  // A tool's page is its code plus one: tool 3 has page 4. When that page is already open, the
  // size fields keep their visibility and enabling as they are.
  if (tool == kGuideTool || !c.has(main_window::选择夹2) || c.currentIndex(main_window::选择夹2) == tool + 1)
    return;
  c.setCurrentIndex(main_window::选择夹2, tool + 1);
  if (tool == render::drawTool(document::ObjectType::DataSource)) {
    c.setVisible(main_window::属性_总底, false);
    return;
  }
  // Both size fields are enabled first, which undoes what an earlier 2D code tool disabled.
  c.setVisible(main_window::属性_总底, true);
  c.setEnabled(main_window::属性_总宽框, true);
  c.setEnabled(main_window::属性_总高框, true);
  if (tool == render::drawTool(document::ObjectType::Code2D)) {
    const bool level =
        c.checked(editor::panel::二维_条码0单选框) || c.checked(editor::panel::二维_条码180单选框);
    // One of the two sizes stays editable for a 2D code: the width at 0 or 180 degrees, the height
    // otherwise.
    c.setEnabled(level ? main_window::属性_总高框 : main_window::属性_总宽框, false);
  }
}

}  // namespace qb::app
