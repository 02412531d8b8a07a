#pragma once
// 文字编辑框, the in-place paragraph editor, as the editing operations see
// it: a multi-line edit box laid over a paragraph on the design canvas.
#include <QRect>
#include <QString>
#include <cstdint>
#include <string>

namespace qb::editor {

struct EditorFont {
  std::string face;  // GBK
  int size = 0;      // points, already multiplied by the zoom
  bool bold = false, italic = false, underline = false, strikeOut = false;
};

class InPlaceEditor {
 public:
  virtual ~InPlaceEditor() = default;
  virtual QString text() const = 0;
  virtual void setText(const QString& text) = 0;
  virtual bool isShown() const = 0;
  virtual void showEditor() = 0;
  virtual void hideEditor() {}
  virtual void focusEditor() = 0;
  virtual void moveCaretToEnd() = 0;
  virtual QRect place() const = 0;
  virtual void setPlace(const QRect& rect) = 0;
  virtual EditorFont font() const = 0;
  virtual void setFont(const EditorFont& font) = 0;
  virtual void setTextColour(std::int32_t rgb) = 0;
  virtual void setAlignment(int alignment) = 0;  // 0 left, 1 centre, 2 right
};

}  // namespace qb::editor
