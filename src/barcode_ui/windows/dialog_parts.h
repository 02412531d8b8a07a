#pragma once
// The pieces the barcode input windows are built from: each control carries
// its control name and sits where the window puts it; the window itself
// carries its caption as its name, is modal, and follows the window
// convention once its controls exist.
#include <QDialog>
#include <QRect>
#include <QString>

#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb::barcode_ui {

inline QString utf8(const char* text) { return QString::fromUtf8(text); }

// Named unless `name` is empty.
template <typename W>
W* placed(W* widget, platform::ControlName name, QRect place) {
  if (!name.empty()) platform::named(widget, name);
  widget->setGeometry(place);
  return widget;
}

QLabel* addLabel(QWidget* parent, platform::ControlName name, const char* text, QRect place);
QLineEdit* addEdit(QWidget* parent, platform::ControlName name, QRect place, const char* text = "");
QComboBox* addList(QWidget* parent, platform::ControlName name, QRect place);
QPushButton* addButton(QWidget* parent, platform::ControlName name, const char* caption, QRect place);

// A modal window named and titled `caption`, of a fixed size.
void shapeDialog(QDialog& window, const platform::WindowName& name, QSize size);

// Whether texts are shown as stored (simplified Chinese) rather than
// translated into another UI language.
bool showsStoredTexts();

// The list items "first X" to "last X".
void addMultiples(QComboBox* list, int first, int last);

}  // namespace qb::barcode_ui
