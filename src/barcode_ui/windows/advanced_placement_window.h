#pragma once
// The window "条码高级设置": the bar/space correction and the width lock with
// its area width and alignment of the current linear barcode. Nothing is
// stored before OK.
#include <QDialog>
#include <functional>

class QButtonGroup;
class QLineEdit;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::barcode_ui {

class AdvancedPlacementWindow : public QDialog {
 public:
  // `help` shows the window's help topic.
  AdvancedPlacementWindow(editor::CanvasEditor& editor, std::function<void()> help,
                          QWidget* parent = nullptr);

 private:
  void buildCorrection();
  void buildLock();
  void load();
  void chooseCorrection(int option);
  void step(QLineEdit* box, int direction);
  void confirm();

  editor::CanvasEditor& editor_;
  std::function<void()> help_;
  QButtonGroup* correction_ = nullptr;
  QButtonGroup* lock_ = nullptr;
  QButtonGroup* alignment_ = nullptr;
  QLineEdit* bar_ = nullptr;
  QLineEdit* space_ = nullptr;
  QLineEdit* area_ = nullptr;
  QString shownArea_;
  int limit_ = 0;
};

// Mil高级设置按钮: the window modally, for the current barcode or none.
void openAdvancedPlacementWindow(editor::CanvasEditor& editor, QWidget* owner, std::function<void()> help);

}  // namespace qb::barcode_ui
