#pragma once
// The linear page's logic tests: the headless panel with the page's route,
// the fixture's EAN-13 made current, and a way to choose a symbology as the
// user does.
#include "support/panel_test_base.h"

namespace qb::barcodeuitest {

class LinearPanelTest : public editortest::PanelLogicTest {
 protected:
  void SetUp() override;

  // The fixture barcode made current with its page filled; its index.
  int selectBarcode();
  document::LayerEntry& entry();
  document::BarcodeSettings& barcode() { return entry().object.barcode(); }
  document::LabelObject& object() { return entry().object; }
  // Picks the symbology's item in 条码类型组合框 and raises the list's event.
  void chooseType(int code);
  // Types into the data box and presses Enter.
  void commit(const char* utf8);
  QString text(qb::platform::ControlName control) const { return panel.text(control); }

  int index = 0;
};

}  // namespace qb::barcodeuitest
