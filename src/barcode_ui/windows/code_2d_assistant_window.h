#pragma once
// 二维码辅助输入: the modal content assistant of a two-dimensional code. It
// composes the code's data as plain text (with control symbols inserted at
// the caret) or, for a QR Code, as a business card, a short message, a web
// address or bookmark, an e-mail or a Wi-Fi login, and reads a stored text back into the
// boxes of the layout it was composed in.
#include <QDialog>
#include <memory>

class QLabel;
class QTabWidget;
class QTextEdit;
class QComboBox;

namespace qb::editor {
class CanvasEditor;
class WidgetControls;
}  // namespace qb::editor

namespace qb::barcode_ui {

class Code2DAssistantWindow : public QDialog {
 public:
  explicit Code2DAssistantWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);
  ~Code2DAssistantWindow() override;

 private:
  void build();
  QWidget* buildTextPage();
  QWidget* buildCardPage();
  QWidget* buildSmsPage();
  QWidget* buildWebPage();
  QWidget* buildMailPage();
  QWidget* buildWifiPage();
  void insertToken();
  void confirm();
  // Why the pages other than 文本 are grey for a code other than QR Code.
  void explainGreyPages();

  editor::CanvasEditor& editor_;
  std::unique_ptr<editor::WidgetControls> controls_;
  QTabWidget* pages_ = nullptr;
  QTabWidget* webPages_ = nullptr;
  QTextEdit* text_ = nullptr;
  QComboBox* symbols_ = nullptr;
  QLabel* note_ = nullptr;
  bool structured_ = false;
};

// Opens the assistant for the current two-dimensional code; nothing without one.
void openCode2DAssistantWindow(editor::CanvasEditor& editor, QWidget* parent = nullptr);

}  // namespace qb::barcode_ui
