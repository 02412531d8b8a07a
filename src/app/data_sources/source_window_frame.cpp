#include "app/data_sources/source_window_frame.h"

#include <QDialog>
#include <QEvent>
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

QString relativePathTooltip(const char* example) {
  const QString name = QString::fromUtf8(example);
  return translateText(QString::fromUtf8("可以给相对路径，表示与标签文件同一目录。")) + QString::fromUtf8("\r\n") + translateText(QString::fromUtf8("如：")) +
         QString::fromUtf8("\"") + name + QString::fromUtf8("\"") + translateText(QString::fromUtf8("表示标签文件目录下的") + name + QString::fromUtf8("文件。")) + QString::fromUtf8("\r\n") +
         translateText(QString::fromUtf8("如：")) + QString::fromUtf8("\"aaa\\") + name + QString::fromUtf8("\"") +
         translateText(QString::fromUtf8("表示标签文件目录下aaa文件夹下的") + name + QString::fromUtf8("文件。"));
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

namespace {

class DoubleClickBrowse : public QObject {
 public:
  DoubleClickBrowse(QWidget* edit, std::function<void()> browse) : QObject(edit), browse_(std::move(browse)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
    browse_();
    return true;
  }

 private:
  std::function<void()> browse_;
};

}  // namespace

void browseOnDoubleClick(QWidget* edit, std::function<void()> browse) {
  edit->installEventFilter(new DoubleClickBrowse(edit, std::move(browse)));
}

}  // namespace qb::app
