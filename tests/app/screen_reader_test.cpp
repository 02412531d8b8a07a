// What a screen reader hears of the designer the program starts: radio
// buttons are radio buttons, and a box without a caption of its own is
// named by the label or check box beside it, or its tooltip, never by its
// internal control name (which stays its objectName).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <map>
#include <string>
#include <vector>

#include "app/frame/command_registry.h"
#include "app/frame/main_window_names.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"
#include "support/started_designer.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QAccessibleInterface* accessible(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }

class ScreenReaderTest : public qb::apptest::StartedDesignerTest {};

TEST_F(ScreenReaderTest, RadioButtonsAreRadioButtonsWithTheirState) {
  const QList<QRadioButton*> radios = window().findChildren<QRadioButton*>();
  ASSERT_FALSE(radios.isEmpty());
  for (QRadioButton* radio : radios) {
    QAccessibleInterface* a = accessible(radio);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::RadioButton) << radio->objectName().toStdString();
    EXPECT_EQ(bool(a->state().checked), radio->isChecked()) << radio->objectName().toStdString();
    EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << radio->objectName().toStdString();
  }
  // The label page's outline radios: 矩形 is ticked for a new label; the
  // reader's press ticks another.
  auto* round = qb::platform::findControl<QRadioButton>(window(), qb::editor::panel::标签圆形单选框);
  ASSERT_NE(round, nullptr);
  ASSERT_NE(accessible(round)->actionInterface(), nullptr);
  accessible(round)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
  EXPECT_TRUE(round->isChecked());
  EXPECT_TRUE(accessible(round)->state().checked);
}

// The radios of a group box (打印 asks for the pages first) read their own
// captions, not the group's title that Qt lends a control without a name.
TEST_F(ScreenReaderTest, RadiosInAGroupReadTheirOwnCaptions) {
  QStringList names;
  qb::apptest::whenModalWindowOpens([&](QWidget* modal) {
    for (QRadioButton* radio : modal->findChildren<QRadioButton*>())
      names << accessible(radio)->text(QAccessible::Name);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  ASSERT_TRUE(qb::app::commands().run(qb::app::Command::printCommand));
  EXPECT_EQ(names, QStringList({u("全部"), u("当前页"), u("页码范围")}));
}

TEST_F(ScreenReaderTest, BoxesAreNamedByWhatStandsBesideThem) {
  const struct {
    qb::platform::ControlName control;
    const char* name;
  } cases[] = {
      {qb::app::main_window::微调框, "微调距离"},  // tooltips where nothing stands beside
      {qb::editor::main_window::属性_总宽框, "宽度"}, {qb::editor::main_window::属性_总高框, "高度"},
      {qb::editor::main_window::状左边框, "X坐标"},   {qb::editor::main_window::状顶边框, "Y坐标"},
      {qb::editor::panel::标签圆角角度, "圆角大小"},  // the label left of its spinner box
      {qb::editor::panel::条码阈值框, "阈值"},        // the check box that switches it on
      {qb::editor::panel::高级字内容框, "内容"},      {qb::app::main_window::数据源树型框, "数据源"},
      {qb::app::main_window::缩略图列表框, "图片"},
  };
  for (const auto& c : cases) {
    QWidget* w = qb::platform::findControl<QWidget>(window(), c.control);
    ASSERT_NE(w, nullptr) << c.control;
    EXPECT_EQ(accessible(w)->text(QAccessible::Name), u(c.name)) << c.control;
    EXPECT_EQ(w->objectName(), c.control.text());
  }
}

// The controls a user can operate whose name a screen reader would say is
// blank or the internal control name (unless that is also its caption).
std::vector<std::string> blankOrInternalNames(QWidget& root) {
  std::vector<std::string> found;
  for (QWidget* w : root.findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(u("qt_")) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
    if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) &&
        !qobject_cast<QTextEdit*>(w))
      continue;
    const QString said = accessible(w)->text(QAccessible::Name).trimmed();
    auto* button = qobject_cast<QAbstractButton*>(w);
    const bool caption = button && QString(button->text()).remove(u("&")).startsWith(name);
    if (said.isEmpty() || (said == name && !caption))
      found.push_back(name.toStdString() + " reads \"" + said.toStdString() + "\"");
    // The box typed into of an editable list is read on its own.
    if (auto* list = qobject_cast<QComboBox*>(w);
        list && list->lineEdit() && accessible(list->lineEdit())->text(QAccessible::Name).trimmed().isEmpty())
      found.push_back(name.toStdString() + "'s typing box reads blank");
  }
  return found;
}

// The main window and the print settings as the program opens them: no
// control (nor the typing box of an editable list) reads blank or by its
// internal name.
TEST_F(ScreenReaderTest, NoControlReadsBlankOrItsInternalName) {
  EXPECT_EQ(blankOrInternalNames(window()), std::vector<std::string>{});
  std::vector<std::string> settings;
  qb::apptest::whenModalWindowOpens([&](QWidget* w) {
    settings = blankOrInternalNames(*w);
    if (auto* cancel = qb::apptest::buttonCaptioned(w, u("取消"))) cancel->click();
  });
  qb::app::commands().run(qb::app::Command::onPrintSettingsMenu);
  EXPECT_EQ(settings, std::vector<std::string>{});
}

// Every editable object of the accessible tree under `root` that a screen
// reader would read without a name, by the path of its parents' names.
void unnamedEditables(QAccessibleInterface* node, const QString& path, std::vector<std::string>& found) {
  if (!node || node->state().invisible) return;
  const QString name = node->text(QAccessible::Name).trimmed();
  const bool editable = node->state().editable || node->role() == QAccessible::EditableText;
  QObject* object = node->object();
  const QString here =
      path + u("/") +
      (name.isEmpty()
           ? (object ? object->objectName() + u("(") + object->metaObject()->className() + u(")") : u("?"))
           : name);
  if (editable && name.isEmpty() && !node->state().readOnly) found.push_back(here.toStdString());
  for (int i = 0; i < node->childCount(); ++i) unnamedEditables(node->child(i), here, found);
}

// The side panel's text page as a drawn text shows it: no box to type into
// reads without a name.
TEST_F(ScreenReaderTest, TheTextPagesBoxesAllHaveNames) {
  chooseTool(10);
  drag(at(500, 500), at(3000, 1200));
  ASSERT_EQ(objects(), 1);
  std::vector<std::string> found;
  unnamedEditables(accessible(&window()), u(""), found);
  EXPECT_EQ(found, std::vector<std::string>{});
}

}  // namespace

namespace {

// The buttons of `root` that a screen reader cannot tell apart: two that
// read the same, or one that reads only what it does (增加, 设置, +).
std::vector<std::string> buttonsReadAlike(QWidget& root) {
  std::map<QString, int> readings;
  std::vector<QString> names;
  for (QAbstractButton* b : root.findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || !b->isVisibleTo(&root)) continue;
    QString name = accessible(b)->text(QAccessible::Name);
    name.remove(QRegularExpression(u("\\(&?[A-Za-z]\\)|&"))).remove(u(":")).remove(u("...")).remove(u("…"));
    name = name.trimmed();
    if (name.isEmpty()) continue;
    ++readings[name];
    names.push_back(name);
  }
  std::vector<std::string> found;
  for (const auto& [name, count] : readings)
    if (count > 1 || name == u("增加") || name == u("减少") || name == u("设置") || name == u("+") ||
        name == u("-"))
      found.push_back(name.toStdString() + " x" + std::to_string(count));
  return found;
}

}  // namespace

// 打印设置 as the 打印 menu opens it, and the main window with a text drawn:
// its step buttons name their box, its 设置 buttons their option.
TEST_F(ScreenReaderTest, StepAndSettingsButtonsSayWhatTheyBelongTo) {
  std::vector<std::string> settings;
  qb::apptest::whenModalWindowOpens([&](QWidget* w) {
    settings = buttonsReadAlike(*w);
    if (auto* cancel = qb::apptest::buttonCaptioned(w, u("取消"))) cancel->click();
  });
  qb::app::commands().run(qb::app::Command::onPrintSettingsMenu);
  EXPECT_EQ(settings, std::vector<std::string>{});
  chooseTool(10);
  drag(at(500, 500), at(3000, 1200));
  std::vector<std::string> steps;
  for (QAbstractButton* b : window().findChildren<QAbstractButton*>())
    if (b->isVisibleTo(&window())) {
      const QString name = accessible(b)->text(QAccessible::Name).trimmed();
      if (name == u("+") || name == u("-") || name == u("增加") || name == u("减少"))
        steps.push_back(b->objectName().toStdString());
    }
  EXPECT_EQ(steps, std::vector<std::string>{});
}
