#pragma once
// The window 设置接口变量: the user marks which paragraphs, pictures,
// barcodes, texts and two-dimensional codes are filled from outside; OK
// stores the marks and takes one undo snapshot.
#include <QDialog>
#include <functional>
#include <vector>

#include "document/label_document.h"

class QListWidget;
class QLineEdit;

namespace qb::editor {

class CanvasEditor;

class InterfaceVariablesWindow : public QDialog {
 public:
  explicit InterfaceVariablesWindow(CanvasEditor& editor, QWidget* parent = nullptr);
  void setHelp(std::function<void()> help) { help_ = std::move(help); }

 private:
  void fill();
  void showContent();
  void confirm();

  CanvasEditor& editor_;
  QListWidget* list_ = nullptr;
  QLineEdit* content_ = nullptr;
  std::function<void()> help_;
};

// The objects the window lists: their 1-based indices in array order.
std::vector<int> markableObjects(const document::LabelDocument& document);

void openInterfaceVariablesWindow(CanvasEditor& editor, QWidget* parent, std::function<void()> help = {});

}  // namespace qb::editor
