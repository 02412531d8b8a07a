#pragma once
// The window "条码字符辅助输入": the data of the current linear barcode
// typed under the rules of a symbology chosen in the window, with the check
// character computed as the user types, the check method, the EAN/UPC
// add-on digits, and for GS1-128 with several identifiers six rows of AIs.
// OK checks the input, hands it to the linear page and lets the page apply
// the symbology and the data to the barcode.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "barcode/symbology.h"
#include "editor/panel/panel_widgets.h"

class QComboBox;
class QLineEdit;

namespace qb::document {
struct LayerEntry;
}

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class Gs1RowControls;

struct Gs1Row;

inline constexpr int kGs1RowCount = 6;

class BarcodeInputWindow : public QDialog {
 public:
  explicit BarcodeInputWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  void build();
  void buildGs1Rows();
  void load();
  void setUpForType();
  void updateLiveCheckDigit();
  void selfCheckClicked();
  void commit();
  bool commitGs1Rows(document::LayerEntry* entry);
  // The prefix and suffix of the barcode as OK will leave them.
  std::string affixed(const std::string& typed, bool typeChanging) const;

  editor::CanvasEditor& editor_;
  editor::WidgetControls own_;
  barcode::Symbology charInputType_{};
  QComboBox* types_ = nullptr;
  Gs1RowControls* gs1Rows_ = nullptr;
};

// 辅助输入按钮 and the double click on a linear barcode: the window modally.
void openBarcodeInputWindow(editor::CanvasEditor& editor, QWidget* owner);

}  // namespace qb::barcode_ui
