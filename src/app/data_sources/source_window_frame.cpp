#include "app/data_sources/source_window_frame.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_names.h"
#include "app/language/translation.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

void prepareSourceWindow(QDialog* window, const platform::WindowName& name) {
  platform::nameWindow(*window, name);
  window->setWindowTitle(window->objectName());
  window->setModal(true);
}

FileBox fileBox(const FileBoxNames& names, QWidget* parent, std::function<void()> browse) {
  FileBox b;
  b.group = named(new QGroupBox(QString::fromUtf8(names.caption), parent), source_window::分组框1);
  b.fileName = named(new QLineEdit(b.group), source_window::文件名编辑框);
  browseOnDoubleClick(b.fileName, browse);
  b.browse = named(new QPushButton(QStringLiteral("浏览..."), b.group), names.browse);
  QObject::connect(b.browse, &QPushButton::clicked, b.group, std::move(browse));
  b.passwordLabel = named(new QLabel(QStringLiteral("密码:"), b.group), source_window::标签2);
  b.password = named(new QLineEdit(b.group), source_window::密码编辑框);
  b.password->setEchoMode(QLineEdit::Password);
  b.connect = named(new QPushButton(QStringLiteral("连接(&E)"), b.group), source_window::连接按钮);
  b.grid = new QGridLayout(b.group);
  b.grid->addWidget(named(new QLabel(QStringLiteral("文件名:"), b.group), names.fileLabel), 0, 0);
  b.grid->addWidget(b.fileName, 0, 1);
  b.grid->addWidget(b.browse, 0, 2);
  b.grid->addWidget(b.passwordLabel, 1, 0);
  b.grid->addWidget(b.password, 1, 1);
  b.grid->addWidget(b.connect, 1, 2);
  return b;
}

FieldGroup fieldGroup(platform::ControlName groupName, platform::ControlName listName, QWidget* parent) {
  FieldGroup g;
  g.group = named(new QGroupBox(QStringLiteral("选择启用的列名:"), parent), groupName);
  g.list = fieldCheckList(listName, g.group);
  g.buttons = fieldListButtons(g.list, g.group);
  auto* column = new QVBoxLayout(g.group);
  column->addWidget(g.list, 1);
  column->addLayout(g.buttons);
  return g;
}

void layOutSourceWindow(QDialog* window, const SourceWindowParts& parts) {
  auto* lists = new QHBoxLayout;
  lists->addWidget(parts.fieldGroup, 2);
  lists->addWidget(parts.preview, 3);
  auto* layout = new QVBoxLayout(window);
  if (parts.note) layout->addWidget(parts.note);
  layout->addWidget(parts.fileGroup);
  layout->addLayout(lists, 1);
  layout->addWidget(parts.range);
  if (parts.footNote) layout->addWidget(parts.footNote);
  layout->addLayout(parts.buttons);
  layout->addWidget(parts.status);
  window->resize(640, 560);
}

std::optional<QString> chooseSourceFile(const char* description, const char* patterns) {
  platform::FileRequest request;
  request.title = translateText(QStringLiteral("请选择"));
  request.filter = translateText(QString::fromUtf8(description)) + QStringLiteral("(") +
                   QString::fromUtf8(patterns) + QStringLiteral(")");
  return platform::dialogs().chooseFile(request);
}

QString relativePathTooltip(const char* example) {
  const QString name = QString::fromUtf8(example);
  return translateText(QString::fromUtf8("可以给相对路径，表示与标签文件同一目录。")) +
         QString::fromUtf8("\r\n") + translateText(QString::fromUtf8("如：")) + QString::fromUtf8("\"") +
         name + QString::fromUtf8("\"") +
         translateText(QString::fromUtf8("表示标签文件目录下的") + name + QString::fromUtf8("文件。")) +
         QString::fromUtf8("\r\n") + translateText(QString::fromUtf8("如：")) + QString::fromUtf8("\"aaa\\") +
         name + QString::fromUtf8("\"") +
         translateText(QString::fromUtf8("表示标签文件目录下aaa文件夹下的") + name +
                       QString::fromUtf8("文件。"));
}

SourceStatusBar::SourceStatusBar(platform::ControlName name, QWidget* parent) : QWidget(parent) {
  platform::named(this, name);
  auto* first = new QLabel(translateText(QStringLiteral("  状态:")), this);
  message_ = new QLabel(this);
  reason_ = new QLabel(this);
  for (QLabel* part : {first, message_, reason_}) part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  reason_->hide();
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(first);
  row->addWidget(message_, 1);
  row->addWidget(reason_, 2);
}

void SourceStatusBar::setMessage(const QString& untranslated, const QString& reason) {
  message_->setText(translateText(untranslated));
  reason_->setText(reason);
  // A long reason is cut by the window's width: the whole of it is its tip.
  reason_->setToolTip(reason);
  reason_->setVisible(!reason.isEmpty());
}

namespace {

// Runs an action instead of what the watched control would do with an
// event: a double click, or Enter, which the window would otherwise hand to
// its default button.
class EventAction : public QObject {
 public:
  EventAction(QWidget* edit, std::function<bool(const QEvent*)> matches, std::function<void()> action)
      : QObject(edit), matches_(std::move(matches)), action_(std::move(action)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!matches_(event)) return QObject::eventFilter(watched, event);
    action_();
    return true;
  }

 private:
  std::function<bool(const QEvent*)> matches_;
  std::function<void()> action_;
};

bool isEnterPress(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

void browseOnDoubleClick(QWidget* edit, std::function<void()> browse) {
  const auto doubleClick = [](const QEvent* event) { return event->type() == QEvent::MouseButtonDblClick; };
  edit->installEventFilter(new EventAction(edit, doubleClick, std::move(browse)));
}

void runOnEnter(QWidget* edit, std::function<void()> action) {
  edit->installEventFilter(new EventAction(edit, isEnterPress, std::move(action)));
}

}  // namespace qb::app
