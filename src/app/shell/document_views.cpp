#include "app/shell/document_views.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>
#include <QToolBar>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/design_canvas.h"
#include "app/common/small_dialogs.h"
#include "app/data_sources/data_source_combos.h"
#include "app/editing/object_commands.h"
#include "app/frame/designer.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/object_list_combo.h"
#include "app/shell/property_panel.h"
#include "app/shell/toolbar_icons.h"
#include "data/sources/source_lists.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/panel_fill.h"
#include "editor/text/font_combos.h"
#include "file/load_refresh.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

const char* const kEnabledLookProperty = "qbEnabledLook";

QAction* toolbarAction(const MainWindow& window, platform::ControlName buttonName) {
  auto* toolbar = window.control<QToolBar>(main_window::标准工具条组件);
  if (!toolbar) return nullptr;
  return platform::findControl<QAction>(*toolbar, buttonName);
}

}  // namespace

void DocumentViews::paperChanged(float width, float height) {
  window_.designCanvas().view().setPaperSize(width, height);
}

// A label of another size (an undo of its size among them) stands
// elsewhere: the rulers follow it.
void DocumentViews::labelPlaced() {
  render::CanvasView& view = window_.designCanvas().view();
  view.centreLabelOnCanvas();
  view.updateScrollFactors();
  view.drawRulers();
}

void DocumentViews::viewRecentred() { window_.designCanvas().view().scrollToBars(); }

void DocumentViews::documentChanged() { window_.designCanvas().redrawCanvas(); }

void DocumentViews::documentEdited() { window_.designer().history().takeSnapshot(); }

// Whoever changed the sources draws the label afterwards (the refresh, a
// paste, a dropped copy, a deletion), once.
void DocumentViews::dataSourcesChanged() { app::refillDataSourceCombos(window_, true); }

void DocumentViews::dataSourcesRead() {
  dataSourcesChanged();
  data::repairSourceBindings(window_.designer().document());
}

// 图层组合框: the object drawn on top stands first, the label page's line last.
void DocumentViews::objectListReplaced(const std::vector<document::LayerEntry>& objects) {
  QComboBox* combo = objectListCombo(window_);
  if (!combo) return;
  combo->clear();
  combo->addItem(platform::toQString(labelPageComboLine()));
  combo->setEnabled(true);
  for (const document::LayerEntry& entry : objects)
    combo->insertItem(0, platform::toQString(document::objectDisplayName(entry)));
}

void DocumentViews::objectListChanged() { refillObjectCombo(window_); }

void DocumentViews::currentObjectChanged(const document::LayerEntry* current) {
  if (!current) {
    // Page 1 of the property pages is the label-page group.
    if (auto* pages = window_.control<QTabWidget>(main_window::选择夹2)) pages->setCurrentIndex(1);
  }
  // A label just read gets its lines; the current object's line is chosen,
  // else the label page's.
  fillObjectComboLines(window_);
  if (current) selectObjectComboLine(window_, document::objectDisplayName(*current));
}

void DocumentViews::labelPageChanged() {
  editor::showLabelPageInPanel(window_.propertyPanel().controls(), window_.designer().document().labelPage);
}

// The object an open or an undo step left current fills the panel (the
// label page when none is), so the panel's boxes show what the label holds.
void DocumentViews::selectionChanged() { window_.designCanvas().gestures().showSelectionInPanel(); }

// The global font and size combos follow the selection.
void DocumentViews::selectionFontChanged() {
  editor::CanvasEditor& editing = window_.designer().editor();
  if (editing.attached()) editor::syncGlobalFontCombos(editing.controls(), window_.designer().document());
}

// The toolbar buttons that act on a selection follow it with the readouts.
void DocumentViews::positionChanged() { app::showPositionReadout(window_.designer()); }

void DocumentViews::sizeChanged() { window_.designer().editor().showSizeReadout(); }

// The refresh ends any gesture in the selecting mode; the chosen tool stays
// (a reopened label keeps the drawing tool the user had).
void DocumentViews::gestureEnded() {
  window_.designer().editor().editing().gestureMode = render::kPointerMode;
}

// The canvas's own setter, which keeps the guide cursor's state.
void DocumentViews::pointerShapeChanged(int cursorCode) {
  window_.designCanvas().gestures().setCanvasCursor(cursorCode);
}

void DocumentViews::focusCanvas() { window_.focusCanvas(); }

void DocumentViews::captionChanged(const std::string& caption) {
  window_.setWindowTitle(platform::toQString(caption));
}

void DocumentViews::refreshing(bool on) {
  if (on)
    suppressed_.emplace();
  else
    suppressed_.reset();
}

void DocumentViews::historyStepsChanged(bool canUndo, bool canRedo) {
  showButtonPicture(main_window::工具条_撤消, canUndo);
  showButtonPicture(main_window::工具条_重做, canRedo);
}

void DocumentViews::historyStepBegun() {
  if (QComboBox* combo = objectListCombo(window_)) combo->setUpdatesEnabled(false);
}

void DocumentViews::historyStepEnded() {
  QComboBox* combo = objectListCombo(window_);
  if (!combo) return;
  combo->setEnabled(true);
  combo->setUpdatesEnabled(true);
}

void DocumentViews::documentRestored() {
  file::RefreshOptions options;
  options.rescroll = false;
  options.history = &window_.designer().history();
  options.translate = [](const std::string& text) { return translateText(text); };
  file::refreshAfterLoad(window_.designer().document(), *this, options);
}

void DocumentViews::labelTipAsked(const std::string& /*workName*/, const std::string& /*description*/) {
  // The tip window reads both texts from the label itself.
  qb::app::showLabelTip(window_.designer().document());
}

void DocumentViews::showButtonPicture(platform::ControlName buttonName, bool enabledLook) {
  QAction* action = toolbarAction(window_, buttonName);
  if (!action) return;
  QIcon picture = toolbarIcon(buttonName, action->toolTip());
  if (!enabledLook) picture = QIcon(picture.pixmap(QSize(22, 22), QIcon::Disabled));
  action->setIcon(picture);
  action->setProperty(kEnabledLookProperty, enabledLook);
  // A button that looks grey does nothing either.
  action->setEnabled(enabledLook);
}

bool buttonShowsEnabled(const MainWindow& window, platform::ControlName buttonName) {
  QAction* action = toolbarAction(window, buttonName);
  return action && action->property(kEnabledLookProperty).toBool();
}

}  // namespace qb::app
