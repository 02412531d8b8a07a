// The designer on a 1024 x 768 screen, as the program starts it: every
// control of the toolbars can be reached without an overflow menu, and the
// boxes show their whole text.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

#include "app/frame/main_window_names.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/named_controls.h"
#include "support/started_designer.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class NarrowWindowTest : public qb::apptest::StartedDesignerTest {
 protected:
  void SetUp() override {
    StartedDesignerTest::SetUp();
    resizeWindow(QSize(1024, 768));
  }
  // The control's place in the client area of the window.
  QRect inClient(QWidget* w) { return QRect(w->mapTo(window().client(), QPoint(0, 0)), w->size()); }
  bool reachable(QWidget* w) {
    return w && w->isVisibleTo(&window()) && window().client()->rect().contains(inClient(w));
  }
  QWidget* styleButton(const char* caption) {
    auto* styles = qb::platform::findControl<QToolBar>(window(), qb::editor::main_window::全局字型工具条);
    for (QAction* a : styles->actions())
      if (a->text() == u(caption)) return styles->widgetForAction(a);
    return nullptr;
  }
};

constexpr const char* kStyles[] = {"加粗", "斜体", "下划线", "删除线"};

TEST_F(NarrowWindowTest, FontToolbarIsReachableAndWorksOnANewText) {
  for (qb::platform::ControlName bar :
       {qb::app::main_window::对齐工具条组件, qb::app::main_window::字体工具条组件}) {
    // Qt's overflow button of a toolbar whose controls do not fit.
    auto* more = window().control<QToolBar>(bar)->findChild<QToolButton*>("qt_toolbar_ext_button");
    EXPECT_TRUE(!more || !more->isVisibleTo(&window())) << bar;
  }
  auto* face = window().control<QComboBox>(qb::app::main_window::全局字体组合框);
  auto* size = window().control<QComboBox>(qb::app::main_window::全局字号组合框);
  EXPECT_TRUE(reachable(face));
  EXPECT_TRUE(reachable(size));
  for (const char* style : kStyles) EXPECT_TRUE(reachable(styleButton(style))) << style;
  // Below both toolbar rows, the canvas is not covered by the second one.
  EXPECT_GE(inClient(window().canvas()).top(), inClient(face).bottom());

  chooseTool(10);
  drag(at(500, 500), at(3000, 1200));
  ASSERT_EQ(objects(), 1);
  ASSERT_EQ(last().objectType(), qb::document::ObjectType::Text);
  EXPECT_TRUE(face->isEnabled());
  EXPECT_TRUE(size->isEnabled());
  for (const char* style : kStyles) EXPECT_TRUE(styleButton(style)->isEnabled()) << style;
  const int before = snapshots();
  QTest::mouseClick(styleButton("加粗"), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(last().text().font.bold, 1);
  EXPECT_EQ(snapshots(), before + 1);
}

TEST_F(NarrowWindowTest, EveryToolbarButtonIsNamed) {
  for (qb::platform::ControlName bar :
       {qb::app::main_window::标准工具条组件, qb::app::main_window::对齐工具条组件})
    for (QAction* a : window().control<QToolBar>(bar)->actions()) {
      if (a->isSeparator() || qobject_cast<QWidgetAction*>(a)) continue;
      EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
      QWidget* button = window().control<QToolBar>(bar)->widgetForAction(a);
      ASSERT_NE(button, nullptr) << a->objectName().toStdString();
      EXPECT_FALSE(button->accessibleName().isEmpty() && a->text().isEmpty())
          << a->objectName().toStdString();
    }
}

// A box shows its whole text: the step box its "1.00 mm" of the start and
// a step typed there, the size boxes a label 100 mm wide.
TEST_F(NarrowWindowTest, PanelBoxesShowTheirWholeText) {
  auto* step = window().control<QLineEdit>(qb::app::main_window::微调框);
  ASSERT_NE(step, nullptr);
  const auto fits = [](QLineEdit* box) {
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int room = box->width() - 2 * frame - 4 - box->textMargins().left() - box->textMargins().right();
    return box->fontMetrics().horizontalAdvance(box->text()) <= room;
  };
  EXPECT_EQ(step->text(), u("1.00 mm"));
  EXPECT_TRUE(fits(step)) << step->width();
  step->setFocus();
  step->selectAll();
  QTest::keyClicks(step, u("2.5"));
  QTest::keyClick(step, Qt::Key_Return);
  EXPECT_EQ(step->text(), u("2.50 mm"));
  EXPECT_TRUE(fits(step)) << step->width();
  for (qb::platform::ControlName name :
       {qb::app::main_window::属性_总宽框, qb::app::main_window::属性_总高框}) {
    auto* box = qb::platform::findControl<QLineEdit>(window(), name);
    ASSERT_NE(box, nullptr) << name;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, u("100"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), u("100.00")) << name;
    EXPECT_TRUE(fits(box)) << name << " " << box->width();
  }
}

// The panel's sub-page strips (数据库 | 打印时输入 | 流水条码 and the
// others) show every caption whole in the panel's width: no page is
// reached through scroll arrows past a fragment of another's caption. The
// six symbologies of the 2D page need twice the width: they keep arrows.
TEST_F(NarrowWindowTest, PanelPageStripsShowEveryCaption) {
  auto* pages = window().control<QTabWidget>(qb::app::main_window::选择夹2);
  ASSERT_NE(pages, nullptr);
  int strips = 0;
  for (QTabWidget* tabs : pages->findChildren<QTabWidget*>()) {
    if (tabs == pages || tabs->objectName() == qb::editor::panel::二维_高级选择夹1.text()) continue;
    ++strips;
    QTabBar* bar = tabs->tabBar();
    QStringList captions;
    for (int i = 0; i < bar->count(); ++i) captions << bar->tabText(i);
    EXPECT_LE(bar->sizeHint().width(), tabs->width()) << captions.join('|').toStdString();
  }
  EXPECT_GE(strips, 4);
}

// The radio buttons and check boxes of the property pages show their whole
// caption in the place the page gives them.
TEST_F(NarrowWindowTest, PanelCaptionsAreWhole) {
  auto* pages = window().control<QTabWidget>(qb::app::main_window::选择夹2);
  ASSERT_NE(pages, nullptr);
  std::vector<QAbstractButton*> buttons;
  for (auto* b : pages->findChildren<QRadioButton*>()) buttons.push_back(b);
  for (auto* b : pages->findChildren<QCheckBox*>()) buttons.push_back(b);
  ASSERT_FALSE(buttons.empty());
  for (QAbstractButton* b : buttons) {
    // The mark, the space after it and the caption.
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    QStyle* style = b->style();
    const int needed =
        style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr,
                           b) +
        style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                           nullptr, b) +
        b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
    EXPECT_LE(needed, b->width()) << b->objectName().toStdString() << " " << b->text().toStdString();
  }
}

}  // namespace
