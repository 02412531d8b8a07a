// The view controls around the design canvas: what a typed zoom, a text of
// the nudge-step box and a wheel turn mean, then the real main window: the
// scroll bars and the wheel move the view, Alt with the wheel zooms, the
// zoom box takes a typed zoom or refuses it, the nudge-step box sets the
// arrows' step and keeps it in the settings file, and scrolling commits the
// in-place editor's text with one undo step.
#include "app/canvas/view_controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

#include "app/canvas/design_canvas.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "app/settings/editor_settings.h"
#include "editor/properties/object_property_editor.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/open_label_fixture.h"

namespace app = qb::app;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(ViewControlRules, TypedZoomIsAPercentageOfAtLeastTen) {
  const struct {
    const char* typed;
    std::optional<float> zoom;
  } rows[] = {
      {"150%", 1.5f},        {"150", 1.5f},         {"１５０％", 1.5f},  {" 75", 0.75f},
      {"10", 0.1f},          {"100000", 1000.0f},   {"9", std::nullopt}, {"0", std::nullopt},
      {"-50", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(app::typedZoom(u(row.typed)), row.zoom) << row.typed;
  EXPECT_EQ(app::zoomText(1.5f), u("150%"));
  EXPECT_EQ(app::zoomText(0.125f), u("13%"));  // halves away from zero
}

TEST(ViewControlRules, NudgeStepTextIsMillimetres) {
  const struct {
    const char* text;
    float step;
  } rows[] = {
      {"2.5 mm", 250}, {"2.50 mm", 250}, {"mm1.5", 150}, {"1.5MM", 150},   {"-1", -100},
      {"", 0},         {"１ mm", 100},   {"1　5", 1500}, {"0.125", 12.5f},
  };
  for (const auto& row : rows) EXPECT_FLOAT_EQ(app::nudgeStepOfText(u(row.text)), row.step) << row.text;
}

TEST(ViewControlRules, WheelZoomsWithAltAloneAndOtherwiseScrollsOneStep) {
  const struct {
    int distance, keys;
    int zoom, delta;
  } rows[] = {
      {120, 4, 1, 0},     {-120, 4, -1, 0},   {0, 4, -1, 0},      {-120, 0, 0, 2000}, {0, 0, 0, 2000},
      {120, 0, 0, -2000}, {960, 0, 0, -2000}, {120, 1, 0, -2000}, {120, 2, 0, -2000}, {120, 5, 0, -2000},
  };
  for (const auto& row : rows) {
    const app::WheelStep s = app::wheelStep(row.distance, row.keys);
    EXPECT_EQ(s.zoom, row.zoom) << row.distance << " " << row.keys;
    EXPECT_EQ(s.barDelta, row.delta) << row.distance << " " << row.keys;
  }
}

class ViewControlsTest : public qb::apptest::OpenLabelTest {
 protected:
  QScrollBar* bar(bool vertical) {
    return window->control<QScrollBar>(vertical ? qb::app::main_window::纵向滚动条1
                                                : qb::app::main_window::横向滚动条1);
  }
  QComboBox* zoomBox() { return window->control<QComboBox>(qb::app::main_window::缩放组合框); }
  qb::render::MmPoint origin() { return window->designCanvas().view().canvasOrigin(); }
  void wheel(int distance, Qt::KeyboardModifiers keys = {}) {
    const QPointF p(200, 200);
    QWheelEvent e(p, canvas()->mapToGlobal(p), QPoint(), QPoint(0, distance), Qt::NoButton, keys,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas(), &e);
  }
  void typeZoom(const char* text) {
    zoomBox()->lineEdit()->selectAll();
    QTest::keyClicks(zoomBox()->lineEdit(), u(text));
    QTest::keyClick(zoomBox()->lineEdit(), Qt::Key_Return);
  }
};

TEST_F(ViewControlsTest, ScrollBarsMoveTheViewInStepsOfAHundred) {
  QScrollBar* h = bar(false);
  EXPECT_EQ(h->minimum(), 1);
  EXPECT_EQ(h->maximum(), 32767);
  EXPECT_EQ(h->singleStep(), 100);
  EXPECT_EQ(h->pageStep(), 100);
  EXPECT_FALSE(h->hasTracking());
  const qb::render::MmPoint before = origin();
  const QImage shown = window->canvas()->image();
  h->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QApplication::processEvents();
  EXPECT_LT(origin().x, before.x);  // the label moves left
  EXPECT_FLOAT_EQ(origin().y, before.y);
  EXPECT_NE(window->canvas()->image(), shown);
  bar(true)->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_GT(origin().y, before.y);
}

TEST_F(ViewControlsTest, WheelScrollsTwoThousandAndAltWithTheWheelZooms) {
  QScrollBar* v = bar(true);
  const int start = v->value();
  const qb::render::MmPoint before = origin();
  wheel(-120);
  EXPECT_EQ(v->value(), start + 2000);
  EXPECT_LT(origin().y, before.y);
  wheel(240, Qt::ControlModifier);  // one step whatever the turn; Ctrl scrolls too
  EXPECT_EQ(v->value(), start);
  EXPECT_FLOAT_EQ(origin().y, before.y);
  // The bottom end moves the bar but not the view; the next step up moves both.
  v->setValue(32000);
  const qb::render::MmPoint low = origin();
  wheel(-120);
  EXPECT_EQ(v->value(), 32767);
  EXPECT_FLOAT_EQ(origin().y, low.y);
  wheel(120);
  EXPECT_EQ(v->value(), 30767);
  EXPECT_GT(origin().y, low.y);
  // Alt alone zooms by a quarter.
  wheel(120, Qt::AltModifier);
  EXPECT_FLOAT_EQ(doc().zoomFactor, 1.25f);
  wheel(-120, Qt::AltModifier);
  EXPECT_FLOAT_EQ(doc().zoomFactor, 1.0f);
}

TEST_F(ViewControlsTest, ZoomBoxTakesATypedZoomOrRefusesIt) {
  window->designCanvas().view().setZoom(0.5f);
  typeZoom("150");
  EXPECT_FLOAT_EQ(doc().zoomFactor, 1.5f);
  EXPECT_EQ(zoomBox()->currentText(), u("150"));  // kept as typed
  EXPECT_TRUE(canvas()->hasFocus());
  saveCanvas("zoomed_view");
  typeZoom("150%");  // the same zoom: only the box is written anew
  EXPECT_EQ(zoomBox()->currentText(), u("150%"));
  for (const char* refused : {"9", "0", "-50", "abc"}) {
    dialogs.answerMessage(qb::platform::MessageAnswer::Ok);
    const size_t shown = dialogs.messages().size();
    typeZoom(refused);
    ASSERT_EQ(dialogs.messages().size(), shown + 1) << refused;
    EXPECT_EQ(dialogs.messages().back().text, u("无效显示比例，请重新输入！"));
    EXPECT_EQ(dialogs.messages().back().title, u("Quilbar:"));
    EXPECT_FLOAT_EQ(doc().zoomFactor, 1.5f) << refused;
    EXPECT_EQ(zoomBox()->currentText(), u("150%")) << refused;
  }
  typeZoom("10");
  EXPECT_FLOAT_EQ(doc().zoomFactor, 0.1f);
  EXPECT_EQ(zoomBox()->count(), 11);  // nothing typed became an item
}

TEST_F(ViewControlsTest, ChoosingAZoomItemSetsItsZoom) {
  QComboBox* box = zoomBox();
  box->setCurrentIndex(4);
  emit box->activated(4);  // "200%"
  EXPECT_FLOAT_EQ(doc().zoomFactor, 2.0f);
  box->setCurrentIndex(8);
  emit box->activated(8);  // "400%" carries no value
  EXPECT_FLOAT_EQ(doc().zoomFactor, 4.0f);
  EXPECT_TRUE(canvas()->hasFocus());
}

TEST_F(ViewControlsTest, NudgeStepBoxSetsTheArrowStepAndKeepsIt) {
  auto* box = window->control<QLineEdit>(qb::app::main_window::微调框);
  box->setFocus();
  box->setText(u("2.5 mm"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FLOAT_EQ(app::editorSettings().nudgeStep, 250);
  EXPECT_EQ(qb::platform::settingsFile().readString("Move_mm", "Default", "100"), "250");
  EXPECT_EQ(box->text(), u("2.50 mm"));
  ASSERT_TRUE(canvas()->hasFocus());
  doc().currentObject = 1;
  QTest::keyClick(canvas(), Qt::Key_Right);
  EXPECT_FLOAT_EQ(doc().objectList[0].object.points[0].x, 1250);
  // Leaving the box stores what it holds, 0 and below included.
  box->setFocus();
  box->setText(u("-1"));
  canvas()->setFocus();
  EXPECT_FLOAT_EQ(app::editorSettings().nudgeStep, -100);
  EXPECT_EQ(box->text(), u("-1.00 mm"));
  EXPECT_EQ(qb::platform::settingsFile().readString("Move_mm", "Default", "100"), "-100");
}

TEST_F(ViewControlsTest, ScrollingCommitsTheInPlaceEditorsTextWithOneUndoStep) {
  auto* editor = window->control<QTextEdit>(qb::app::main_window::文字编辑框);
  doc().currentObject = 3;
  qb::app::programDesigner().properties().loadTextEditor();
  editor->show();
  editor->setPlainText(QString());
  const int before = snapshots();
  bar(false)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_TRUE(editor->isVisible());  // an empty editor stays
  EXPECT_EQ(snapshots(), before);
  editor->setPlainText(u("新文字"));
  bar(false)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(doc().objectList[2].object.paragraph().text, qb::platform::gbk("新文字"));
  EXPECT_EQ(snapshots(), before + 1);
}

}  // namespace
