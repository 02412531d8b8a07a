// Object names made afresh on the started program: lines drawn with the
// mouse, one deleted, the rest renumbered in list order, the object combo
// showing the new names; and a reference box's size shown in the size boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/main_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "support/started_program.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

using ObjectRenumberingTest = qb::apptest::StartedProgramTest;

TEST_F(ObjectRenumberingTest, DrawnLinesAreNumberedAgainAfterADeletion) {
  for (int row = 0; row < 3; ++row) {
    chooseTool(qb::document::typeCode(qb::document::ObjectType::Line));
    drag(at(500, 500 + row * 500), at(2500, 500 + row * 500));
  }
  ASSERT_EQ(objects(), 3);
  qb::editor::CanvasEditor& editor = qb::app::programDesigner().editor();
  doc().currentObject = 1;
  ASSERT_EQ(editor.deleteSelection(), 1);
  ASSERT_EQ(objects(), 2);
  EXPECT_EQ(doc().objectList[0].name, qb::platform::gbk("＼直线2"));

  editor.renumberObjectNames();
  EXPECT_EQ(doc().objectList[0].name, qb::platform::gbk("＼直线1"));
  EXPECT_EQ(doc().objectList[1].name, qb::platform::gbk("＼直线2"));
  auto* combo = qb::platform::findControl<QComboBox>(window(), qb::app::main_window::图层组合框);
  ASSERT_NE(combo, nullptr);
  EXPECT_GE(combo->findText(u("＼直线1")), 0);
  EXPECT_GE(combo->findText(u("＼直线2")), 0);
  EXPECT_LT(combo->findText(u("＼直线3")), 0);
}

TEST_F(ObjectRenumberingTest, AReferenceBoxShowsItsSizeAsATextWould) {
  const double zoom = doc().zoomFactor > 0 ? doc().zoomFactor : 1.0;
  qb::app::programDesigner().editor().setReferenceRectangle(0, 0, float(2000 * zoom), float(1250 * zoom));
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(window(), qb::editor::main_window::属性_总宽框)->text(),
            u("20.00"));
  EXPECT_EQ(qb::platform::findControl<QLineEdit>(window(), qb::editor::main_window::属性_总高框)->text(),
            u("12.50"));
}

}  // namespace
