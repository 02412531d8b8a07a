#pragma once
// The in-place paragraph editor 文字编辑框 grows with its text: when the
// lines it holds (wrapped lines counted) need more height than it has, it
// becomes as high as they need and the paragraph's bottom edge follows.
// It never shrinks here, and no undo step is taken: committing the text
// takes it. Nothing grows while the canvas's handlers place or load it.
// When a release on the canvas gives it the focus back, the caret goes to
// the end of the text, or to its start when the text is taller than the
// editor (so that its first lines are the ones in view).
#include <QObject>
#include <optional>

namespace qb::app {

class DesignCanvas;
class CanvasHost;

// The editor's new height in pixels for lines `lineHeight` pixels high,
// or nothing when they fit (or have no height).
std::optional<int> grownEditorHeight(int lineHeight, int lineCount, int height);

// The focus back to the visible editor after a release on the canvas, the
// caret placed by that rule; nothing without a current object or text.
void focusTextEditorAfterRelease(CanvasHost& window, DesignCanvas& canvas);

class TextEditorGrowth : public QObject {
 public:
  TextEditorGrowth(CanvasHost& window, DesignCanvas& canvas);

  void handleTextEditorTextChanged();

 private:
  CanvasHost& window_;
  DesignCanvas& canvas_;
};

}  // namespace qb::app
