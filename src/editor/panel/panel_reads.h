#pragma once
// The shape groups of the property panel read into their records: shared by
// the apply of a selected object and the capture of a tool's defaults.
#include "document/shape_styles.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"

namespace qb::editor {

// The pen and fill members of a closed shape, from its page (circle,
// diamond, rectangle or polygon).
template <typename S>
void readClosedShape(const PanelControls& c, const ShapeNames& n, S& s) {
  s.penStyle = selectedItemValue(c, n.penType);
  s.borderWidth = float(numberOf(c.text(n.penWidth)));
  s.borderColour = c.colour(n.penColour);
  s.fillColour = c.colour(n.fill);
  s.hatchStyle = selectedItemValue(c, n.hatch);
  s.hatchColour = c.colour(n.hatchColour);
}

document::LineStyle readLineStyle(const PanelControls& c);
// Members 0-8; the corner is the typed size only with rounding checked.
void readRectangleStyle(const PanelControls& c, document::RectangleStyle& s);
// Without a gradient the second colour is the first one.
document::GradientFill readGradientFill(const PanelControls& c);
// Pen style, width and colour of the curve page.
void readCurvePen(const PanelControls& c, document::CurveShape& s);

}  // namespace qb::editor
