#pragma once
// The accessible face of a combo box. On this platform Qt's own combo
// interface gives its current item as its name, over the name the program
// gave it, so a screen reader reads "＃条码1" for the object list instead of
// "图层", and every list of the program by what it happens to show. This one
// is named by its accessible name (its caption, the label beside it or its
// tooltip) and gives the current item as its value; its popup list is its
// child, and the press action opens the list.

class QAccessibleInterface;
class QWidget;

namespace qb::platform {

// The interface for a QComboBox.
QAccessibleInterface* accessibleComboBox(QWidget* comboBox);

}  // namespace qb::platform
