// Print mode's dialogs: every box and prompt also a line on the stream
// scripts read; shown where a display is, answered cautiously elsewhere.
#include "platform/ui/echo_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/scripted_dialogs.h"
#include "support/app_fixture.h"

namespace {

using namespace qb::platform;

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(EchoDialogs, WithoutADisplayEveryBoxIsAnsweredCautiously) {
  std::ostringstream out;
  // The null pointer stands for no display, so no real box can answer. The expected answers follow
  // from the buttons: Cancel where there is one, otherwise No, and Ok only when it is the sole
  // button.
  EchoDialogs dialogs(nullptr, out);
  const struct {
    // The row's own source line, printed on a failure to tell which row it was.
    int line;
    MessageButtons buttons;
    MessageAnswer answer;
  } rows[] = {
      {__LINE__, MessageButtons::Ok, MessageAnswer::Ok},
      {__LINE__, MessageButtons::YesNo, MessageAnswer::No},
      {__LINE__, MessageButtons::OkCancel, MessageAnswer::Cancel},
      {__LINE__, MessageButtons::YesNoCancel, MessageAnswer::Cancel},
  };
  for (const auto& row : rows)
    EXPECT_EQ(dialogs.message({u("问"), u("Quilbar:"), MessageIcon::Question, row.buttons}), row.answer)
        << "line " << row.line;
  EXPECT_FALSE(dialogs.input({u("请输入密码"), u("Quilbar:"), u("secret"), InputMode::Password}).has_value());
  EXPECT_FALSE(dialogs.chooseFile({}).has_value());
  const std::string lines = out.str();
  EXPECT_NE(lines.find("Quilbar: 问\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("Quilbar: 请输入密码\n"), std::string::npos) << lines;
  // A default text is never written: it may be a password.
  EXPECT_EQ(lines.find("secret"), std::string::npos) << lines;
}

// With dialogs to show, the user's answer is passed through and the line is still written. The
// line break inside the message becomes a single space, so a script reading line by line gets one
// line for each box. The password prompt has an empty title and its line still starts with
// "Quilbar: ", so the prefix does not depend on the title.
TEST(EchoDialogs, ShownDialogsAnswerAndEachMessageIsOneLine) {
  std::ostringstream out;
  ScriptedDialogs shown;
  shown.answerMessage(MessageAnswer::Yes);
  shown.answerInput(u("pw"));
  EchoDialogs dialogs(&shown, out);
  EXPECT_EQ(
      dialogs.message({u("读取失败！\r\n请检查！"), u("Quilbar:"), MessageIcon::Stop, MessageButtons::YesNo}),
      MessageAnswer::Yes);
  EXPECT_EQ(dialogs.input({u("密码"), {}, {}, InputMode::Password}), u("pw"));
  EXPECT_EQ(shown.messages().size(), 1u);
  EXPECT_EQ(out.str(), "Quilbar: 读取失败！ 请检查！\nQuilbar: 密码\n");
}

TEST(EchoDialogs, OffscreenIsNoDisplay) {
  qb::apptest::ensureApplication();  // the tests run offscreen
  EXPECT_FALSE(displayAvailable());
}

}  // namespace
