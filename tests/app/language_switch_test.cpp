// 工具 → 语言设置 while the program runs, from the designer the program
// starts: 繁体中文 drops the Chinese size names from the size combos (the
// lists of that language end at 72) and 简体中文 gives them back in their
// place, and a text's size chosen by its name shows by that name again;
// 字体 reads 字型, never 字元 ("character").
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QToolBar>

#include "app/frame/main_window_names.h"
#include "app/language/translation.h"
#include "document/label_document.h"
#include "document/object_names.h"
#include "editor/panel/panel_names.h"
#include "platform/text.h"
#include "support/started_designer.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr qb::platform::ControlName kSizeCombos[] = {
    qb::editor::panel::段落字号组合框, qb::editor::panel::条码字号组合框,
    qb::editor::panel::高级文字字号组合框, qb::editor::panel::二维码字号组合框,
    qb::app::main_window::全局字号组合框};

class LanguageSwitchTest : public qb::apptest::StartedDesignerTest {
 protected:
  void TearDown() override {
    chooseLanguage("简体中文");
    StartedDesignerTest::TearDown();
  }
  void chooseLanguage(const char* entry) {
    if (QAction* a = window().menuAction(u(entry))) a->trigger();
    QApplication::processEvents();
  }
  QStringList items(qb::platform::ControlName combo) {
    QStringList texts;
    auto* c = window().control<QComboBox>(combo);
    for (int i = 0; c && i < c->count(); ++i) texts << c->itemText(i);
    return texts;
  }
};

TEST_F(LanguageSwitchTest, SizeNamesLeaveAndComeBackInTheirPlace) {
  std::map<qb::platform::ControlName, QStringList> stored;
  for (qb::platform::ControlName combo : kSizeCombos) {
    stored[combo] = items(combo);
    ASSERT_EQ(stored[combo].last(), u("七号")) << combo;
  }
  // A text drawn with the mouse, its size chosen by name.
  chooseTool(10);
  drag(at(500, 500), at(3000, 1200));
  auto* size = window().control<QComboBox>(qb::editor::panel::高级文字字号组合框);
  const int named = size->findText(u("小二"));
  ASSERT_GE(named, 0);
  size->setCurrentIndex(named);
  emit size->activated(named);
  QApplication::processEvents();
  EXPECT_EQ(last().text().font.size, 18);
  EXPECT_EQ(size->currentText(), u("小二"));

  chooseLanguage("繁体中文");
  for (qb::platform::ControlName combo : kSizeCombos) EXPECT_EQ(items(combo).last(), u("72")) << combo;
  // The text keeps its size, and the combo shows it as the list now has it.
  EXPECT_EQ(last().text().font.size, 18);
  EXPECT_EQ(size->currentText(), u("18"));
  // The captions say 字型 for 字体.
  bool fontCaption = false;
  for (QLabel* label : window().findChildren<QLabel*>()) fontCaption |= label->text() == u("字型");
  EXPECT_TRUE(fontCaption);

  chooseLanguage("简体中文");
  for (qb::platform::ControlName combo : kSizeCombos) EXPECT_EQ(items(combo), stored[combo]) << combo;
  EXPECT_EQ(size->currentText(), u("小二"));
  EXPECT_EQ(last().text().font.size, 18);
}

// Without an object the combos keep the value they showed (the toolbar's
// 小四 reads 12), not whatever item moved into the place of a name.
TEST_F(LanguageSwitchTest, SizeCombosKeepTheirValueWithoutAnObject) {
  std::map<qb::platform::ControlName, QVariant> shown;
  for (qb::platform::ControlName combo : kSizeCombos)
    shown[combo] = window().control<QComboBox>(combo)->currentData();
  ASSERT_EQ(window().control<QComboBox>(qb::app::main_window::全局字号组合框)->currentText(), u("小四"));
  chooseLanguage("繁体中文");
  for (qb::platform::ControlName combo : kSizeCombos)
    EXPECT_EQ(window().control<QComboBox>(combo)->currentData(), shown[combo]) << combo;
  EXPECT_EQ(window().control<QComboBox>(qb::app::main_window::全局字号组合框)->currentText(), u("12"));
}

}  // namespace

// 繁体中文 converts by phrases: the menus of the started designer read 標籤
// (not 標簽), 複製 and 再製 (not 復制 and 再制), 標籤走紙, and a message the
// program shows is converted the same way.
TEST_F(LanguageSwitchTest, TraditionalChineseConvertsWholeWords) {
  chooseLanguage("繁体中文");
  QStringList captions;
  for (QAction* a : window().findChildren<QAction*>()) captions << a->text();
  const QString all = captions.join(u("|"));
  for (const char* word : {"標籤", "複製", "再製"}) EXPECT_TRUE(all.contains(u(word))) << word;
  for (const char* wrong : {"標簽", "復制", "再制"}) EXPECT_FALSE(all.contains(u(wrong))) << wrong;
  EXPECT_EQ(qb::app::translateText(u("标签走纸")), u("標籤走紙"));
  EXPECT_EQ(qb::app::translateText(u("当前标签已经被修改，请问是否保存？")),
            u("當前標籤已經被修改，請問是否儲存？"));
}

// Captions the barcode page writes for the chosen symbology read in the
// interface's language too: an EAN-13 drawn in 繁体中文 shows 靜區符號.
TEST_F(LanguageSwitchTest, TheBarcodePagesOwnCaptionsAreTraditional) {
  chooseLanguage("繁体中文");
  chooseTool(static_cast<int>(qb::document::ObjectType::Barcode));
  drag(at(500, 500), at(4000, 2500));
  auto* quiet = window().control<QAbstractButton>(qb::editor::panel::条码静区标记选择框);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(quiet->text(), u("靜區符號 >"));
}

namespace {

QString spokenName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

// A caption as a screen reader says it: no mnemonic, no ending colon.
QString spoken(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("\\(&.\\)"))).remove('&');
  caption = caption.trimmed();
  while (caption.endsWith(':') || caption.endsWith(QChar(0xFF1A))) caption.chop(1);
  return caption.trimmed();
}

struct ToolName {
  qb::platform::ControlName action;
  const char* simplified;
  const char* traditional;
};

// Tools whose captions also name buttons of the property panel (the shape
// pages' 圆形, 矩形, 菱形) and their neighbours on the strip.
const ToolName kToolNames[] = {
    {qb::app::main_window::画图工具_一维条码, "一维条码", "一維條碼"},
    {qb::app::main_window::画图工具_曲线, "曲线", "曲線"},
    {qb::app::main_window::画图工具_圆形, "圆形", "圓形"},
    {qb::app::main_window::画图工具_矩形, "矩形", "矩形"},
    {qb::app::main_window::画图工具_菱形, "菱形", "菱形"},
    {qb::app::main_window::画图工具_多边形, "多边形", "多邊形"},
    {qb::app::main_window::画图工具_数据源, "数据源", "資料源"},
};

}  // namespace

// Every drawing tool reads its own caption to a screen reader, never
// joined to its neighbour's ("圆形 曲线"), in both Chinese interfaces.
TEST_F(LanguageSwitchTest, EachDrawingToolReadsItsOwnCaption) {
  const auto toolButton = [this](const ToolName& t) -> QWidget* {
    auto* action = window().findChild<QAction*>(t.action.text());
    if (!action) return nullptr;
    for (QToolBar* bar : window().findChildren<QToolBar*>())
      if (QWidget* button = bar->widgetForAction(action)) return button;
    return nullptr;
  };
  for (const ToolName& t : kToolNames) {
    QWidget* button = toolButton(t);
    ASSERT_NE(button, nullptr) << t.action;
    EXPECT_EQ(spokenName(button), u(t.simplified)) << t.action;
  }
  chooseLanguage("繁体中文");
  for (const ToolName& t : kToolNames) EXPECT_EQ(spokenName(toolButton(t)), u(t.traditional)) << t.action;
}

// A name set from a caption follows the caption into 繁体中文 and back: the
// barcode page's 資料庫 radio is 資料庫 to a screen reader, and every button
// named for its caption still reads what it shows.
TEST_F(LanguageSwitchTest, AccessibleNamesFollowTheCaptions) {
  chooseTool(static_cast<int>(qb::document::ObjectType::Barcode));
  drag(at(500, 500), at(4000, 2500));
  auto* database = window().control<QAbstractButton>(qb::editor::panel::条码_数据库单选框);
  ASSERT_NE(database, nullptr);
  ASSERT_EQ(spokenName(database), u("数据库"));
  std::vector<QAbstractButton*> namedByCaption;
  for (QAbstractButton* b : window().findChildren<QAbstractButton*>())
    if (!b->accessibleName().isEmpty() && !spoken(b->text()).isEmpty() &&
        b->accessibleName() == spoken(b->text()))
      namedByCaption.push_back(b);
  ASSERT_GT(namedByCaption.size(), 10u);

  chooseLanguage("繁体中文");
  EXPECT_EQ(database->text(), u("資料庫"));
  EXPECT_EQ(spokenName(database), u("資料庫"));
  for (QAbstractButton* b : namedByCaption)
    EXPECT_EQ(b->accessibleName(), spoken(b->text())) << b->objectName().toStdString();

  chooseLanguage("简体中文");
  EXPECT_EQ(spokenName(database), u("数据库"));
  for (QAbstractButton* b : namedByCaption)
    EXPECT_EQ(b->accessibleName(), spoken(b->text())) << b->objectName().toStdString();
}

// The object list shows each object's name as it is stored, whatever the
// language (条码1 stays 条码1 in 繁体中文); only the label page's line is
// the program's own and is translated. Choosing an object then shows its line.
TEST_F(LanguageSwitchTest, ObjectListShowsNamesAsStored) {
  using qb::document::ObjectType;
  for (ObjectType kind : {ObjectType::Barcode, ObjectType::Code2D, ObjectType::Line, ObjectType::Text}) {
    chooseTool(static_cast<int>(kind));
    const double left = 300 + 2500 * (objects() % 2), top = 300 + 1500 * (objects() / 2);
    drag(at(left, top), at(left + 2000, top + 1000));
  }
  ASSERT_EQ(objects(), 4);
  QStringList stored;
  for (auto e = doc().objectList.rbegin(); e != doc().objectList.rend(); ++e)
    stored << qb::platform::toQString(qb::document::objectDisplayName(*e));
  ASSERT_TRUE(stored.join('|').contains(u("条码")));
  auto* combo = window().control<QComboBox>(qb::app::main_window::图层组合框);
  ASSERT_NE(combo, nullptr);

  for (const char* language : {"繁体中文", "简体中文", "繁体中文"}) {
    chooseLanguage(language);
    QStringList lines;
    for (int i = 0; i < combo->count(); ++i) lines << combo->itemText(i);
    ASSERT_EQ(lines.size(), stored.size() + 1) << language;
    EXPECT_EQ(lines.mid(0, stored.size()), stored) << language;
    const bool traditional = std::string_view(language) == "繁体中文";
    EXPECT_EQ(lines.last(), u(traditional ? "----------標籤頁面----------" : "----------标签页面----------"))
        << language;
    clickToSelect(1);
    EXPECT_EQ(combo->currentText(), stored.last()) << language;
  }
}
