#include "support/linear_panel_test.h"

#include "barcode_ui/linear/linear_panel_events.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"

namespace qb::barcodeuitest {

void LinearPanelTest::SetUp() {
  PanelLogicTest::SetUp();
  events.addRoute(barcode_ui::linearPanelRoute(editor));
  selectBarcode();
}

int LinearPanelTest::selectBarcode() {
  index = select(8);
  views = editortest::RecordingViews{};
  return index;
}

document::LayerEntry& LinearPanelTest::entry() { return doc.objectList[size_t(index - 1)]; }

void LinearPanelTest::chooseType(int code) {
  const int item = editor::findItemByValue(panel, qb::editor::panel::条码类型组合框, code);
  ASSERT_GE(item, 0) << code;
  panel.setCurrentIndex(qb::editor::panel::条码类型组合框, item);
  events.itemSelected(qb::editor::panel::条码类型组合框);
}

void LinearPanelTest::commit(const char* utf8) {
  panel.setText(qb::editor::panel::条码数字编辑框, QString::fromUtf8(utf8));
  events.enterKey(qb::editor::panel::条码数字编辑框);
}

}  // namespace qb::barcodeuitest
