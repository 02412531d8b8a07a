// The label-properties window driven through its controls: it shows the
// design header, writes it back only on 确认 with one undo step, and keeps
// the label password by the same rule as the new-label window.
#include "newlabel/label_properties_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "newlabel/label_properties_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/widget_tests.h"

using namespace qb;
using newlabel::LabelPropertiesWindow;
using platform::gbk;
namespace names = newlabel::label_properties_window;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The window edits the fixture's own header, so a test reads the outcome straight from `header`.
// Snapshots and help topics reach the fixture through the hooks, whose lambdas capture `this`; the
// windows are locals of the tests and are gone before the fixture is.
class LabelPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ensureApplication();
    header.fileTag = "Quilbar";
    header.workName = gbk("货架标签");
    header.workDescription = "two\nlines";
    header.author = "Li";
    header.postcode = "100080";
    header.homePage = "example.org";
    header.password = "pw";
    header.showTipOnOpen = 1;
    // Any value other than 190312 would do: confirming must overwrite it, and a cancelled window
    // must leave it at 1.
    header.buildStamp = 1;
    header.createdTime = gbk("2024年3月5日");
    header.modifiedTime = gbk("2024年3月6日9时");
  }
  std::unique_ptr<LabelPropertiesWindow> open() {
    newlabel::LabelPropertiesHooks hooks;
    hooks.takeSnapshot = [this] { ++snapshots; };
    hooks.help = [this](std::string_view topic) { help.emplace_back(topic); };
    auto w = std::make_unique<LabelPropertiesWindow>(header, hooks);
    w->show();
    return w;
  }
  template <typename T>
  static T* find(QWidget& w, platform::ControlName name) {
    // EXPECT is used because ASSERT works only in functions that return void. A missing control is
    // therefore reported with its name, and null is still returned to the caller.
    T* control = platform::findControl<T>(w, name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Selecting first makes the keys replace the old text. Real key events pass through the box's
  // input filter, which setText would bypass, so this is the way to test what a box accepts. An
  // empty text sends no key and leaves the old one in place.
  static void type(QWidget& w, platform::ControlName box, const QString& text) {
    QLineEdit* edit = find<QLineEdit>(w, box);
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  document::DesignHeader header;
  int snapshots = 0;
  std::vector<std::string> help;
  platform::ScriptedDialogs dialogs;
  // Declared after `dialogs`, which it refers to, so that it is destroyed first.
  platform::DialogsScope scope{dialogs};
};

}  // namespace

TEST_F(LabelPropertiesTest, ShowsTheHeader) {
  auto w = open();
  EXPECT_EQ(find<QLineEdit>(*w, names::作品名称编辑框)->text(), u("货架标签"));
  EXPECT_EQ(find<QPlainTextEdit>(*w, names::作品说明编辑框)->toPlainText(), u("two\nlines"));
  EXPECT_EQ(find<QLineEdit>(*w, names::作者编辑框)->text(), u("Li"));
  EXPECT_EQ(find<QLineEdit>(*w, names::邮编编辑框)->text(), u("100080"));
  EXPECT_EQ(find<QLineEdit>(*w, names::主页编辑框)->text(), u("example.org"));
  // Both password boxes are filled from the header, which lets a user confirm other changes
  // without typing the password again.
  EXPECT_EQ(find<QLineEdit>(*w, names::密码编辑框1)->text(), u("pw"));
  EXPECT_EQ(find<QLineEdit>(*w, names::密码编辑框2)->text(), u("pw"));
  EXPECT_EQ(find<QLineEdit>(*w, names::密码编辑框1)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(find<QLabel>(*w, names::创建时间标签)->text(), u("2024年3月5日"));
  EXPECT_EQ(find<QLabel>(*w, names::修改时间标签)->text(), u("2024年3月6日9时"));
  EXPECT_TRUE(find<QCheckBox>(*w, names::标签打开时提示)->isChecked());
  QTest::mouseClick(find<QPushButton>(*w, names::帮助), Qt::LeftButton);
  EXPECT_EQ(help, std::vector<std::string>{"/jqcz/1.htm"});
}

TEST_F(LabelPropertiesTest, ConfirmWritesTheFieldsWithOneUndoStep) {
  auto w = open();
  type(*w, names::作者编辑框, u("Wang "));
  // The letters are dropped key by key, so "12ab3" ends up as "123" in the header.
  type(*w, names::邮编编辑框, u("12ab3"));  // whole numbers only
  type(*w, names::电话编辑框, u("010-1"));
  // QTest::keyClicks turns each character into Latin-1, which an ideographic blank does not
  // survive, so this box is filled directly.
  find<QLineEdit>(*w, names::密码编辑框1)->setText(u("　new "));  // an ideographic blank first
  type(*w, names::密码编辑框2, u("new"));
  QCheckBox* tip = find<QCheckBox>(*w, names::标签打开时提示);
  // A check box reacts only on its indicator and its text, so the click goes to the left edge
  // rather than to the middle of a possibly wider widget.
  QTest::mouseClick(tip, Qt::LeftButton, {}, QPoint(6, tip->height() / 2));
  QTest::mouseClick(find<QPushButton>(*w, names::确认), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  // Five texts and the tick changed, yet one snapshot covers them all, so a single undo takes the
  // whole edit back.
  EXPECT_EQ(snapshots, 1);
  EXPECT_EQ(header.author, "Wang ");  // texts as typed
  EXPECT_EQ(header.postcode, "123");
  EXPECT_EQ(header.phone, "010-1");
  EXPECT_EQ(header.password, "new");  // the password without its end blanks
  EXPECT_EQ(header.showTipOnOpen, 0);
  EXPECT_EQ(header.buildStamp, 190312);
  // The window has no say over the file tag or the two times; confirming leaves even the modified
  // time alone.
  EXPECT_EQ(header.fileTag, "Quilbar");
  EXPECT_EQ(header.createdTime, gbk("2024年3月5日"));
  EXPECT_EQ(header.modifiedTime, gbk("2024年3月6日9时"));
}

TEST_F(LabelPropertiesTest, UnchangedConfirmStillRecordsAStep) {
  header.showTipOnOpen = 2;  // only exactly 1 shows the box ticked
  const document::DesignHeader before = header;
  auto w = open();
  EXPECT_FALSE(find<QCheckBox>(*w, names::标签打开时提示)->isChecked());
  // An unticked box is written as 0, so the 2 from the start does not survive even an untouched
  // window.
  w->confirm();
  EXPECT_EQ(snapshots, 1);
  EXPECT_EQ(header.showTipOnOpen, 0);
  // Confirming rewrites the tip flag and the build stamp by design. With these two put back, the
  // comparison proves that every other member came through the boxes unchanged.
  header.showTipOnOpen = before.showTipOnOpen;
  header.buildStamp = before.buildStamp;
  EXPECT_EQ(header, before);
}

TEST_F(LabelPropertiesTest, DifferentPasswordsAndCancelChangeNothing) {
  const document::DesignHeader before = header;
  auto w = open();
  type(*w, names::作者编辑框, u("Zhao"));
  type(*w, names::密码编辑框1, u("Secret"));
  // The two differ only in case, which is enough to refuse them.
  type(*w, names::密码编辑框2, u("secret"));
  w->confirm();
  ASSERT_EQ(dialogs.messageTexts().size(), 1u);
  EXPECT_EQ(dialogs.messageTexts()[0], u("重复输入的密码不相同！"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(find<QLineEdit>(*w, names::作者编辑框)->text(), u("Zhao"));
  // The author was edited too and has not reached the header: the passwords are compared before
  // the first member is written.
  EXPECT_EQ(header, before);
  QTest::mouseClick(find<QPushButton>(*w, names::取消), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  // A second window covers the close box, after 取消 in the first one. Neither way out records an
  // undo step.
  auto again = open();
  type(*again, names::作者编辑框, u("Zhao"));
  again->close();
  EXPECT_EQ(header, before);
  EXPECT_EQ(snapshots, 0);
}
