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
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "app/shell/object_list_combo.h"
#include "app/shell/property_panel.h"
#include "app/shell/toolbar_icons.h"
#include "data/sources/source_lists.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_widgets.h"
#include "editor/properties/panel_fill.h"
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

void DocumentViews::setPaperSize(float width, float height) {
  window_.designCanvas().view().setPaperSize(width, height);
}

void DocumentViews::centreLabelOnCanvas() { window_.designCanvas().view().centreLabelOnCanvas(); }

void DocumentViews::updateScrollFactors() { window_.designCanvas().view().updateScrollFactors(); }

void DocumentViews::scrollToBars() { window_.designCanvas().view().scrollToBars(); }

void DocumentViews::redrawCanvas() { window_.designCanvas().redrawCanvas(); }

void DocumentViews::selectLabelPageItem() {
  // Page 1 of the property pages is the label-page group.
  if (auto* pages = window_.control<QTabWidget>(main_window::选择夹2)) pages->setCurrentIndex(1);
  // A label just read gets its lines; the label page's line is chosen.
  fillObjectComboLines(window_);
}

void DocumentViews::selectObjectComboItem(const std::string& text) {
  fillObjectComboLines(window_);
  selectObjectComboLine(window_, text);
}

void DocumentViews::clearObjectCombo() {
  if (QComboBox* combo = objectListCombo(window_)) combo->clear();
}

void DocumentViews::addObjectComboItem(const std::string& text) {
  if (QComboBox* combo = objectListCombo(window_)) combo->addItem(platform::toQString(text));
}

void DocumentViews::insertObjectComboItemFirst(const std::string& text) {
  if (QComboBox* combo = objectListCombo(window_)) combo->insertItem(0, platform::toQString(text));
}

void DocumentViews::enableObjectCombo() {
  if (QComboBox* combo = objectListCombo(window_)) combo->setEnabled(true);
}

void DocumentViews::setObjectComboRedraw(bool allowed) {
  if (QComboBox* combo = objectListCombo(window_)) combo->setUpdatesEnabled(allowed);
}

void DocumentViews::showPositionReadout() { app::showPositionReadout(); }

// The object an open or an undo step left current fills the panel (the
// label page when none is), so the panel's boxes show what the label holds.
void DocumentViews::showSelectionInPanel() { window_.designCanvas().gestures().showSelectionInPanel(); }

// The refresh ends any gesture in the selecting mode; the chosen tool stays
// (a reopened label keeps the drawing tool the user had).
void DocumentViews::enterSelectingMode() {
  editor::canvasEditor().editing().gestureMode = render::kPointerMode;
}

void DocumentViews::showLabelPageInPanel() {
  editor::showLabelPageInPanel(window_.propertyPanel().controls(), labelDocument().labelPage);
}

void DocumentViews::setCaption(const std::string& caption) {
  window_.setWindowTitle(platform::toQString(caption));
}

void DocumentViews::focusCanvas() { window_.focusCanvas(); }

void DocumentViews::suppressControlEvents(bool on) {
  if (on)
    suppressed_.emplace();
  else
    suppressed_.reset();
}

void DocumentViews::showLabelTip(const std::string& /*workName*/, const std::string& /*description*/) {
  // The tip window reads both texts from the label itself.
  qb::app::showLabelTip(labelDocument());
}

// The load refresh redraws the canvas itself afterwards.
void DocumentViews::refillDataSourceCombos() { app::refillDataSourceCombos(true); }

void DocumentViews::repairSourceBindings() { data::repairSourceBindings(labelDocument()); }

void DocumentViews::refreshAfterRestore() {
  file::RefreshOptions options;
  options.rescroll = false;
  options.history = &undoHistory();
  options.translate = [](const std::string& text) { return translateText(text); };
  file::refreshAfterLoad(labelDocument(), *this, options);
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
