// The panel pages' binding tables in the started program: for every row of
// every table, a value the user puts into the row's control reaches the
// record member the row names, and comes back into the control when the
// page shows the object again.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "app/shell/main_window.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/page_bindings.h"
#include "render/canvas/editing_state.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace {

using qb::editor::BoundControl;
using qb::editor::TextBinding;

QString u(const char* s) { return QString::fromUtf8(s); }

class PanelBindingsTest : public qb::apptest::StartedProgramTest {
 protected:
  // Puts a value into the row's control as a user does and returns it as
  // the row reads it: a number typed and Enter, a check box clicked, the
  // next item of a combo picked, a colour chosen in the colour dialog.
  double putValue(const TextBinding& row) {
    QWidget* control = window().control<QWidget>(row.control);
    EXPECT_NE(control, nullptr);
    if (!control) return 0;
    switch (row.kind) {
      case BoundControl::Number:
        qb::apptest::typeKeysInto(window(), row.control, u("2.5"));
        QTest::keyClick(control, Qt::Key_Return);
        return 2.5;
      case BoundControl::Check: {
        const bool was = static_cast<QCheckBox*>(control)->isChecked();
        qb::apptest::clickNamed(window(), row.control);
        return was ? 0 : 1;
      }
      case BoundControl::ComboIndex: {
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
  double shownValue(const TextBinding& row) {
    QWidget* control = window().control<QWidget>(row.control);
    switch (row.kind) {
      case BoundControl::Number:
        return qb::editor::numberOf(static_cast<QLineEdit*>(control)->text());
      case BoundControl::Check:
        return static_cast<QCheckBox*>(control)->isChecked() ? 1 : 0;
      case BoundControl::ComboIndex:
        return static_cast<QComboBox*>(control)->currentIndex();
      case BoundControl::Colour:
        return static_cast<qb::editor::ColourWell*>(control)->colour();
    }
    return 0;
  }

  // The label page, then the object again: the page is filled anew.
  void showAgain(int index) {
    press(at(9000, 6000));
    release(at(9000, 6000));
    ASSERT_EQ(doc().currentObject, 0);
    clickToSelect(index);
  }
};

TEST_F(PanelBindingsTest, EveryRowOfTheTextPageGoesInAndComesBack) {
  chooseTool(qb::render::drawTool(qb::document::ObjectType::Text));
  drag(at(500, 500), at(3000, 1200));
  const int text = objects();
  ASSERT_EQ(doc().currentObject, text);
  for (const TextBinding& row : qb::editor::textPageBindings()) {
    SCOPED_TRACE(row.member);
    const int before = snapshots();
    const double value = putValue(row);
    EXPECT_DOUBLE_EQ(row.read(*object(text).text), value) << "the member holds what was put in";
    EXPECT_EQ(snapshots(), before + 1) << "one undo step";
    showAgain(text);
    EXPECT_DOUBLE_EQ(shownValue(row), value) << "the box shows the member again";
  }
}

}  // namespace
