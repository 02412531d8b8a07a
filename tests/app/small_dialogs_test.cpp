/*
 * Exercises small dialog helpers through what a user or caller would see: the input box, the alias
 * of the current layer, combo selection by text and the file test. The window cases build a real
 * InputBoxWindow and look its controls up by name; the alias case fills a designer's document by
 * hand and reads its object list back. Object numbers there count from 1, so number 1 is
 * objectList[0] and 0 means no current object.
 */
#include "app/common/small_dialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QValidator>
#include <fstream>

#include "app/common/small_dialogs_names.h"
#include "app/frame/designer.h"
#include "document/content_modes.h"
#include "document/label_document.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/app_fixture.h"

namespace app = qb::app;
namespace doc = qb::document;
using qb::platform::gbk;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The kind must be set before the records are asked for, since recordIf yields a record just for
// the object's own kind; contentMode has no effect on an entry that is neither text nor barcode.
doc::LayerEntry entry(doc::ObjectType type, const char* name, std::int32_t contentMode = 0) {
  doc::LayerEntry e;
  e.name = gbk(name);
  e.object.setKind(type);
  if (auto* text = e.object.recordIf<doc::ObjectType::Text>()) text->contentMode = contentMode;
  if (auto* code = e.object.recordIf<doc::ObjectType::Barcode>()) code->contentMode = contentMode;
  return e;
}

// The index counts from 1 and the stored name is kept beside it, so the two can disagree:
// referenceTo(2, "x") points at the second object under another name.
doc::CombinedElement referenceTo(std::int32_t index, const char* stored) {
  doc::CombinedElement element;
  element.kind = std::int32_t(doc::CombinedElementKind::ObjectValue);
  element.objectIndex = index;
  element.objectName = gbk(stored);
  return element;
}

}  // namespace

class SmallDialogsTest : public qb::apptest::FrameTest {};

TEST_F(SmallDialogsTest, InputBoxWithoutPromptShrinks) {
  // Three spaces count as no prompt, so the label hides and the window takes its short layout. The
  // empty title falls back to a default caption.
  app::InputBoxWindow blank({u("   "), u(""), u("abc"), qb::platform::InputMode::Password});
  EXPECT_TRUE(qb::platform::findControl<QLabel>(blank, qb::app::input_box_window::说明标签)->isHidden());
  EXPECT_EQ(blank.height(), 132);
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(blank, qb::app::input_box_window::编辑框1)->y(), 19);
  EXPECT_EQ(qb::platform::findControl<QPushButton>(blank, qb::app::input_box_window::确认)->y(), 55);
  EXPECT_EQ(blank.windowTitle(), u("请输入："));
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(blank, qb::app::input_box_window::编辑框1)->echoMode(),
            QLineEdit::Password);
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(blank, qb::app::input_box_window::编辑框1)->cursorPosition(),
            3);
  app::InputBoxWindow prompted({u("数量:"), u("标题"), u(""), qb::platform::InputMode::Text});
  EXPECT_FALSE(qb::platform::findControl<QLabel>(prompted, qb::app::input_box_window::说明标签)->isHidden());
  EXPECT_EQ(prompted.windowTitle(), u("标题"));
}

TEST_F(SmallDialogsTest, NumberInputTakesAPointUnderAnyLocale) {
  const QLocale saved;
  // German writes 12,75 and groups thousands as 1.200, so a validator that followed the default
  // locale could accept the texts expected to fail here. The default has to change before the
  // boxes are built.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  struct Case {
    qb::platform::InputMode mode;
    const char* text;
    bool acceptable;
  };
  const Case cases[] = {
      {qb::platform::InputMode::DecimalNumber, "12.75", true},
      {qb::platform::InputMode::DecimalNumber, "12,75", false},
      {qb::platform::InputMode::WholeNumber, "1200", true},
      {qb::platform::InputMode::WholeNumber, "1.200", false},
  };
  for (const Case& c : cases) {
    app::InputBoxWindow box({u("数量:"), u("标题"), u(""), c.mode});
    const QValidator* validator =
        qb::platform::findControl<QLineEdit>(box, qb::app::input_box_window::编辑框1)->validator();
    ASSERT_NE(validator, nullptr) << c.text;
    QString text = u(c.text);
    int at = 0;
    // An Intermediate result counts as refused too. validate takes text and position by reference
    // and may change them, hence the local copies.
    EXPECT_EQ(validator->validate(text, at) == QValidator::Acceptable, c.acceptable) << c.text;
  }
  QLocale::setDefault(saved);
}

TEST_F(SmallDialogsTest, AliasAndCombinedReferences) {
  app::Designer designer;
  doc::LabelDocument& document = designer.document();
  document.objectList.push_back(entry(doc::ObjectType::Text, "文字1"));
  doc::LayerEntry combinedText =
      entry(doc::ObjectType::Text, "文字2", std::int32_t(doc::TextContentMode::Combined));
  combinedText.object.text().combinedElements = {referenceTo(1, "文字1"), referenceTo(2, "x")};
  document.objectList.push_back(combinedText);
  // Holds the same reference as the text before it but stays in content mode 0, so a new alias has
  // to leave it alone.
  doc::LayerEntry plainText = entry(doc::ObjectType::Text, "文字3");
  plainText.object.text().combinedElements = {referenceTo(1, "文字1")};
  document.objectList.push_back(plainText);
  document.currentObject = 1;

  // Object 1 gets the alias, and the combined text's reference to it becomes name(alias).
  EXPECT_TRUE(app::applyLayerAlias(designer, gbk("品名")));
  EXPECT_EQ(document.objectList[0].object.alias, gbk("品名"));
  EXPECT_EQ(document.objectList[1].object.text().combinedElements[0].objectName, gbk("文字1(品名)"));
  EXPECT_EQ(document.objectList[1].object.text().combinedElements[1].objectName, gbk("x"));
  EXPECT_EQ(document.objectList[2].object.text().combinedElements[0].objectName, gbk("文字1"));
  // The name itself leaves the alias; an empty text clears it.
  EXPECT_TRUE(app::applyLayerAlias(designer, gbk("文字1")));
  EXPECT_EQ(document.objectList[0].object.alias, gbk("品名"));
  EXPECT_TRUE(app::applyLayerAlias(designer, ""));
  EXPECT_EQ(document.objectList[1].object.text().combinedElements[0].objectName, gbk("文字1"));
  document.currentObject = 0;
  EXPECT_FALSE(app::applyLayerAlias(designer, "x"));
}

TEST_F(SmallDialogsTest, ComboSelectionAndFileExists) {
  QComboBox combo;
  combo.addItems({u("甲"), u("乙"), u("乙")});
  combo.setCurrentIndex(0);
  app::selectComboItemByText(&combo, u("丙"));
  EXPECT_EQ(combo.currentIndex(), 0);
  // The text stands at 1 and 2, and the first match wins.
  app::selectComboItemByText(&combo, u("乙"));
  EXPECT_EQ(combo.currentIndex(), 1);
  auto folder = qb::platform::programFolderPath();
  // A folder that exists is still not a file.
  EXPECT_FALSE(app::fileExists(folder.string()));
  std::ofstream(folder / "a.txt") << "x";
  EXPECT_TRUE(app::fileExists((folder / "a.txt").string()));
  EXPECT_FALSE(app::fileExists((folder / "b.txt").string()));
}
