#pragma once
// Context menus in the accessibility tree. Qt leaves popup windows out of
// the application's accessible children, so a menu that a control pops up
// itself (not from the menu bar) is found by no screen reader or desktop
// automation that walks the tree. A control marked as the owner of its
// popups lists the menu it shows as its last child while the menu is open.
#include <QPoint>

class QAccessibleInterface;
class QMenu;
class QObject;
class QWidget;

namespace qb::platform {

// Marks `owner` before it is first shown (its accessible interface is made
// once, when a reader first asks for it).
void ownPopupMenus(QWidget& owner);
// Pops `menu` up at the screen point `at` as a child of `owner` in the tree.
void popUpMenuOf(QWidget& owner, QMenu& menu, const QPoint& at);

// The interface of a marked owner; nothing for any other object (the
// accessible roles' factory asks it first).
QAccessibleInterface* popupOwnerAccessible(QObject* object);

}  // namespace qb::platform
