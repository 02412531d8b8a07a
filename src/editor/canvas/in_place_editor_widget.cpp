/*
 * Drives a Qt text edit as the canvas's paragraph editor and translates between the two sides: CR
 * LF against LF line breaks, logical units against widget pixels, points against pixel sizes. The
 * box is held through a QPointer, so once Qt has destroyed it the setters leave the screen alone
 * and text, place and visibility read as empty or hidden. The font is kept here as well and stays
 * readable without the box.
 */
#include "editor/canvas/in_place_editor_widget.h"

#include <cmath>

#include "editor/dialogs/colour_dialog.h"
#include "platform/gdi/fonts/font_aliases.h"
#include "render/canvas/canvas_units.h"

namespace qb::editor {

QFont screenFont(const std::string& gbkFace, double points, bool bold, bool italic) {
  // The fallback of the interface language's script ahead of Qt's own, as
  // the canvas draws the text.
  QFont font;
  font.setFamilies(platform::gdi::familiesFor(gbkFace));
  // A point is 1/72 inch, so 12 points give 16 pixels. The floor of 1 keeps tiny sizes valid,
  // since Qt rejects a pixel size of 0 or less.
  font.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QString TextEditorWidget::text() const {
  // The paragraph keeps CR LF line breaks.
  return edit_ ? edit_->toPlainText().replace('\n', "\r\n") : QString();
}

void TextEditorWidget::setText(const QString& text) {
  if (!edit_) return;
  QString plain = text;
  plain.replace("\r\n", "\n");
  // setPlainText resets the caret and the undo history, so equal text is left alone. The
  // comparison needs the LF form, which is what toPlainText returns.
  if (edit_->toPlainText() != plain) edit_->setPlainText(plain);
}

// isHidden looks at the box's own state, so it counts as shown even while its parent window is not
// visible.
bool TextEditorWidget::isShown() const { return edit_ && !edit_->isHidden(); }

void TextEditorWidget::showEditor() {
  if (edit_) edit_->show();
}

void TextEditorWidget::hideEditor() {
  if (edit_) edit_->hide();
}

void TextEditorWidget::focusEditor() {
  if (edit_) edit_->setFocus();
}

void TextEditorWidget::moveCaretToEnd() {
  if (edit_) edit_->moveCursor(QTextCursor::End);
}

// The place is in the canvas's logical units (0.01 mm), the widget's
// geometry in its pixels.
QRect TextEditorWidget::place() const {
  if (!edit_) return {};
  const QRect g = edit_->geometry();
  const auto logical = [](int v, render::CanvasConversion c) { return render::convertCanvasUnits(v, c); };
  const int left = logical(g.left(), render::CanvasConversion::PixelsToLogicalX);
  const int top = logical(g.top(), render::CanvasConversion::PixelsToLogicalY);
  // The far edge is converted and the near one subtracted, so both edges round as positions. It is
  // x plus width because QRect's right() lies one pixel short of it.
  return QRect(left, top, logical(g.x() + g.width(), render::CanvasConversion::PixelsToLogicalX) - left,
               logical(g.y() + g.height(), render::CanvasConversion::PixelsToLogicalY) - top);
}

void TextEditorWidget::setPlace(const QRect& rect) {
  if (!edit_) return;
  const auto pixels = [](int v, render::CanvasConversion c) { return render::convertCanvasUnits(v, c); };
  const int left = pixels(rect.x(), render::CanvasConversion::LogicalToPixelsX);
  const int top = pixels(rect.y(), render::CanvasConversion::LogicalToPixelsY);
  edit_->setGeometry(left, top,
                     pixels(rect.x() + rect.width(), render::CanvasConversion::LogicalToPixelsX) - left,
                     pixels(rect.y() + rect.height(), render::CanvasConversion::LogicalToPixelsY) - top);
}

void TextEditorWidget::setFont(const EditorFont& font) {
  // Stored before the null check and in the caller's terms, so font() gives back the GBK face and
  // point size exactly as set.
  font_ = font;
  if (!edit_) return;
  QFont f = screenFont(font.face, font.size, font.bold, font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeOut);
  edit_->setFont(f);
}

void TextEditorWidget::setTextColour(std::int32_t rgb) {
  if (!edit_) return;
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Text, windowsColour(rgb));
  edit_->setPalette(palette);
}

void TextEditorWidget::setAlignment(int alignment) {
  if (!edit_) return;
  Qt::Alignment a = alignment == 0 ? Qt::AlignLeft : alignment == 1 ? Qt::AlignHCenter : Qt::AlignRight;
  QTextCursor cursor = edit_->textCursor();
  // QTextEdit aligns only the paragraphs the selection touches, so everything is selected first
  // and the user's caret or selection is put back afterwards.
  edit_->selectAll();
  edit_->setAlignment(a);
  edit_->setTextCursor(cursor);
}

}  // namespace qb::editor
