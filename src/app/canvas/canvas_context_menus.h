#pragma once
// The pop-up menus of the design canvas's right button: which menu fits
// what lies under the mouse, and which of its items show. "可见" for a hidden
// object, "文字2" for a paragraph, "右键图形" for any other object or a
// multi-selection, "右键页面" for the label page; none while a resize or a
// drawing gesture runs. The items' commands belong to their own owners.
#include <QString>
#include <utility>
#include <vector>

#include "document/label_document.h"
#include "render/canvas/editing_state.h"

class QAction;
class QMenu;
class QWidget;

namespace qb::app {

struct MenuPlan {
  const char* menu = nullptr;  // the pop-up's caption; nullptr: no menu
  // Items shown or hidden; items not named stay as they are.
  std::vector<std::pair<const char*, bool>> items;
  // Separators, named by the item they follow, shown or hidden.
  std::vector<std::pair<const char*, bool>> separatorsAfter;
  // Put back when the menu closes (the alias entry of a multi-selection).
  std::vector<std::pair<const char*, bool>> restoreItems;
  std::vector<std::pair<const char*, bool>> restoreSeparatorsAfter;
};

struct MenuSituation {
  bool onCurrentObject = false;  // the press lies on the current object
  bool clipboardHasObjects = false;
};

MenuPlan planContextMenu(const document::LabelDocument& doc, const render::EditingState& editing,
                         const MenuSituation& situation);

// The pop-up of that caption among the main window's menus.
QMenu* popupMenu(QWidget& window, const char* caption);
// An item of a menu by caption, and the separator after it.
QAction* menuItem(QMenu& menu, const char* caption);
QAction* separatorAfter(QMenu& menu, const char* caption);
// Shows and hides the plan's items in the menu.
void applyMenuPlan(QMenu& menu, const MenuPlan& plan);
void restoreMenuPlan(QMenu& menu, const MenuPlan& plan);

}  // namespace qb::app
