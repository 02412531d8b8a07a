#include "app/settings/login.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <fstream>

#include "app/frame/command_names.h"
#include "app/frame/frame.h"
#include "app/settings/login_store.h"
#include "app/settings/password_window_names.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "document/label_document.h"
#include "platform/ini.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"
#include "support/command_stand_ins.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class LoginTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    window = std::make_unique<app::MainWindow>();
    app::setMainWindow(window.get());
    standIns.replace(app::Command::newLabelCommand, [this](int) { ++newLabels; });
  }
  void store(const std::string& text) {
    ASSERT_TRUE(app::createLoginStore());
    ASSERT_TRUE(app::writeStoredPassword(text));
  }
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  std::unique_ptr<app::MainWindow> window;
  int newLabels = 0;
  qb::apptest::CommandStandIns standIns;
};

}  // namespace

TEST(PasswordHash, SaltedAndChecked) {
  std::string a = app::hashPassword("secret");
  std::string b = app::hashPassword("secret");
  EXPECT_TRUE(app::isHashForm(a));
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find("secret"), std::string::npos);
  EXPECT_TRUE(app::passwordMatches("secret", a));
  EXPECT_FALSE(app::passwordMatches("Secret", a));
  EXPECT_FALSE(app::passwordMatches("x", "pbkdf2-sha256$0$00$00"));
  EXPECT_EQ(app::hashPassword(""), "");
  // A plain text from an older store compares directly.
  EXPECT_TRUE(app::passwordMatches("old", "old"));
  // A store written before keeps its password: PBKDF2-HMAC-SHA-256 of
  // "passwd" and the salt "salt" at one iteration (the published test
  // vector's first 32 bytes).
  const std::string published =
      "pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc";
  EXPECT_TRUE(app::passwordMatches("passwd", published));
  EXPECT_FALSE(app::passwordMatches("passwe", published));
}

TEST_F(LoginTest, ThreeWrongTriesThenCancel) {
  store(app::hashPassword("right"));
  EXPECT_TRUE(app::applyStartupLogin(window.get()));
  for (int i = 0; i < 3; ++i) dialogs.answerInput("wrong");
  dialogs.cancelInput();
  app::loginCommand(window.get());
  EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>(3, u("密码输入错误！")));
  EXPECT_EQ(dialogs.inputs().front().mode, qb::platform::InputMode::Password);
  EXPECT_FALSE(window->canvasEnabled());
  EXPECT_EQ(newLabels, 0);
}

TEST_F(LoginTest, RightPasswordUnlocksAndStartsALabel) {
  store(app::hashPassword("right"));
  app::applyStartupLogin(window.get());
  dialogs.answerInput("wrong");
  dialogs.answerInput("right");
  app::loginCommand(window.get());
  EXPECT_TRUE(window->canvasEnabled());
  EXPECT_FALSE(window->menuAction(u("登录..."))->isEnabled());
  EXPECT_EQ(newLabels, 1);
}

TEST_F(LoginTest, PlainTextIsAcceptedOnceAndRehashed) {
  store("legacy");
  dialogs.answerInput("legacy");
  EXPECT_EQ(app::checkLoginPassword(), app::LoginResult::Right);
  std::string stored = app::readStoredPassword().text;
  EXPECT_TRUE(app::isHashForm(stored));
  EXPECT_TRUE(app::passwordMatches("legacy", stored));
}

TEST_F(LoginTest, NoStoreLeavesEditingFree) {
  EXPECT_FALSE(app::applyStartupLogin(window.get()));
  EXPECT_TRUE(window->canvasEnabled());
  EXPECT_FALSE(window->menuAction(u("登录..."))->isEnabled());
}

TEST_F(LoginTest, UnreadableStoreFailsClosed) {
  std::filesystem::path path = app::loginStorePath();
  {
    std::ofstream junk(path);
    junk << "this is not a database";
  }
  EXPECT_TRUE(app::applyStartupLogin(window.get()));
  EXPECT_FALSE(window->canvasEnabled());
  dialogs.answerInput("");
  EXPECT_EQ(app::checkLoginPassword(), app::LoginResult::Wrong);
  EXPECT_FALSE(app::writeStoredPassword("x"));
}

TEST_F(LoginTest, PasswordWindowStoresAHash) {
  ASSERT_TRUE(app::createLoginStore());
  app::PasswordWindow w;
  ASSERT_TRUE(w.storeOpened());
  EXPECT_FALSE(qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框0)->isEnabled());
  qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框1)->setText("abc");
  qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框2)->setText("abd");
  w.savePasswordCommand();
  EXPECT_EQ(dialogs.messageTexts().back(), u("密码校验错误，请重新输入！"));
  EXPECT_TRUE(
      qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框1)->text().isEmpty());
  EXPECT_EQ(app::readStoredPassword().text, "");
  qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框1)->setText("abc");
  qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框2)->setText("abc");
  qb::platform::findControl<QCheckBox>(w, qb::app::password_window::选择框1)->setChecked(true);
  w.savePasswordCommand();
  EXPECT_EQ(dialogs.messageTexts().back(), u("密码设置成功！"));
  EXPECT_TRUE(app::passwordMatches("abc", app::readStoredPassword().text));
  EXPECT_EQ(qb::platform::settingsFile().readString("Password", "P", ""), "1");
}

TEST_F(LoginTest, EmptyPasswordWithTheBoxTickedStoresZero) {
  store(app::hashPassword("old"));
  app::PasswordWindow w;
  qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框0)->setText("bad");
  w.savePasswordCommand();
  EXPECT_EQ(dialogs.messageTexts().back(), u("原密码输入错误！"));
  qb::platform::findControl<QLineEdit>(w, qb::app::password_window::密码编辑框0)->setText("old");
  qb::platform::findControl<QCheckBox>(w, qb::app::password_window::选择框1)->setChecked(true);
  w.savePasswordCommand();
  EXPECT_EQ(app::readStoredPassword().text, "");
  EXPECT_EQ(qb::platform::settingsFile().readString("Password", "P", ""), "0");
}

TEST_F(LoginTest, PasswordWindowWithoutStoreDoesNotOpen) {
  app::PasswordWindow w;
  EXPECT_FALSE(w.storeOpened());
  EXPECT_TRUE(dialogs.messages().empty());
  std::ofstream(app::loginStorePath()) << "not a database";
  app::PasswordWindow unreadable;
  EXPECT_FALSE(unreadable.storeOpened());
}
