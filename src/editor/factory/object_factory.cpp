// CanvasEditor::createObjectFromTool: the end of every drawing gesture. It
// orders the drag box into document units, takes over an empty paragraph
// left by the last gesture, names the new object, runs the step of its
// kind, appends it on top of the drawing order and shows it.
#include <algorithm>

#include "document/document_views.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/properties/object_property_editor.h"
#include "editor/tools/tool_defaults.h"
#include "render/canvas/editing_state.h"
#include "text/translation_hook.h"

namespace qb::editor {
namespace {

std::string translatedGbk(const std::string& gbk) { return text::translated(gbk); }

// The step of each kind that has its own; the shapes share one.
struct KindStep {
  document::ObjectType type;
  void (*make)(FactoryStep& step);
};

constexpr KindStep kKindSteps[] = {
    {document::ObjectType::Paragraph, makeParagraphObject},
    {document::ObjectType::Picture, makePictureObject},
    {document::ObjectType::Barcode, makeBarcodeObject},
    {document::ObjectType::DataSource, makeDataSourceObject},
    {document::ObjectType::Text, makeTextObject},
    {document::ObjectType::Code2D, makeCode2DObject},
};

void runKindStep(FactoryStep& step, int tool) {
  for (const KindStep& kind : kKindSteps)
    if (tool == render::drawTool(kind.type)) return kind.make(step);
  makeShapeObject(step, tool);
}

// A new paragraph takes the name of the empty one it replaces; any other
// kind is named for its own tool, so that no two objects share a name. A
// guide line has none.
std::string newObjectName(const document::LabelDocument& document, int tool, const std::string& leftOver) {
  if (tool == render::drawTool(document::ObjectType::Paragraph) && !leftOver.empty() &&
      std::none_of(document.objectList.begin(), document.objectList.end(),
                   [&leftOver](const document::LayerEntry& e) { return e.name == leftOver; }))
    return leftOver;
  if (tool == render::kGuideTool) return {};
  return document::makeUniqueObjectName(document.objectList, document::objectTypeOf(tool), std::string(),
                                        translatedGbk);
}

}  // namespace

std::string CanvasEditor::takeOverEmptyParagraph() {
  if (document_.objectList.empty()) return {};
  const document::LayerEntry& last = document_.objectList.back();
  if (last.object.objectType() != document::ObjectType::Paragraph || !last.object.paragraph().lines.empty())
    return {};
  std::string name = last.name;
  document_.objectList.pop_back();
  if (document_.currentObject > int(document_.objectList.size())) document_.currentObject = 0;
  if (textEditor_) textEditor_->hideEditor();
  return name;
}

void CanvasEditor::createObjectFromTool(int keyState, const document::DocPoint& size, int atOrigin) {
  render::EditingState& state = editing();
  const int tool = state.gestureTool;
  // Tables are not drawn by this designer (the strip refuses the tool), and
  // a gesture without a tool makes nothing.
  if (tool == render::drawTool(document::ObjectType::Table) || tool < 1 || tool > render::kGuideTool) return;
  ToolDefaults& defaults = toolDefaults();
  document::LayerEntry entry;
  const std::string leftOver = takeOverEmptyParagraph();
  const bool tookOver = !leftOver.empty();
  entry.name = newObjectName(document_, tool, leftOver);

  if (atOrigin) {
    dragX1 = dragY1 = 0;
    dragX2 = size.x;
    dragY2 = size.y;
  } else {
    orderDragCorners(dragX1, dragY1, dragX2, dragY2);
  }
  if (tool == render::kGuideTool) {
    state.draggedGuide.position = state.draggedGuide.orientation != 0 ? dragX2 : dragY2;
    document_.guideLines.push_back(state.draggedGuide);
    state.selectedGuide = int(document_.guideLines.size());
    if (tookOver) documentViews_->objectListChanged();
    documentViews_->documentChanged();
    return;
  }

  document::LabelObject object;
  object.points = {document::DocPoint{dragX1, dragY1}, document::DocPoint{dragX2, dragY2}};
  FactoryStep step{*this, defaults, object, dragX1 == dragX2 && dragY1 == dragY2};
  runKindStep(step, tool);
  entry.object = object;
  document_.objectList.push_back(entry);
  document_.currentObject = int(document_.objectList.size());
  document_.selection.clear();
  documentViews_->objectListChanged();
  // A new text is laid out to fill the width of its box.
  if (tool == render::drawTool(document::ObjectType::Text))
    views_->relayoutTextObject(document_.currentObject);
  if (tool == render::drawTool(document::ObjectType::Paragraph)) {
    ObjectPropertyEditor paragraphs(*this);
    paragraphs.placeTextEditor(object.points[0].x, object.points[0].y, object.points[1].x, object.points[1].y,
                               true);
    paragraphs.openEmptyTextEditor();
  }
  documentViews_->documentChanged();

  if (views_->editAfterDrawing() && (keyState & 1) == 0) {
    views_->resetToolToPointer();
    if (tool == render::drawTool(document::ObjectType::Paragraph) && textEditor_ && textEditor_->isShown())
      textEditor_->focusEditor();
  }
}

}  // namespace qb::editor
