// The panel pages' binding tables in the started program: for every row of
// every table, a value the user puts into the row's control reaches the
// record member the row names, and comes back into the control when the
// page shows the object again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <span>

#include "app/shell/main_window.h"
#include "editor/geometry/shape_points.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/paragraph_bindings.h"
#include "editor/panel/shape_bindings.h"
#include "editor/properties/page_bindings.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace {

using qb::document::LabelObject;
using qb::document::ObjectType;
using qb::editor::Binding;
using qb::editor::BoundControl;

class PanelBindingsTest : public qb::apptest::StartedProgramTest {
 public:
  // Puts a value into the row's control as a user does and returns it as
  // the row reads it: a number typed and Enter, a check box clicked, the
  // next item of a combo picked, a colour chosen in the colour dialog.
  template <class Record>
  double putValue(const Binding<Record>& row) {
    QWidget* control = window().control<QWidget>(row.control);
    EXPECT_NE(control, nullptr);
    if (!control) return 0;
    switch (row.kind) {
      case BoundControl::Number: {
        // A whole number where the box shows no decimals.
        const double typed = row.decimals == 0 ? 3 : 2.5;
        qb::apptest::typeKeysInto(window(), row.control, QString::number(typed));
        QTest::keyClick(control, Qt::Key_Return);
        return typed;
      }
      case BoundControl::Check: {
        const bool was = static_cast<QCheckBox*>(control)->isChecked();
        qb::apptest::clickNamed(window(), row.control);
        return was ? 0 : 1;
      }
      case BoundControl::ComboIndex:
      case BoundControl::ComboItem: {
        auto* combo = static_cast<QComboBox*>(control);
        const int next = (combo->currentIndex() + 1) % combo->count();
        qb::apptest::pickItem(combo, combo->itemText(next));
        return next;
      }
      case BoundControl::Colour:
        dialogs().answerColour(0x00C0FF);
        QTest::mouseClick(control, Qt::LeftButton);
        return 0x00C0FF;
    }
    return 0;
  }

  // What the row's control shows, read from the widget itself.
  template <class Record>
  double shownValue(const Binding<Record>& row) {
    QWidget* control = window().control<QWidget>(row.control);
    switch (row.kind) {
      case BoundControl::Number:
        return qb::editor::numberOf(static_cast<QLineEdit*>(control)->text());
      case BoundControl::Check:
        return static_cast<QCheckBox*>(control)->isChecked() ? 1 : 0;
      case BoundControl::ComboIndex:
      case BoundControl::ComboItem:
        return static_cast<QComboBox*>(control)->currentIndex();
      case BoundControl::Colour:
        return static_cast<qb::editor::ColourWell*>(control)->colour();
    }
    return 0;
  }

  // The label page, then the object again, clicked where it is drawn (the
  // middle of its box, on a line and inside a shape, or the middle of the
  // middle segment of the line a curve is drawn as, away from its joints,
  // where a pixel's rounding can fall beyond both segments): the page is
  // filled anew.
  void showAgain(int index) {
    press(at(9000, 6000));
    release(at(9000, 6000));
    ASSERT_EQ(doc().currentObject, 0);
    const LabelObject& o = object(index);
    QPoint on = at((o.points[0].x + o.points[1].x) / 2, (o.points[0].y + o.points[1].y) / 2);
    if (o.objectType == ObjectType::Curve) {
      const auto drawn = qb::editor::smoothCurve(o.curve->points, o.curve->roughness);
      const auto& a = drawn[drawn.size() / 2 - 1];
      const auto& b = drawn[drawn.size() / 2];
      on = at((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    moveTo(on);
    press(on);
    release(on);
    ASSERT_EQ(doc().currentObject, index);
  }

  // Every row of a page's table in turn, on the object `index`, whose
  // record the page shows is `recordOf` it.
  template <class Record>
  void walk(std::span<const Binding<Record>> rows, int index, const Record& (*recordOf)(const LabelObject&)) {
    for (const Binding<Record>& row : rows) {
      SCOPED_TRACE(row.member);
      const int before = snapshots();
      const double value = putValue(row);
      EXPECT_DOUBLE_EQ(row.read(recordOf(object(index))), value) << "the member holds what was put in";
      EXPECT_EQ(snapshots(), before + 1) << "one undo step";
      showAgain(index);
      EXPECT_DOUBLE_EQ(shownValue(row), value) << "the box shows the member again";
    }
  }

  // The object drawn with `type`'s tool as a user draws it: a drag, or the
  // clicks of a polygon's vertices and the right button that closes it, or
  // a curve's press, release and right-button end; a paragraph's text is
  // typed into the editor its drag opens, and a click beside it commits it
  // and selects it again.
  int draw(ObjectType type) {
    chooseTool(qb::render::drawTool(type));
    const QPoint a = at(500, 500), b = at(3000, 500), c = at(1500, 1500);
    if (type == ObjectType::Polygon) {
      for (QPoint p : {a, b, c}) {
        moveTo(p);
        press(p);
        release(p);
      }
      QTest::mouseRelease(canvas(), Qt::RightButton, {}, c);
    } else if (type == ObjectType::Curve) {
      moveTo(a);
      press(a);
      moveTo(b, {}, Qt::LeftButton);
      release(b);
      moveTo(c);
      QTest::mouseRelease(canvas(), Qt::RightButton, {}, c);
    } else {
      drag(a, at(3000, 1500));
    }
    QApplication::processEvents();
    if (type == ObjectType::Paragraph) {
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
      showAgain(objects());
    }
    return objects();
  }
};

TEST_F(PanelBindingsTest, EveryRowOfTheTextPageGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(qb::document::ObjectType::Text));
  drag(at(500, 500), at(3000, 1200));
  const int text = objects();
  ASSERT_EQ(doc().currentObject, text);
  walk<qb::document::TextSettings>(
      qb::editor::textPageBindings(), text, [](const LabelObject& o) -> const auto& { return *o.text; });
}

namespace d = qb::document;
namespace e = qb::editor;

// A page of an object drawn on the canvas: the tool that draws the object
// and the walk over the page's table. Each page starts the program anew, so that every row's step
// is seen in the undo list.
struct ObjectPage {
  const char* name;
  ObjectType tool;
  void (*walk)(PanelBindingsTest& test, int index);
};

const ObjectPage kObjectPages[] = {
    {"line", ObjectType::Line,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::LineStyle>(
           e::linePageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.line; });
     }},
    {"ellipse", ObjectType::Circle,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::ShapeStyle>(
           e::ellipsePageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.circle; });
     }},
    {"diamond", ObjectType::Diamond,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::ShapeStyle>(
           e::diamondPageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.diamond; });
     }},
    {"polygon", ObjectType::Polygon,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::PolygonShape>(
           e::polygonPageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.polygon; });
     }},
    {"rectangle", ObjectType::Rectangle,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::RectangleStyle>(
           e::rectanglePageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.rectangle; });
     }},
    {"curve", ObjectType::Curve,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::CurveShape>(
           e::curvePageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.curve; });
     }},
    {"paragraph", ObjectType::Paragraph,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::ParagraphSettings>(
           e::paragraphPageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.paragraph; });
     }},
    {"gradient", ObjectType::FilledRectangle,
     [](PanelBindingsTest& t, int i) {
       t.walk<d::GradientFill>(
           e::gradientPageBindings(), i, [](const LabelObject& o) -> const auto& { return *o.gradient; });
     }},
};

class ObjectPageBindingsTest : public PanelBindingsTest, public ::testing::WithParamInterface<ObjectPage> {};

TEST_P(ObjectPageBindingsTest, EveryRowGoesInAndComesBack) {
  const int index = draw(GetParam().tool);
  ASSERT_EQ(doc().currentObject, index);
  GetParam().walk(*this, index);
}

INSTANTIATE_TEST_SUITE_P(Pages, ObjectPageBindingsTest, ::testing::ValuesIn(kObjectPages),
                         [](const ::testing::TestParamInfo<ObjectPage>& page) { return page.param.name; });

}  // namespace
