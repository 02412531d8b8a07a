// The paragraph group of the panel and the in-place paragraph editor.
#include <algorithm>
#include <cmath>

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/panel/font_styles.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/paragraph_bindings.h"
#include "editor/properties/object_property_editor.h"
#include "platform/numbers.h"
#include "render/line_wrap.h"
#include "render/text_metrics.h"
#include "text/character_grouping.h"

namespace qb::editor {
namespace {

float zoomOf(const document::LabelDocument& doc) { return doc.zoomFactor > 0 ? doc.zoomFactor : 1.0f; }

document::LabelObject* currentObject(CanvasEditor& editor) {
  document::LabelDocument& doc = editor.document();
  int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(n - 1)].object;
}

int alignmentOfToolbar(const PanelControls& c) {
  if (c.buttonChecked(panel::字对齐工具条, 0)) return 0;
  if (c.buttonChecked(panel::字对齐工具条, 1)) return 1;
  return 2;
}

// The lines of `text` for a box `width` wide: a line at every line break
// typed, each broken where it fills the width (render::breakLineToWidth).
std::vector<std::string> breakIntoLines(const std::string& text, double width, bool grouping,
                                        const render::TextWidth& textWidth,
                                        const render::ClusterStarts& clusterStarts) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string typed = render::stripLineBreaks(
        std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
    std::vector<std::string> pieces = render::breakLineToWidth(typed, width, textWidth, clusterStarts);
    if (pieces.empty()) pieces.emplace_back();
    for (std::string& line : pieces) {
      if (grouping) line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
      lines.push_back(std::move(line));
    }
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

int ObjectPropertyEditor::commitTextEditor() {
  document::LabelObject* o = currentObject(editor_);
  InPlaceEditor* box = editor_.textEditor();
  if (!o || !box || o->objectType() != document::ObjectType::Paragraph) return 0;
  document::ParagraphSettings& p = o->paragraph();
  p.lines.clear();
  const float zoom = zoomOf(editor_.document());
  int size = int(std::lround(box->font().size / zoom));
  double b = editor_.views().measureTextWidth(p.font, size, "b");
  if (b <= 0) return 0;
  const std::string typed = toGbk(box->text());
  std::string text = typed;
  if (p.groupingOn != 0) {
    std::string separator = p.groupSeparator;
    size_t tabs = separator.empty() ? 1 : separator.size();
    separator = std::string(tabs, '\t');
    text = text::applyCharacterGrouping(typed, p.groupRule, separator);
  }
  const int width = platform::truncToInt(o->points[1].x - o->points[0].x);
  p.lines = breakIntoLines(
      text, width, p.groupingOn != 0,
      [&](std::string_view characters) {
        return editor_.views().measureTextWidth(p.font, size, std::string(characters));
      },
      [&](std::string_view characters) { return render::setClusterStarts(p.font, size, characters); });
  p.text = typed;
  return 1;
}

void ObjectPropertyEditor::placeTextEditor(float x1, float y1, float x2, float y2, bool addOrigin) {
  InPlaceEditor* box = editor_.textEditor();
  if (!box) return;
  const float zoom = zoomOf(editor_.document());
  double ox = 0, oy = 0;
  if (addOrigin) {
    ox = editor_.views().originX() * zoom * 100;
    oy = editor_.views().originY() * zoom * 100;
  }
  int left = platform::truncToInt(ox + x1 * zoom);
  int top = platform::truncToInt(oy + y1 * zoom);
  int right = platform::truncToInt(ox + x2 * zoom);
  int bottom = platform::truncToInt(oy + y2 * zoom);
  box->setPlace(QRect(left, top, right - left, bottom - top));
  if (document::LabelObject* o = currentObject(editor_)) {
    EditorFont font = box->font();
    font.size = platform::truncToInt(o->paragraph().font.size * zoom);
    box->setFont(font);
  }
}

void ObjectPropertyEditor::openEmptyTextEditor() {
  InPlaceEditor* box = editor_.textEditor();
  if (!box) return;
  box->setText(QString());
  box->showEditor();
  box->focusEditor();
  EditorFont font = box->font();
  font.size = platform::truncToInt(font.size * zoomOf(editor_.document()));
  box->setFont(font);
}

void ObjectPropertyEditor::loadTextEditor() {
  document::LabelObject* o = currentObject(editor_);
  InPlaceEditor* box = editor_.textEditor();
  if (!o || !box) return;
  const document::ParagraphSettings& p = o->paragraph();
  const PanelControls& c = editor_.controls();
  EditorFont font;
  font.face = p.font.face;
  font.size = platform::truncToInt(p.font.size * zoomOf(editor_.document()));
  // The style toolbar decides, not the record.
  const FontStyles styles = FontStyles::fromToolbar(c, panel::字型工具条);
  font.bold = styles.bold;
  font.italic = styles.italic;
  font.underline = styles.underline;
  font.strikeOut = styles.strikeOut;
  box->setFont(font);
  box->setTextColour(p.textColour);
  box->setAlignment(alignmentOfToolbar(c));
  box->setText(fromGbk(p.text));
}

int ObjectPropertyEditor::repositionTextEditor() {
  document::LabelDocument& doc = editor_.document();
  if (doc.currentObject > int(doc.objectList.size())) return 0;
  document::LabelObject* o = currentObject(editor_);
  InPlaceEditor* box = editor_.textEditor();
  if (!o || !box || o->objectType() != document::ObjectType::Paragraph || !box->isShown()) return 0;
  placeTextEditor(o->points[0].x, o->points[0].y, o->points[1].x, o->points[1].y, true);
  box->focusEditor();
  return 1;
}

void ObjectPropertyEditor::applyParagraphPanel() {
  document::LayerEntry* entry = editableEntry();
  if (!entry) return;
  commitTextEditor();
  const PanelControls& c = editor_.controls();
  document::ParagraphSettings p = entry->object.paragraph();
  if (InPlaceEditor* box = editor_.textEditor()) p.text = toGbk(box->text());
  p.alignment = alignmentOfToolbar(c);
  storeBindings(c, paragraphPageBindings(), p);
  int face = c.currentIndex(panel::段落字体组合框);
  if (face >= 0) p.font.face = toGbk(c.itemText(panel::段落字体组合框, face));
  p.font.size = readFontSizeCombo(editor_.controls(), panel::段落字号组合框);
  FontStyles::fromToolbar(c, panel::字型工具条).applyTo(p.font);
  entry->object.paragraph() = p;
  loadTextEditor();
  commitTextEditor();
  InPlaceEditor* box = editor_.textEditor();
  if (box && box->isShown()) {
    // While the paragraph is edited in place the change is recorded when the editor closes.
    box->focusEditor();
    box->moveCaretToEnd();
  } else {
    finishApply();
  }
  editor_.documentViews().selectionFontChanged();
}

}  // namespace qb::editor
