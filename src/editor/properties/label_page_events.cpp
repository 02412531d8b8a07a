// The label page's controls, shown while no object is chosen: each value
// control is a row of the page's binding table, which gives only the value
// of the control that changed to the page's change. The four pictures
// beside the outline radios choose their outline as a click of the radio.
#include <algorithm>
#include <array>

#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/properties/page_bindings.h"
#include "editor/properties/panel_events.h"
#include "render/canvas/label_page_change.h"

namespace qb::editor {
namespace {

// By the position of the outline radio beside each.
constexpr std::array kOutlinePictures{panel::图片框4, panel::图片框5, panel::图片框6, panel::图片框8};

}  // namespace

bool PanelEvents::labelPageEvent(const PanelEvent& event) {
  const LabelPageBinding* row = bindingFor(labelPageBindings(), event);
  if (!row) return false;
  PanelControls& c = editor_.controls();
  prepareStore(c, *row, event);
  render::LabelPageChange change;
  storeMember(c, *row, change);
  if (change.texture) storeMember(c, labelTextureColourBinding(), change);
  if (change.shape == kRoundedOutline && row != &labelCornerBinding())
    storeMember(c, labelCornerBinding(), change);
  editor_.views().applyLabelPageChange(change);
  // The texture's colour is chosen only with a texture, the corner size
  // only for the rounded outline, which takes the focus to its box.
  if (change.texture) c.setEnabled(labelTextureColourBinding().control, c.currentIndex(row->control) != 0);
  if (row == &labelOutlineBinding()) {
    const platform::ControlName corner = labelCornerBinding().control;
    c.setEnabled(corner, change.shape == kRoundedOutline);
    if (change.shape == kRoundedOutline) c.setFocus(corner);
  }
  return true;
}

void PanelEvents::picturePressed(platform::ControlName control) {
  if (routed(PanelEventKind::PicturePressed, control)) return;
  const auto picture = std::find(kOutlinePictures.begin(), kOutlinePictures.end(), control);
  if (picture == kOutlinePictures.end()) return;
  labelPageEvent(PanelEvent{PanelEventKind::Clicked,
                            labelOutlineBinding().radios[size_t(picture - kOutlinePictures.begin())], 0});
}

}  // namespace qb::editor
