/*
 * Builds two groups of buttons shared by several windows: a spinner pair that reports its
 * direction through a callback, and the confirm, cancel and help row, which is left for the caller
 * to connect.
 */
#include "app/spinner_buttons.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/control_names.h"

namespace qb::app {

void addSpinnerButtons(QHBoxLayout* row, QLineEdit* box, QWidget* owner,
                       const std::function<void(int)>& step) {
  const struct {
    const char* suffix;
    const char* arrow;
    const char* tip;
    int direction;
  } buttons[] = {{"_增加", "▲", "增加", 1}, {"_减少", "▼", "减少", -1}};
  for (const auto& b : buttons) {
    auto* button = new QToolButton(owner);
    // The box must have its objectName before this runs: a box named "X" gets "X_增加" and "X_减少".
    button->setObjectName(box->objectName() + QString::fromUtf8(b.suffix));
    button->setText(QString::fromUtf8(b.arrow));
    button->setToolTip(QString::fromUtf8(b.tip));
    button->setAccessibleName(QString::fromUtf8(b.tip));
    button->setAutoRaise(true);
    const int direction = b.direction;
    // The lambda copies the callback and the direction, since both must outlive this call; with
    // owner as context the connection ends when owner is destroyed.
    QObject::connect(button, &QToolButton::clicked, owner, [step, direction] { step(direction); });
    row->addWidget(button);
  }
}

QHBoxLayout* confirmButtonRow(QWidget* window) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  const struct {
    const char* name;
    const char* text;
  } captions[] = {{"确认", "确定(&O)"}, {"取消", "取消(&C)"}, {"帮助", "帮助(&H)"}};
  for (const auto& c : captions) {
    auto* button = named(new QPushButton(QString::fromUtf8(c.text), window), c.name);
    // In a dialog, push buttons are auto-default, and Enter in an edit box could press one of
    // them.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  return row;
}

}  // namespace qb::app
