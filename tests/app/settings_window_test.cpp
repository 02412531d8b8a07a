/*
 * Opens the settings window over the fixture's settings file, works it through its own controls,
 * and checks what reaches the file, the in-memory editor settings and the undo capacity. A test
 * that starts from particular settings puts them in the file before it constructs the window,
 * because the controls already show them once the constructor returns. 确认 and 置默认值 write to the
 * file, while 取消 leaves it as it stands.
 */
#include "app/settings/settings_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/frame/services.h"
#include "app/settings/editor_settings.h"
#include "app/settings/settings_window_names.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/app_fixture.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The settings file as a user's editor sees it, key by key.
std::string fileValue(std::string_view section, std::string_view key, std::string_view fallback) {
  return qb::platform::settingsFile().readString(section, key, fallback);
}
bool putFileValue(std::string_view section, std::string_view key, std::string_view value) {
  return qb::platform::settingsFile().writeString(section, key, value);
}

class SettingsWindowTest : public qb::apptest::FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    folder = qb::platform::programFolderPath();
    // The callback captures this fixture, so TearDown clears it before the base class tears down;
    // left in place, it would point at a destroyed test.
    app::services().setHistoryCapacity = [this](int c) { capacity = c; };
  }
  void TearDown() override {
    app::services().setHistoryCapacity = nullptr;
    FrameTest::TearDown();
  }
  template <typename T>
  T* find(app::SettingsWindow& w, qb::platform::ControlName name) {
    T* control = qb::platform::findControl<T>(w, name);
    // EXPECT, because gtest's ASSERT macros return void and cannot be used in a function that
    // returns a pointer.
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  std::filesystem::path folder;
  // -1 means that no capacity has been passed on yet; the tests expect 13 and 11.
  int capacity = -1;
};

}  // namespace

TEST_F(SettingsWindowTest, OpeningAndCancellingWritesNothing) {
  putFileValue("Open", "Start screen", "1");
  // Taken after the seed and compared as whole text, so a default key added on opening would show
  // up as well as a changed value.
  std::string before = qb::apptest::readFile(folder / "Qsystem.ini");
  {
    // The inner scope destroys the window before the file is read again, so a write made while
    // closing is caught too.
    app::SettingsWindow window;
    EXPECT_TRUE(find<QCheckBox>(window, qb::app::settings_window::启动时不显示启动画面)->isChecked());
    find<QPushButton>(window, qb::app::settings_window::取消)->click();
  }
  EXPECT_EQ(qb::apptest::readFile(folder / "Qsystem.ini"), before);
  EXPECT_EQ(fileValue("Open", "Start screen", "0"), "1");
}

TEST_F(SettingsWindowTest, ControlsFollowTheFile) {
  // Values beyond the choices fall to a button and are written back as that button's own value:
  // yangshi 7 ticks the fourth and becomes 0, dbshow 5 ticks the third and becomes 2, Pic 2
  // becomes 1.
  putFileValue("Ssistance", "yangshi", "7");
  putFileValue("dbshow", "Default", "5");
  putFileValue("Undo", "once", "12.7");
  putFileValue("Pic", "read", "2");
  app::SettingsWindow window;
  EXPECT_TRUE(find<QRadioButton>(window, qb::app::settings_window::辅助线单选框4)->isChecked());
  EXPECT_TRUE(find<QRadioButton>(window, qb::app::settings_window::连接后单选框3)->isChecked());
  // Until 确认 the in-memory setting keeps the file's raw 5, though the button shown stands for 2.
  EXPECT_EQ(app::editorSettings().boundFieldDisplay, 5);
  EXPECT_TRUE(find<QRadioButton>(window, qb::app::settings_window::图链接单选框)->isChecked());
  EXPECT_EQ(find<QComboBox>(window, qb::app::settings_window::辅助线类型组合框)->currentText(), u("点线"));
  find<QPushButton>(window, qb::app::settings_window::确认)->click();
  EXPECT_EQ(fileValue("Ssistance", "yangshi", ""), "0");
  EXPECT_EQ(fileValue("dbshow", "Default", ""), "2");
  // The fraction is cut, not rounded: 12.7 gives 12. The history is given one more than the number
  // of undo steps, hence 13.
  EXPECT_EQ(fileValue("Undo", "once", ""), "12");
  EXPECT_EQ(capacity, 13);
  EXPECT_EQ(fileValue("Pic", "read", ""), "1");
  EXPECT_EQ(fileValue("Open", "Start screen", ""), "0");
  EXPECT_EQ(fileValue("verchk", "new", ""), "0");
  EXPECT_EQ(fileValue("f_xx", "Default", ""), "3");
  EXPECT_EQ(fileValue("Clipboard", "Default", ""), "0");
}

TEST_F(SettingsWindowTest, ConfirmWritesTheTickedBoxes) {
  app::SettingsWindow window;
  find<QCheckBox>(window, qb::app::settings_window::启动时不显示启动画面)->setChecked(true);
  // This key runs against its box: unticked writes 1, whereas the start screen box above writes 1
  // when ticked.
  find<QCheckBox>(window, qb::app::settings_window::启动时新版检查)->setChecked(false);
  find<QRadioButton>(window, qb::app::settings_window::假编辑单选框)->setChecked(true);
  find<QRadioButton>(window, qb::app::settings_window::厘米单选框)->setChecked(true);
  // The file holds the list index plus one: index 5 is written as 6, which is also the guide pen's
  // style after 确认.
  find<QComboBox>(window, qb::app::settings_window::辅助线类型组合框)->setCurrentIndex(5);
  find<QPushButton>(window, qb::app::settings_window::确认)->click();
  EXPECT_EQ(fileValue("Open", "Start screen", ""), "1");
  EXPECT_EQ(fileValue("verchk", "new", ""), "1");
  EXPECT_EQ(fileValue("Edit", "Always", ""), "2");
  EXPECT_EQ(fileValue("unit", "show", ""), "2");
  EXPECT_EQ(fileValue("f_xx", "Default", ""), "6");
  EXPECT_FALSE(app::editorSettings().editAfterDrawing);
  EXPECT_EQ(app::editorSettings().guidePen.style, 6);
}

TEST_F(SettingsWindowTest, DefaultsAreWrittenWithoutClosing) {
  putFileValue("Open", "newfiles", "1");
  putFileValue("Color", "ruler", "255");
  app::SettingsWindow window;
  // Shown first, since a window that was never shown is not visible and the check after the click
  // could not tell whether it had closed.
  window.show();
  find<QPushButton>(window, qb::app::settings_window::置默认值)->click();
  EXPECT_TRUE(window.isVisible());
  const std::tuple<const char*, const char*, const char*> expected[] = {
      {"Open", "newfiles", "0"},      {"Open", "Start screen", "0"},  {"Pic", "read", "0"},
      {"Edit", "PageLine", "0"},      {"Save", "Auto", "1"},          {"verchk", "new", "0"},
      {"dbshow", "Default", "2"},     {"Clipboard", "Default", "1"},  {"f_xx", "Default", "3"},
      {"f_xs", "Default", "8388736"}, {"Color", "ruler", "15133397"}, {"Color", "background", "11505518"},
      {"Ssistance", "yangshi", "1"},  {"Undo", "once", "10"},         {"Edit", "Always", "1"},
  };
  // The fallback "?" matches no expected value, so a key that was not written fails instead of
  // passing as its default.
  for (auto [section, key, value] : expected)
    EXPECT_EQ(fileValue(section, key, "?"), value) << section << key;
  EXPECT_EQ(capacity, 11);
  EXPECT_EQ(find<QLineEdit>(window, qb::app::settings_window::撤消次数编辑框)->text(), "10");
  find<QPushButton>(window, qb::app::settings_window::取消)->click();
  // 取消 does not bring back the 255 from before: the defaults were written at the click.
  EXPECT_EQ(fileValue("Color", "ruler", "?"), "15133397");
}

// The colour buttons ask the program's colour dialog, starting at the colour
// they show; a chosen colour is written on 确认, a cancelled dialog changes nothing.
TEST_F(SettingsWindowTest, ColourButtonsAskTheProgramsColourDialog) {
  putFileValue("Color", "ruler", "255");
  putFileValue("Color", "background", "65280");
  qb::platform::ScriptedDialogs dialogs;
  // Installed before the window opens and, being declared after the dialogs, removed before they
  // are destroyed.
  qb::platform::DialogsScope scope(dialogs);
  app::SettingsWindow window;
  dialogs.answerColour(16711680);
  find<QPushButton>(window, qb::app::settings_window::标尺颜色选择器)->click();
  dialogs.cancelColour();
  find<QPushButton>(window, qb::app::settings_window::环境颜色选择器)->click();
  ASSERT_EQ(dialogs.colours().size(), 2u);
  // The recorded colour is the one the dialog started from, not the answer: 255 from the file,
  // although 16711680 was chosen.
  EXPECT_EQ(dialogs.colours()[0].colour, std::optional<std::uint32_t>(255));
  EXPECT_EQ(dialogs.colours()[1].colour, std::optional<std::uint32_t>(65280));
  find<QPushButton>(window, qb::app::settings_window::确认)->click();
  EXPECT_EQ(fileValue("Color", "ruler", ""), "16711680");
  EXPECT_EQ(fileValue("Color", "background", ""), "65280");
}
