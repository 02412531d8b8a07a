// The factory's steps for the plain shapes: each takes its own copy of the
// tool's style; a curve is fitted to its smoothed control points.
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/geometry/curve_bounds.h"
#include "render/canvas/editing_state.h"

namespace qb::editor {
namespace {

// The curve's control points arrive in canvas units, as the drag box does.
void curvePointsToDocument(CanvasEditor& editor, std::vector<document::DocPoint>& points) {
  const float zoom = editor.document().zoomFactor > 0 ? editor.document().zoomFactor : 1.0f;
  const double ox = editor.views().originX() * 100.0, oy = editor.views().originY() * 100.0;
  for (document::DocPoint& p : points) p = {float(p.x / zoom - ox), float(p.y / zoom - oy)};
}

}  // namespace

void makeShapeObject(FactoryStep& step, int tool) {
  document::LabelObject& o = step.object;
  ToolDefaults& d = step.defaults;
  o.setKind(document::objectTypeOf(tool));
  switch (tool) {
    case render::drawTool(document::ObjectType::Line):
      o.line() = d.line;
      return;
    case render::drawTool(document::ObjectType::Circle):
      o.circle() = d.circle;
      return;
    case render::drawTool(document::ObjectType::Rectangle):
      o.rectangle() = d.rectangle;
      return;
    case render::drawTool(document::ObjectType::FilledRectangle):
      o.gradient() = d.gradient;
      return;
    case render::drawTool(document::ObjectType::Diamond):
      o.diamond() = d.diamond;
      return;
    case render::drawTool(document::ObjectType::Polygon):
      o.polygon() = d.polygon;
      return;
    case render::drawTool(document::ObjectType::Curve):
      curvePointsToDocument(step.editor, d.curve.points);
      o.curve() = d.curve;
      setCurveBounds(o, d.curve.roughness);
      return;
    default:
      return;
  }
}

}  // namespace qb::editor
