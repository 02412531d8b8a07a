// 打印设置's 确定 is one action: in the started designer, on a label made
// by 新建 with two barcodes drawn with the mouse, it is one undo step — the
// settings it stored and what the driver check that follows does to each
// barcode together — and none when nothing changed, so that the first 撤消
// takes it back whole.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

#include "app/print_windows/print_settings_window_names.h"
#include "document/label_document.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace names = app::print_settings_window;
constexpr int kBarcodeTool = render::drawTool(document::ObjectType::Barcode);

QString u(const char* s) { return QString::fromUtf8(s); }

class PrintSettingsUndoTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "60")}; }

  void drawBarcodes() {
    for (int row = 0; row < 2; ++row) {
      chooseTool(kBarcodeTool);
      drag(at(1000, 1000 + 2500 * row), at(5000, 3000 + 2500 * row));
    }
    ASSERT_EQ(objects(), 2);
  }
  // 打印设置 from the 打印 menu, `change` done in it, then 确定.
  void settingsWith(const std::function<void(QDialog&)>& change) {
    ASSERT_TRUE(answerModalWindow(
        "打印设置", [this] { window().menuAction(u("打印设置(&U)"))->trigger(); },
        [&change](QDialog& w) {
          change(w);
          clickInWindow(w, names::确认);
        }));
  }
};

TEST_F(PrintSettingsUndoTest, OkIsOneStepAndTheFirstUndoTakesItBack) {
  drawBarcodes();
  const document::LabelSettings drawn = doc().labelSettings;
  const std::vector<document::LayerEntry> objectsDrawn = doc().objectList;
  struct Case {
    const char* what;
    std::function<void(QDialog&)> change;
    int steps;
  };
  const Case cases[] = {
      {"nothing changed", [](QDialog&) {}, 0},
      {"the label count",
       [](QDialog& w) { retypeBox(platform::findControl<QLineEdit>(w, names::标签数量编辑框), u("12")); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = snapshots();
    settingsWith(c.change);
    EXPECT_EQ(snapshots(), before + c.steps);
    if (c.steps == 0) continue;
    EXPECT_NE(doc().labelSettings, drawn);
    runMenu(window(), "撤消(&U)");
    EXPECT_EQ(doc().labelSettings, drawn) << "the first 撤消 takes the whole OK back";
    EXPECT_EQ(doc().objectList, objectsDrawn);
  }
}

}  // namespace
}  // namespace qb::apptest
