// What a user types reaches the label, its file and the page whole, for
// characters GBK cannot hold as well: a text typed into the property panel
// with a prefix and a suffix typed into 附加字符设置 ("¥", "€"), and the data
// of a QR Code in UTF-8 mode, saved under a name of Korean and Chinese
// characters, closed, opened again from the recent files of the 文件 menu
// and printed from the window: the model holds what was typed, the PDF's
// text layer reads it back and zxing-cpp reads the QR Code.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "barcode_ui/windows/affix_window_names.h"
#include "document/label_document.h"
#include "editor/panel/panel_names.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/pdf_pages.h"
#include "support/program_windows.h"
#include "support/source_window_script.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;
using platform::gbk;

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kTyped = "Größe ß 한국어 OK 😀 e\u0301";
constexpr const char* kPrefix = "¥";
constexpr const char* kSuffix = "€";
constexpr const char* kQrData = "條碼 Ελληνικά Привет ℃±×≒ 😀";

class TypedCharactersTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("190", "60")}; }

  void typeAndEnter(platform::ControlName box, const char* text) {
    typeKeysInto(window(), box, u(text));
    QTest::keyClick(window().findChild<QWidget*>(box.text()), Qt::Key_Return);
    QApplication::processEvents();
  }

  // 附加字符设置 opened by the page's switch and button, the two boxes typed.
  void typeAffixes(platform::ControlName onOff, platform::ControlName button) {
    clickNamed(window(), onOff);
    whenModalOpens(u("附加字符设置"), [](QWidget& affixes) {
      typeKeysInto(affixes, barcode_ui::affix_window::首部文字框, u(kPrefix));
      typeKeysInto(affixes, barcode_ui::affix_window::尾部文字框, u(kSuffix));
      clickButton(affixes, barcode_ui::affix_window::确认);
    });
    clickNamed(window(), button);
  }

  // The recent-file entry of the 文件 menu that names `file`.
  QAction* recentEntry(const fs::path& file) {
    const QString name = QString::fromStdString(file.stem().string());
    for (QAction* action : window().findChildren<QAction*>())
      if (action->isVisible() && action->text().contains(name)) return action;
    return nullptr;
  }
};

TEST_F(TypedCharactersTest, ReachTheFileAndThePageWhole) {
  chooseTool(10);
  drag(at(300, 300), at(4000, 900));
  ASSERT_EQ(objects(), 1);
  typeAndEnter(editor::panel::高级字内容框, kTyped);
  typeAffixes(editor::panel::高级文字_是否附加字符选择框, editor::panel::高级文字_是否附加字符按钮);
  EXPECT_EQ(object(1).text().text, gbk(kTyped));
  EXPECT_EQ(object(1).text().prefix, gbk(kPrefix));
  EXPECT_EQ(object(1).text().suffix, gbk(kSuffix));

  chooseTool(14);
  drag(at(500, 1800), at(3000, 4300));
  ASSERT_EQ(objects(), 2);
  clickNamed(window(), editor::panel::QR编码_UTF8);
  typeAndEnter(editor::panel::二维_条码数字编辑框, kQrData);
  EXPECT_EQ(object(2).code2d().data, gbk(kQrData));
  EXPECT_EQ(object(2).code2d().qr.utf8, 1);
  const std::vector<QString> before = dialogs().messageTexts();

  // Saved under a name outside GBK, closed, and opened again from the
  // recent files.
  const fs::path file = program->home() / "한국어 标签 😀.qbx";
  dialogs().answerFile(QString::fromStdString(file.string()));
  runMenu(window(), "另存为...");
  ASSERT_TRUE(fs::exists(file)) << messagesOf(dialogs());
  runMenu(window(), "关闭(&C)");
  ASSERT_EQ(doc().documentOpen, 0);
  QAction* recent = recentEntry(file);
  ASSERT_NE(recent, nullptr) << "no recent-file entry names the label";
  recent->trigger();
  QApplication::processEvents();
  ASSERT_EQ(doc().documentOpen, 1) << messagesOf(dialogs());
  EXPECT_EQ(dialogs().messageTexts(), before) << messagesOf(dialogs());
  EXPECT_EQ(platform::toNativePath(doc().currentFilePath), file);
  ASSERT_EQ(objects(), 2);
  EXPECT_EQ(object(1).text().text, gbk(kTyped));
  EXPECT_EQ(object(1).text().prefix, gbk(kPrefix));
  EXPECT_EQ(object(2).code2d().data, gbk(kQrData));

  const std::vector<fs::path> pdfs = printFromMenu(*program);
  ASSERT_EQ(pdfs.size(), 1u) << messagesOf(dialogs());
  // The PDF's name keeps the label's own.
  EXPECT_TRUE(pdfs[0].filename().string().starts_with(file.stem().string())) << pdfs[0];
  const std::string text = print::test::pageText(pdfs[0].string(), 1, print::test::TextOrder::Stream);
  // The page reads the letter and its mark composed, as it draws them.
  const std::string drawn = u((std::string(kPrefix) + kTyped + kSuffix).c_str())
                                .normalized(QString::NormalizationForm_C)
                                .toStdString();
  EXPECT_NE(text.find(drawn), std::string::npos) << text;
  const PrintedPage printed = readPrintedPage(pdfs[0]);
  if (printed.page.isNull()) GTEST_SKIP() << "pdftoppm is not installed";
  EXPECT_EQ(decodeAs(printedObject(printed, 0, 0, object(2)), "QRCode").text, kQrData);
}

}  // namespace
}  // namespace qb::apptest
