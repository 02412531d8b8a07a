// The factory's steps for the plain shapes: each takes its own copy of the
// tool's style; a curve is fitted to its smoothed control points.
#include "editor/canvas_editor.h"
#include "editor/curve_bounds.h"
#include "editor/editor_views.h"
#include "editor/object_factory_steps.h"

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
  o.objectType = tool;
  switch (tool) {
    case 1:
      o.line = d.line;
      return;
    case 2:
      o.circle = d.circle;
      return;
    case 3:
      o.rectangle = d.rectangle;
      return;
    case 4:
      o.gradient = d.gradient;
      return;
    case 5:
      o.diamond = d.diamond;
      return;
    case 13:
      o.polygon = d.polygon;
      return;
    case 12:
      curvePointsToDocument(step.editor, d.curve.points);
      o.curve = d.curve;
      setCurveBounds(o, d.curve.roughness);
      return;
    default:
      return;
  }
}

}  // namespace qb::editor
