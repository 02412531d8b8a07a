#include "barcode_ui/windows/dialog_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::barcode_ui {

QLabel* addLabel(QWidget* parent, platform::ControlName name, const char* text, QRect place) {
  return placed(new QLabel(utf8(text), parent), name, place);
}

QLineEdit* addEdit(QWidget* parent, platform::ControlName name, QRect place, const char* text) {
  return placed(new QLineEdit(utf8(text), parent), name, place);
}

QComboBox* addList(QWidget* parent, platform::ControlName name, QRect place) {
  return placed(new QComboBox(parent), name, place);
}

QPushButton* addButton(QWidget* parent, platform::ControlName name, const char* caption, QRect place) {
  return placed(new QPushButton(utf8(caption), parent), name, place);
}

void shapeDialog(QDialog& window, const platform::WindowName& name, QSize size) {
  platform::nameWindow(window, name);
  window.setWindowTitle(name.text());
  window.setWindowModality(Qt::ApplicationModal);
  window.setFixedSize(size);
}

bool showsStoredTexts() {
  // The translation leaves a stored text as it is only in the stored language.
  const std::string probe = platform::gbk("条码");
  return text::translated(probe) == probe;
}

void addMultiples(QComboBox* list, int first, int last) {
  for (int n = first; n <= last; ++n) list->addItem(QString::number(n) + QStringLiteral(" X"), n);
}

}  // namespace qb::barcode_ui
