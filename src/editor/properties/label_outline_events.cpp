// The label page's outline controls: four radios and the four pictures
// beside them choose rectangle, ellipse, rounded rectangle or diamond; the
// corner-size box gives the rounded rectangle its corner radius.
#include <array>

#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/panel_events.h"
#include "render/canvas/label_page_change.h"

namespace qb::editor {
namespace {

constexpr double kTolerance = 1e-7;
constexpr int kRoundedShape = 2;
const platform::ControlName kCornerBox = panel::标签圆角角度;

struct OutlineControls {
  platform::ControlName radio;
  platform::ControlName picture;
};

// By LabelPage shape: 0 rectangle, 1 ellipse, 2 rounded rectangle, 3 diamond.
constexpr std::array<OutlineControls, 4> kOutlines = {{
    {panel::标签矩形单选框, panel::图片框4},
    {panel::标签圆形单选框, panel::图片框5},
    {panel::标签圆角矩形单选框, panel::图片框6},
    {panel::标签菱形单选框, panel::图片框8},
}};

// The corner size as the box shows it: one decimal, never below 0.
QString cornerText(double value) { return value > kTolerance ? fixedText(value, 1) : QStringLiteral("0.0"); }

}  // namespace

void PanelEvents::applyLabelShape(int shape) {
  render::LabelPageChange change;
  change.shape = shape;
  if (shape == kRoundedShape) change.cornerSize = float(numberOf(editor_.controls().text(kCornerBox)));
  editor_.views().applyLabelPageChange(change);
}

bool PanelEvents::labelOutlineEvent(platform::ControlName control, int direction, bool spun) {
  PanelControls& c = editor_.controls();
  if (control == kCornerBox) {
    c.setText(kCornerBox, cornerText(numberOf(c.text(kCornerBox)) + (spun ? direction : 0)));
    applyLabelShape(kRoundedShape);
    return true;
  }
  for (int shape = 0; shape < int(kOutlines.size()); ++shape) {
    const OutlineControls& outline = kOutlines[size_t(shape)];
    const bool picture = control == outline.picture;
    if (!picture && control != outline.radio) continue;
    // A picture applies the shape with no radio on, then turns its radio on.
    if (picture)
      for (const OutlineControls& other : kOutlines) c.setChecked(other.radio, false);
    applyLabelShape(shape);
    if (picture) c.setChecked(outline.radio, true);
    c.setEnabled(kCornerBox, shape == kRoundedShape);
    if (shape == kRoundedShape) c.setFocus(kCornerBox);
    return true;
  }
  return false;
}

void PanelEvents::picturePressed(platform::ControlName control) {
  if (routed(PanelEventKind::PicturePressed, control)) return;
  labelOutlineEvent(control, 0, false);
}

}  // namespace qb::editor
