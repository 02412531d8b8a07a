// captureToolDefaults for the line, shape, picture, curve and polygon tools,
// and the dispatch to the text and code branches.
#include "editor/tools/tool_defaults.h"

#include "editor/canvas/canvas_editor.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/picture_bindings.h"
#include "editor/panel/shape_bindings.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "render/picture_files.h"

namespace qb::editor {
namespace {

using render::CanvasDrawStyleChange;

double zoomOf(CanvasEditor& editor) {
  float zoom = editor.document().zoomFactor;
  return zoom > 0 ? zoom : 1.0;
}

// The rubber band of a line or curve: its pen; the width only for a solid
// pen, since the surfaces draw wide pens solid whatever their style.
CanvasDrawStyleChange penFeedback(int penStyle, float width, std::int32_t colour, double zoom) {
  CanvasDrawStyleChange change;
  change.penStyle = penStyle;
  if (penStyle == int(document::PenStyle::Solid)) change.penWidth = width * zoom;
  change.penColor = platform::gdi::Rgb(colour);
  return change;
}

// A closed shape adds its brush: the fill alone, or the hatch in its colour
// over the fill as text background.
template <typename S>
CanvasDrawStyleChange shapeFeedback(const S& s, double zoom) {
  CanvasDrawStyleChange change = penFeedback(s.penStyle, s.borderWidth, s.borderColour, zoom);
  if (s.hatchStyle == document::kHatchNone) {
    change.brushStyle = s.fillColour == document::kNoColour ? 0 : 1;
    change.brushColor = platform::gdi::Rgb(s.fillColour);
  } else {
    change.brushStyle = s.hatchStyle;
    change.brushColor = platform::gdi::Rgb(s.hatchColour);
    change.textBackColor = platform::gdi::Rgb(s.fillColour);
  }
  return change;
}

void capturePicture(PanelControls& c, document::PictureSettings& p) {
  p = {};
  // The file and the source the page shows; with no source radio on, a field.
  PictureChange shown;
  storeMember(c, pictureFileBinding(), shown);
  storeMember(c, pictureSourceBinding(), shown);
  p.path = shown.path.value_or(std::string());
  p.transparentColour = document::kNoColour;
  render::LoadedPicture loaded = render::readPictureFile(platform::toNativePath(p.path).string());
  p.pictureData = loaded.bytes;
  p.dpi = loaded.dpi;
  p.mirrorHorizontal = 0;
  p.rotation = 0;
  if (shown.sourceKind == int(document::PictureSourceKind::Embedded)) {
    p.sourceKind = int(document::PictureSourceKind::Embedded);
  } else if (shown.sourceKind == int(document::PictureSourceKind::LinkedFile)) {
    p.sourceKind = int(document::PictureSourceKind::LinkedFile);
  } else {
    p.sourceKind = int(document::PictureSourceKind::SourceField);
    int source = c.currentIndex(panel::图片_数据源组合框);
    int field = c.currentIndex(panel::图片_字段组合框);
    if (source > 0 && field != -1) {
      p.sourceName = toGbk(c.itemText(panel::图片_数据源组合框, source));
      p.fieldName = toGbk(c.itemText(panel::图片_字段组合框, field));
    }
  }
  // The path stays in the record; the page shows it only for a linked file.
  showMember(c, pictureFileBinding(), p);
}

}  // namespace

ToolDefaults& toolDefaults() {
  static ToolDefaults defaults;
  return defaults;
}

int captureToolDefaults(CanvasEditor& editor, ToolDefaults& d, int type) {
  if (type == document::typeCode(document::ObjectType::Table) ||
      type < document::typeCode(document::ObjectType::Line) ||
      type > document::typeCode(document::ObjectType::Code2D))
    return 1;
  if (captureCodeDefaults(editor, d, type)) {
    d.feedbackStyle = render::canvasDrawStyle({});
    return 1;
  }
  PanelControls& c = editor.controls();
  const double zoom = zoomOf(editor);
  CanvasDrawStyleChange feedback;
  switch (type) {
    case document::typeCode(document::ObjectType::Line):
      storeBindings(c, linePageBindings(), d.line);
      feedback = penFeedback(d.line.penStyle, d.line.width, d.line.colour, zoom);
      break;
    case document::typeCode(document::ObjectType::Curve):
      d.curve = {};
      storeBindings(c, curvePageBindings(), d.curve);
      feedback = penFeedback(d.curve.penStyle, d.curve.width, d.curve.colour, zoom);
      break;
    case document::typeCode(document::ObjectType::Circle):
      d.circle = {};
      storeBindings(c, ellipsePageBindings(), d.circle);
      feedback = shapeFeedback(d.circle, zoom);
      break;
    case document::typeCode(document::ObjectType::Diamond):
      d.diamond = {};
      storeBindings(c, diamondPageBindings(), d.diamond);
      feedback = shapeFeedback(d.diamond, zoom);
      break;
    case document::typeCode(document::ObjectType::Polygon):
      d.polygon = {};
      storeBindings(c, polygonPageBindings(), d.polygon);
      feedback = shapeFeedback(d.polygon, zoom);
      break;
    case document::typeCode(document::ObjectType::Rectangle):
      d.rectangle = {};
      storeBindings(c, rectanglePageBindings(), d.rectangle);
      feedback = shapeFeedback(d.rectangle, zoom);
      break;
    case document::typeCode(document::ObjectType::FilledRectangle):
      d.gradient = {};
      storeBindings(c, gradientPageBindings(), d.gradient);
      break;
    case document::typeCode(document::ObjectType::Picture):
      capturePicture(c, d.picture);
      break;
    default:
      break;
  }
  d.feedbackStyle = render::canvasDrawStyle(feedback);
  return 1;
}

}  // namespace qb::editor
