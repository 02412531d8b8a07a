#include "barcode_ui/dialog_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qb::barcode_ui {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* placed(W* widget, const QRect& place, const char* name) {
  widget->setGeometry(place);
  if (name) widget->setObjectName(u(name));
  return widget;
}

}  // namespace

QLabel* addLabel(QWidget* parent, const char* caption, const QRect& place, const char* name) {
  return placed(new QLabel(u(caption), parent), place, name);
}

QLineEdit* addEdit(QWidget* parent, const char* name, const QRect& place, const char* text) {
  return placed(new QLineEdit(u(text), parent), place, name);
}

QComboBox* addCombo(QWidget* parent, const char* name, const QRect& place) {
  return placed(new QComboBox(parent), place, name);
}

QGroupBox* addGroup(QWidget* parent, const char* caption, const QRect& place, const char* name) {
  return placed(new QGroupBox(u(caption), parent), place, name);
}

QPushButton* addButton(QWidget* parent, const char* name, const char* caption, const QRect& place) {
  return placed(new QPushButton(u(caption), parent), place, name);
}

}  // namespace qb::barcode_ui
