#pragma once
// 文字编辑框 as a Qt multi-line edit box on the design canvas.
#include <QPointer>
#include <QTextEdit>

#include "editor/canvas/in_place_editor.h"

namespace qb::editor {

class TextEditorWidget : public InPlaceEditor {
 public:
  explicit TextEditorWidget(QTextEdit* edit) : edit_(edit) {}

  QString text() const override;
  void setText(const QString& text) override;
  bool isShown() const override;
  void showEditor() override;
  void hideEditor() override;
  void focusEditor() override;
  void moveCaretToEnd() override;
  QRect place() const override;
  void setPlace(const QRect& rect) override;
  EditorFont font() const override { return font_; }
  void setFont(const EditorFont& font) override;
  void setTextColour(std::int32_t rgb) override;
  void setAlignment(int alignment) override;

 private:
  QPointer<QTextEdit> edit_;
  EditorFont font_;
};

// A font of the designer at `points` on the 96-dpi reference screen.
QFont screenFont(const std::string& gbkFace, double points, bool bold = false, bool italic = false);

}  // namespace qb::editor
