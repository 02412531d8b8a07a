#include "app/data_sources/source_window_frame.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <string>

#include "app/about_help.h"
#include "app/control_names.h"
#include "app/translation.h"

namespace qb::app {

WindowButtons windowButtons(QDialog* window, std::string_view helpTopic) {
  WindowButtons b;
  b.ok = named(new QPushButton(QStringLiteral("确定(&O)"), window), "确认");
  b.cancel = named(new QPushButton(QStringLiteral("取消(&C)"), window), "取消");
  b.help = named(new QPushButton(QStringLiteral("帮助(&H)"), window), "帮助");
  b.row = new QHBoxLayout;
  b.row->addWidget(b.help);
  b.row->addStretch();
  b.row->addWidget(b.ok);
  b.row->addWidget(b.cancel);
  const std::string topic(helpTopic);
  QObject::connect(b.help, &QPushButton::clicked, window, [topic] { openHelpTopic(topic); });
  return b;
}

SourceStatusBar::SourceStatusBar(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromUtf8(name));
  auto* first = new QLabel(translateText(QStringLiteral("  状态:")), this);
  message_ = new QLabel(this);
  for (QLabel* part : {first, message_}) part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(first);
  row->addWidget(message_, 1);
}

void SourceStatusBar::setMessage(const QString& untranslated) { message_->setText(translateText(untranslated)); }

BusyButtons::BusyButtons(std::initializer_list<QWidget*> buttons) {
  for (QWidget* button : buttons) {
    if (!button) continue;
    buttons_.emplace_back(button, button->isEnabled());
    button->setEnabled(false);
  }
}

BusyButtons::~BusyButtons() {
  for (auto& [button, enabled] : buttons_) button->setEnabled(enabled);
}

}  // namespace qb::app
