#pragma once
// Small builders of the barcode dialogs' controls, each placed at a fixed
// place and named as the window's logic and translation find it, and the
// preparation the frame gives every dialog before it is filled.
#include <QRect>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qb::barcode_ui {

// What the frame does to a newly built dialog before it reads the document
// (the UI language's translation); nothing when empty.
using DialogPreparation = std::function<void(QWidget& window)>;

QLabel* addLabel(QWidget* parent, const char* caption, const QRect& place, const char* name = nullptr);
QLineEdit* addEdit(QWidget* parent, const char* name, const QRect& place, const char* text = "");
QComboBox* addCombo(QWidget* parent, const char* name, const QRect& place);
QGroupBox* addGroup(QWidget* parent, const char* caption, const QRect& place, const char* name = nullptr);
QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const QRect& place);

}  // namespace qb::barcode_ui
