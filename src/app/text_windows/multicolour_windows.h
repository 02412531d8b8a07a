#pragma once
// The twin multicolour windows: 多彩文字设置 (多彩字符设置 for a linear
// barcode), which edits the colours, their order and the character range of
// a text's or barcode's multicolour drawing, and 多彩二维码设置, which
// edits the colours, their order and the pattern style of a
// two-dimensional code's.
#include <QDialog>
#include <QLabel>
#include <optional>

#include "editor/colour/multicolour_boxes.h"

class QLineEdit;
class QRadioButton;

namespace qb::editor {
class CanvasEditor;
}

namespace qb::app {

// One colour box: it shows its colour (none shows empty) and reports a left
// press.
class ColourBox : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;
  void setColour(std::int32_t rgb);
  std::int32_t colour() const { return colour_; }

 signals:
  void pressed();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::int32_t colour_ = 0;
};

enum class MultiColourKind { Text, Code };

class MultiColourWindow : public QDialog {
 public:
  MultiColourWindow(editor::CanvasEditor& editor, MultiColourKind kind, QWidget* parent = nullptr);

 private:
  void build();
  void buildColours(QWidget* container, int top);
  void buildTextStyle();
  void buildCodeStyle();
  QWidget* buildOrders(QWidget* parent, const QRect& place);
  void buildButtons(int top);
  void load();
  void showBoxes(const editor::ColourBoxes& boxes);
  editor::ColourBoxes boxes() const;
  // The count as typed, or nothing after the warning.
  std::optional<int> count();
  void countChanged();
  void randomColours();
  void chooseBoxColour(int box);
  int order() const;
  void confirm();

  editor::CanvasEditor& editor_;
  MultiColourKind kind_;
  QLineEdit* count_ = nullptr;
  ColourBox* boxes_[editor::kColourBoxes] = {};
  QWidget* colourContainer_ = nullptr;
  QRadioButton* allCharacters_ = nullptr;
  QRadioButton* someCharacters_ = nullptr;
  QLineEdit* range_ = nullptr;
  QRadioButton* styles_[8] = {};
  QRadioButton* orders_[3] = {};
};

void openMultiColourTextWindow(editor::CanvasEditor& editor);
void openMultiColourCodeWindow(editor::CanvasEditor& editor);

}  // namespace qb::app
