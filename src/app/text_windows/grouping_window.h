#pragma once
// 字符分段设置: the modal window that edits the separator and the rule of
// the current object's character grouping.
#include <QDialog>

class QLineEdit;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::app {

class GroupingWindow : public QDialog {
 public:
  explicit GroupingWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

 private:
  editor::CanvasEditor& editor_;
  QLineEdit* separator_ = nullptr;
  QLineEdit* rule_ = nullptr;
};

void openGroupingWindow(editor::CanvasEditor& editor);

}  // namespace qb::app
