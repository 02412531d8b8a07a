/*
 * Keeps the on-canvas text editor tall enough for its text and places the caret after a mouse
 * release. Each text change compares the lines' total height with the editor's; if the text is
 * taller, the editor grows and the current object's lower edge follows in label units. Both paths
 * use the line height the canvas measured, scaled by the document's zoom.
 */
#include "app/canvas/text_editor_growth.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "app/canvas/canvas_host.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/designer.h"
#include "app/frame/main_window_names.h"
#include "document/label_document.h"
#include "platform/numbers.h"
#include "render/canvas/canvas_units.h"

namespace qb::app {
namespace {

// Keeps rounding in the product of lines and height from counting as overflow.
constexpr double kEpsilon = 1e-7;

// The line height the canvas measured for the paragraph, in pixels at the
// document's zoom.
int editorLineHeight(CanvasHost& window, DesignCanvas& canvas) {
  const document::LabelDocument& doc = window.designer().document();
  const double zoom = doc.zoomFactor > 0 ? doc.zoomFactor : 1.0;
  return platform::truncToInt(canvas.editor().paragraphLineHeight() * render::canvasPixelsPerUnit() * zoom);
}

}  // namespace

void focusTextEditorAfterRelease(CanvasHost& window, DesignCanvas& canvas) {
  auto* editor = window.control<QTextEdit>(main_window::文字编辑框);
  if (window.designer().document().currentObject == 0 || !editor || !editor->isVisible() ||
      editor->toPlainText().isEmpty())
    return;
  const int lines = editor->document()->lineCount();
  editor->setFocus();
  QTextCursor caret = editor->textCursor();
  // Text taller than the editor is shown from its start; text that fits gets the caret at its end.
  const bool taller = double(editorLineHeight(window, canvas)) * lines - editor->height() > kEpsilon;
  caret.movePosition(taller ? QTextCursor::Start : QTextCursor::End);
  editor->setTextCursor(caret);
}

// Grows only, never shrinks. With h 20, n 3 and height 50, the text needs 60, so the result is 50
// + 20 * (3 - 2.5) = 60. The test for h also prevents a division by zero.
std::optional<int> grownEditorHeight(int h, int n, int height) {
  if (h <= 0 || double(h) * n - height <= kEpsilon) return std::nullopt;
  return platform::truncToInt(height + h * (n - double(height) / h));
}

TextEditorGrowth::TextEditorGrowth(CanvasHost& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  if (auto* editor = window_.control<QTextEdit>(main_window::文字编辑框))
    connect(editor, &QTextEdit::textChanged, this, &TextEditorGrowth::handleTextEditorTextChanged);
}

void TextEditorGrowth::handleTextEditorTextChanged() {
  document::LabelDocument& doc = window_.designer().document();
  auto* editor = window_.control<QTextEdit>(main_window::文字编辑框);
  if (doc.currentObject <= 0 || doc.currentObject > int(doc.objectList.size()) || !editor ||
      !editor->isVisible() || editor->toPlainText().isEmpty() ||
      canvas_.editor().editing().suppressEditorResize == 1)
    return;
  const double zoom = doc.zoomFactor > 0 ? doc.zoomFactor : 1.0;
  const std::optional<int> grown = grownEditorHeight(editorLineHeight(window_, canvas_),
                                                     editor->document()->lineCount(), editor->height());
  if (!grown) return;
  editor->resize(editor->width(), *grown);
  document::LabelObject& o = doc.objectList[size_t(doc.currentObject - 1)].object;
  // The top edge stays fixed. The height is in pixels at the current zoom, so dividing by zoom
  // gives the unzoomed size.
  o.points[1].y = static_cast<float>(
      o.points[0].y + render::convertCanvasUnits(*grown, render::CanvasConversion::PixelsToLogicalX) / zoom);
  canvas_.redrawCanvas();
}

}  // namespace qb::app
