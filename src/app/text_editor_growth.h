#pragma once
// The in-place paragraph editor 文字编辑框 grows with its text: when the
// lines it holds (wrapped lines counted) need more height than it has, it
// becomes as high as they need and the paragraph's bottom edge follows.
// It never shrinks here, and no undo step is taken: committing the text
// takes it. Nothing grows while the canvas's handlers place or load it.
#include <QObject>
#include <optional>

namespace qb::app {

class DesignCanvas;
class MainWindow;

// The editor's new height in pixels for lines `lineHeight` pixels high,
// or nothing when they fit (or have no height).
std::optional<int> grownEditorHeight(int lineHeight, int lineCount, int height);

class TextEditorGrowth : public QObject {
 public:
  TextEditorGrowth(MainWindow& window, DesignCanvas& canvas);

  void handleTextEditorTextChanged();

 private:
  MainWindow& window_;
  DesignCanvas& canvas_;
};

}  // namespace qb::app
