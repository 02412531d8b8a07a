// The status-bar palette's colours applied to the current object or the
// selection: colour A is a fill or foreground colour, colour B a line,
// border or background colour; each kind takes them into its own fields.
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/align_geometry.h"

namespace qb::editor {
namespace {

using document::LabelObject;
using document::ObjectType;

constexpr std::int32_t kTransparent = static_cast<std::int32_t>(0xFF000000u);

// Text and symbol colours cannot be "no colour": the object would vanish.
bool refusesTransparentA(const LabelObject& o) {
  switch (o.objectType()) {
    case ObjectType::Barcode:
    case ObjectType::Code2D:
    case ObjectType::Paragraph:
    case ObjectType::Text:
      return true;
    default:
      return false;
  }
}

void writeColourA(LabelObject& o, std::int32_t c) {
  switch (o.objectType()) {
    case ObjectType::Circle:
      o.circle().fillColour = c;
      break;
    case ObjectType::Rectangle:
      o.rectangle().fillColour = c;
      break;
    case ObjectType::FilledRectangle:
      // Without a gradient both colours stay equal.
      o.gradient().colours[0] = c;
      if (o.gradient().direction == 0) o.gradient().colours[1] = c;
      break;
    case ObjectType::Diamond:
      o.diamond().fillColour = c;
      break;
    case ObjectType::Paragraph:
      o.paragraph().textColour = c;
      break;
    case ObjectType::Barcode:
      o.barcode().barColour = c;
      o.barcode().textColour = c;
      break;
    case ObjectType::Text:
      o.text().textColour = c;
      break;
    case ObjectType::Polygon:
      o.polygon().fillColour = c;
      break;
    case ObjectType::Code2D:
      o.code2d().moduleColour = c;
      if (o.code2d().textSettings.show != 0) o.code2d().textSettings.colour = c;
      break;
    default:
      break;
  }
}

void writeColourB(LabelObject& o, std::int32_t c) {
  switch (o.objectType()) {
    case ObjectType::Line:
      o.line().colour = c;
      break;
    case ObjectType::Circle:
      o.circle().borderColour = c;
      break;
    case ObjectType::Rectangle:
      o.rectangle().borderColour = c;
      break;
    case ObjectType::FilledRectangle:
      o.gradient().colours[1] = c;
      if (o.gradient().direction == 0) o.gradient().colours[0] = c;
      break;
    case ObjectType::Diamond:
      o.diamond().borderColour = c;
      break;
    case ObjectType::Paragraph:
      o.paragraph().backgroundColour = c;
      break;
    case ObjectType::Picture:
      o.picture().transparentColour = c;
      break;
    case ObjectType::Barcode:
      o.barcode().backgroundColour = c;
      break;
    case ObjectType::Text:
      o.text().backgroundColour = c;
      break;
    case ObjectType::Curve:
      o.curve().colour = c;
      break;
    case ObjectType::Polygon:
      o.polygon().borderColour = c;
      break;
    case ObjectType::Code2D:
      o.code2d().backgroundColour = c;
      if (o.code2d().textSettings.show != 0) o.code2d().textSettings.background = c;
      break;
    default:
      break;
  }
}

}  // namespace

bool CanvasEditor::recolour(LabelObject& object, std::optional<std::int32_t> colourA,
                            std::optional<std::int32_t> colourB) {
  if (colourA && *colourA == kTransparent && refusesTransparentA(object)) return false;
  // A filled rectangle is coloured at both ends of its gradient.
  if (object.objectType() == ObjectType::FilledRectangle && object.gradient().colours.size() < 2)
    object.gradient().colours.resize(2, 0);
  if (colourA) writeColourA(object, *colourA);
  if (colourB) writeColourB(object, *colourB);
  return true;
}

void CanvasEditor::applyPaletteColour(std::optional<std::int32_t> colourA,
                                      std::optional<std::int32_t> colourB) {
  if (document_.currentObject != 0) {
    document::LayerEntry* e = objectAt(document_.currentObject);
    // A locked object keeps its colours like the rest of its properties.
    if (!e || e->locked == 1) return;
    if (!recolour(e->object, colourA, colourB)) return;
    fillPropertyPanel(document::typeCode(e->object.objectType()));
  } else {
    if (document_.selection.empty() || !selectionValid(document_) || selectionHasLocked(document_)) return;
    // All or nothing: a member that refuses the colour refuses it for all.
    for (std::int32_t index : document_.selection) {
      LabelObject trial = objectAt(index)->object;
      if (!recolour(trial, colourA, colourB)) return;
    }
    for (std::int32_t index : document_.selection) recolour(objectAt(index)->object, colourA, colourB);
  }
  documentViews_->documentChanged();
  documentViews_->documentEdited();
}

}  // namespace qb::editor
