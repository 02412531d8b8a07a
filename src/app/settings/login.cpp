#include "app/settings/login.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/help/about_help.h"
#include "app/language/translation.h"
#include "app/settings/login_store.h"
#include "app/settings/password_window_names.h"
#include "document/label_document.h"
#include "platform/settings_table.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = password_window;
namespace {

using platform::MessageIcon;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

LoginResult checkLoginPassword() {
  platform::InputRequest request;
  request.title = translateText(u("请输入登录密码："));
  request.mode = platform::InputMode::Password;
  std::optional<QString> entered = platform::dialogs().input(request);
  if (!entered) return LoginResult::Cancelled;
  std::string typed = entered->toStdString();
  StoredPassword stored = readStoredPassword();
  if (stored.status == StoreStatus::Read && passwordMatches(typed, stored.text)) {
    // A plain text from an older store is replaced by its hash once it has
    // let someone in.
    if (!stored.text.empty() && !isHashForm(stored.text)) writeStoredPassword(hashPassword(typed));
    return LoginResult::Right;
  }
  showMessage("密码输入错误！", MessageIcon::Stop);
  return LoginResult::Wrong;
}

void loginCommand(FrameWindow* frame) {
  LoginResult result;
  do {
    result = checkLoginPassword();
  } while (result == LoginResult::Wrong);
  if (result == LoginResult::Cancelled) return;
  if (!frame) return;
  frame->setLoginEntryEnabled(false);
  frame->unlockDesigner();
  // 新建 needs the main window too: without one there is no label to start.
  if (frame->designer().document().documentOpen == 0) commands().run(Command::newLabelCommand);
}

bool applyStartupLogin(FrameWindow* frame) {
  StoredPassword stored = readStoredPassword();
  bool locked = stored.status == StoreStatus::Unreadable ||
                (stored.status == StoreStatus::Read && !stored.text.empty());
  if (locked) {
    if (frame) frame->lockDesigner();
  } else if (frame) {
    frame->setLoginEntryEnabled(false);
  }
  return locked;
}

PasswordWindow::PasswordWindow(FrameWindow* frame) : QDialog(parentWidgetOf(frame)), frame_(frame) {
  platform::nameWindow(*this, platform::window::kLoginWindow);
  setWindowTitle(u("登录密码设置"));
  StoredPassword stored = readStoredPassword();
  if (stored.status != StoreStatus::Read) return;
  opened_ = true;
  auto* grid = new QGridLayout(this);
  auto* note =
      new QLabel(u("注意：\n    "
                   "如果设置了系统登录密码，只有正确登录后才可以使用全部功能，否则只能对标签文件打印操作，不"
                   "能编辑修改。"));
  platform::named(note, names::标签1);
  note->setWordWrap(true);
  grid->addWidget(note, 0, 0, 1, 2);
  auto edit = [&](platform::ControlName name, const char* caption, int row) {
    grid->addWidget(new QLabel(u(caption)), row, 0);
    auto* e = new QLineEdit;
    platform::named(e, name);
    e->setEchoMode(QLineEdit::Password);
    grid->addWidget(e, row, 1);
    return e;
  };
  oldPassword_ = edit(names::密码编辑框0, "原密码:", 1);
  newPassword_ = edit(names::密码编辑框1, "新密码:", 2);
  repeated_ = edit(names::密码编辑框2, "确认新密码:", 3);
  askAtStart_ = new QCheckBox(u("启动时显示登录提示"));
  platform::named(askAtStart_, names::选择框1);
  grid->addWidget(askAtStart_, 4, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  auto button = [&](platform::ControlName name, const char* text, auto handler) {
    auto* b = new QPushButton(u(text));
    platform::named(b, name);
    connect(b, &QPushButton::clicked, this, handler);
    buttons->addWidget(b);
  };
  button(names::确认, "确定(&O)", &PasswordWindow::savePasswordCommand);
  button(names::取消, "取消(&C)", &PasswordWindow::reject);
  button(names::帮助, "帮助(&H)", [] { openHelpTopic("/menu/6.htm"); });
  grid->addLayout(buttons, 5, 0, 1, 2);
  translateNewWindow(this);
  currentPassword_ = stored.text;
  if (currentPassword_.empty()) {
    oldPassword_->setEnabled(false);
    oldPassword_->setStyleSheet("background-color: #ECECEC;");
  }
  askAtStart_->setChecked(platform::settingFlag(platform::setting::kLoginAtStart));
}

void PasswordWindow::savePasswordCommand() {
  if (!currentPassword_.empty() && !passwordMatches(oldPassword_->text().toStdString(), currentPassword_)) {
    showMessage("原密码输入错误！", MessageIcon::Stop);
    return;
  }
  if (newPassword_->text() != repeated_->text()) {
    showMessage("密码校验错误，请重新输入！", MessageIcon::Stop);
    newPassword_->clear();
    repeated_->clear();
    return;
  }
  std::string password = newPassword_->text().toStdString();
  if (!writeStoredPassword(hashPassword(password))) {
    showMessage("密码设置失败！", MessageIcon::Stop);
    return;
  }
  platform::storeSettingFlag(platform::setting::kLoginAtStart, askAtStart_->isChecked() && !password.empty());
  if (password.empty() && frame_) frame_->setLoginEntryEnabled(false);
  accept();
  showMessage("密码设置成功！", MessageIcon::Information);
}

void openPasswordWindow(FrameWindow* frame) {
  // The store is made on first use, so that a password can be set at all; a
  // store that exists but does not open still keeps the window shut.
  std::error_code ec;
  if (!std::filesystem::exists(loginStorePath(), ec)) createLoginStore();
  PasswordWindow window(frame);
  if (window.storeOpened()) window.exec();
}

}  // namespace qb::app
