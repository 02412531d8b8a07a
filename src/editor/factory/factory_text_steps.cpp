// The factory's steps for texts and paragraphs: a plain click sizes the box
// from the letter "b" of the default font.
#include "editor/canvas/canvas_editor.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/text/letter_extent.h"

namespace qb::editor {
namespace {

// The paragraph canvas's drawing default: 11 points of the default face.
constexpr int kParagraphCanvasPoints = 11;

}  // namespace

void makeTextObject(FactoryStep& step) {
  document::LabelObject& o = step.object;
  const document::TextSettings& defaults = step.defaults.text;
  o.setKind(document::ObjectType::Text);
  o.text() = defaults;
  if (!step.click) return;
  // One "b" per byte of the default text: a double-byte character counts two.
  const double w = measureLetterWidth(defaults.font);
  const double h = measureLetterHeight(defaults.font);
  o.points[1].x = float(o.points[0].x + w * double(defaults.text.size()));
  o.points[1].y = float(o.points[0].y + h);
  CanvasEditor& e = step.editor;
  e.dragX2 = o.points[1].x;
  e.dragY2 = o.points[1].y;
}

void makeParagraphObject(FactoryStep& step) {
  document::LabelObject& o = step.object;
  o.setKind(document::ObjectType::Paragraph);
  o.paragraph() = step.defaults.paragraph;
  if (!step.click) return;
  // Ten line heights wide, one line high plus 16 units per unit of zoom.
  const double h = letterHeightAt(document::FontSpec{}, kParagraphCanvasPoints);
  const float zoom = step.editor.document().zoomFactor > 0 ? step.editor.document().zoomFactor : 1.0f;
  o.points[1].x = float(o.points[0].x + 10.0 * h);
  o.points[1].y = float(o.points[0].y + h + 16.0 * zoom);
  step.editor.dragX2 = o.points[1].x;
  step.editor.dragY2 = o.points[1].y;
}

}  // namespace qb::editor
