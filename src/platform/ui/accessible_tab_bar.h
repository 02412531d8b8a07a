#pragma once
// The accessible face of a tab bar and its tabs. Qt's own tab interface
// reports a disabled tab as enabled, so a screen reader offers pages the
// user cannot open; this one says disabled (and hidden) as the bar shows
// its tabs, names each tab by its accessible tab name or its caption, and
// opens an enabled tab on the press action.

class QAccessibleInterface;
class QWidget;

namespace qb::platform {

// The interface for a QTabBar.
QAccessibleInterface* accessibleTabBar(QWidget* tabBar);

}  // namespace qb::platform
