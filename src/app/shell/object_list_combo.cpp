#include "app/shell/object_list_combo.h"

#include <QComboBox>
#include <QToolBar>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tool_choice.h"
#include "app/editing/object_commands.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "app/shell/main_window.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/properties/object_property_editor.h"
#include "editor/selection/click_selection.h"
#include "editor/selection/selection_commands.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "text/translation_hook.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kLabelPage = 1;

}  // namespace

std::string labelPageComboLine() {
  const std::string rule = "----------";
  return rule + text::translated(platform::gbk("标签页面")) + rule;
}

QComboBox* buildObjectListCombo(QToolBar* toolbar) {
  auto* combo = new QComboBox(toolbar);
  platform::named(combo, main_window::图层组合框);
  combo->setAccessibleName(u("图层"));
  combo->setToolTip(u("图层"));
  combo->setMinimumWidth(160);
  // Object names are the user's: shown as stored in every language.
  keepItemsAsStored(combo);
  combo->addItem(platform::toQString(labelPageComboLine()));
  toolbar->addWidget(combo);
  QObject::connect(combo, &QComboBox::activated, combo, [](int line) {
    if (MainWindow* w = mainWindow()) selectObjectFromCombo(*w, line);
  });
  return combo;
}

QComboBox* objectListCombo(MainWindow& window) { return window.control<QComboBox>(main_window::图层组合框); }

void selectObjectComboLine(MainWindow& window, const std::string& gbkText) {
  QComboBox* combo = objectListCombo(window);
  if (!combo) return;
  const int line = combo->findText(platform::toQString(gbkText), Qt::MatchExactly);
  if (line >= 0) combo->setCurrentIndex(line);
}

void fillObjectComboLines(MainWindow& window) {
  QComboBox* combo = objectListCombo(window);
  if (!combo) return;
  const document::LabelDocument& doc = window.designer().document();
  combo->setUpdatesEnabled(false);
  combo->clear();
  for (auto entry = doc.objectList.rbegin(); entry != doc.objectList.rend(); ++entry)
    combo->addItem(platform::toQString(document::objectDisplayName(*entry)));
  combo->addItem(platform::toQString(labelPageComboLine()));
  combo->setCurrentIndex(combo->count() - 1);
  // A closed label left the combo disabled with its placeholder.
  combo->setEnabled(true);
  combo->setUpdatesEnabled(true);
}

void refillObjectCombo(MainWindow& window) {
  if (!objectListCombo(window)) return;
  fillObjectComboLines(window);
  editor::SelectionContext context = window.designCanvas().gestures().context();
  editor::syncObjectComboToSelection(context);
}

void showObjectComboInLanguage(MainWindow& window) {
  QComboBox* combo = objectListCombo(window);
  if (!combo) return;
  if (window.designer().document().documentOpen != 0) {
    refillObjectCombo(window);
    return;
  }
  // Without a label the combo holds the label page's line alone.
  if (combo->count() == 1) combo->setItemText(0, platform::toQString(labelPageComboLine()));
}

void selectObjectFromCombo(MainWindow& window, int line) {
  QComboBox* combo = objectListCombo(window);
  if (!combo) return;
  const int lines = combo->count();
  if (!window.canvasEnabled()) {
    combo->setCurrentIndex(lines - 1);
    return;
  }
  document::LabelDocument& doc = window.designer().document();
  if (doc.documentOpen == 0) return;
  editor::CanvasEditor& editing = window.designer().editor();
  if (editor::InPlaceEditor* text = editing.textEditor();
      text && text->isShown() && !text->text().isEmpty()) {
    window.designer().properties().commitTextEditor();
    text->hideEditor();
  }
  CanvasGestures& gestures = window.designCanvas().gestures();
  editor::SelectionContext context = gestures.context();
  editor::clearSelection(context);
  const int objects = int(doc.objectList.size());
  const bool labelPage = line == lines - 1;
  // Line 0 is the topmost object, the last one in the list.
  if (!labelPage && objects - line >= 1 && objects - line <= objects) {
    doc.currentObject = objects - line;
    gestures.drawSelectionMarks(doc.currentObject);
  }
  gestures.showSelectionInPanel();
  showPositionReadout(window.designer());
  resetToolToPointer(window);
  if (labelPage) gestures.showLabelPage();
}

}  // namespace qb::app
