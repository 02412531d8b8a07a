/*
 * Creates the three buttons and lays them out in a row. Only the help button is connected here;
 * the caller connects the other two and must add the returned row to a layout of its window.
 */
#include "app/common/window_buttons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <string>

#include "app/common/window_buttons_names.h"
#include "app/help/about_help.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

WindowButtons windowButtons(QWidget* window, std::string_view helpTopic, WindowButtonStyle style) {
  WindowButtons b;
  b.ok = named(new QPushButton(QStringLiteral("确定(&O)"), window), window_buttons::确认);
  b.cancel = named(new QPushButton(QStringLiteral("取消(&C)"), window), window_buttons::取消);
  b.help = named(new QPushButton(QStringLiteral("帮助(&H)"), window), window_buttons::帮助);
  b.row = new QHBoxLayout;
  if (style.helpFirst) {
    b.row->addWidget(b.help);
    b.row->addStretch();
    b.row->addWidget(b.ok);
    b.row->addWidget(b.cancel);
  } else {
    b.row->addStretch();
    for (QPushButton* button : {b.ok, b.cancel, b.help}) b.row->addWidget(button);
  }
  // In a dialog, push buttons are auto-default, so Enter would press one of them.
  if (!style.enterPressesOk)
    for (QPushButton* button : {b.ok, b.cancel, b.help}) button->setAutoDefault(false);
  // The click comes later than this call, so the lambda needs its own copy of the characters
  // behind the view.
  const std::string topic(helpTopic);
  QObject::connect(b.help, &QPushButton::clicked, window, [topic] { openHelpTopic(topic); });
  return b;
}

}  // namespace qb::app
