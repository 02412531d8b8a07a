/*
 * Handles the property panel's control events and turns them into changes of the current object.
 * The event handlers first offer their event to the added routes and look at their own controls
 * only when no route answers. For shapes, the box text or the dependent controls are put right
 * first and the page's apply is called afterwards; it takes no values, so what is to be applied
 * must already stand in the controls. Picture events travel the other way: a PictureChange is
 * filled and passed to the apply. Label page events are tried through labelPageEvent, and an event
 * that nobody claims is dropped.
 */
#include "editor/properties/panel_events.h"

#include "document/colours.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/picture_bindings.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"
#include "platform/programming_errors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

namespace qb::editor {
namespace {

// Slack for comparing box numbers with their limits, so that the rounding error of a binary
// fraction does not push a value such as 0.1 to the wrong side of its own limit.
constexpr double kTolerance = 1e-7;

// The picture file dialog 图片对话框: its filter as the user reads it, each
// description with the patterns it stands for.
const char* const kPictureFilter =
    "所有图片文件(*.bmp;*.jpg;*.gif;*.png;*.qbm) (*.bmp *.jpg *.jpeg *.gif *.png *.qbm);;"
    "BMP位图 (*.bmp);;JPG图片 (*.jpg *.jpeg);;GIF图片 (*.gif);;PNG图片 (*.png);;Quilbar图片 (*.qbm)";

// The object made current, or nullptr.
document::LayerEntry* currentEntry(document::LabelDocument& doc) {
  // currentObject counts from 1, so 0 or a number past the end of the list means there is no
  // current object; object n sits at index n - 1.
  int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(n - 1)];
}

}  // namespace

QString pictureFileFilter() { return QString::fromUtf8(kPictureFilter); }

// Pages are told apart by address, not by content. The argument must be the shared ShapeNames
// object itself, as shapePageOf hands it out; a copy would match no branch and nothing would be
// applied.
void PanelEvents::applyPage(const ShapeNames& shape) {
  if (&shape == &kLineShape) properties_.applyLinePanel();
  if (&shape == &kEllipseShape) properties_.applyEllipsePanel();
  if (&shape == &kDiamondShape) properties_.applyDiamondPanel();
  if (&shape == &kPolygonShape) properties_.applyPolygonPanel();
  if (&shape == &kCurveShape) properties_.applyCurvePanel();
  if (&shape == &kRectangleShape) properties_.applyRectanglePanel();
}

// The pen width can be edited only while the first pen type is chosen.
void PanelEvents::penRule(const ShapeNames& shape) {
  PanelControls& c = editor_.controls();
  c.setEnabled(shape.penWidth, c.currentIndex(shape.penType) == 0);
}

// Item 0 of the hatch combo turns the hatch colour off and leaves the fill alone. Any other item
// turns it on, and an index above 6 also replaces a missing fill colour with white: with no fill,
// item 7 sets 0xFFFFFF while item 3 leaves the fill empty.
void PanelEvents::hatchRule(const ShapeNames& shape) {
  PanelControls& c = editor_.controls();
  int index = c.currentIndex(shape.hatch);
  if (index == 0) {
    c.setEnabled(shape.hatchColour, false);
    return;
  }
  c.setEnabled(shape.hatchColour, true);
  // Pattern brushes need a background to draw on.
  if (c.colour(shape.fill) == document::kNoColour && index > 6) c.setColour(shape.fill, 0xFFFFFF);
}

// Gives the event to the routes in turn and stops at the first that returns true. The name is
// checked before the routes run, so a wrongly wired control is reported even when no route would
// have claimed it.
bool PanelEvents::routed(PanelEventKind kind, platform::ControlName control, int value) const {
  // An event names a control of the panel; any other name is a fault of the
  // wiring that raised it, not an event to drop.
  if (!editor_.controls().has(control))
    platform::reportProgrammingError("a panel event names \"" + std::string(control.utf8()) +
                                     "\", which the property panel has not");
  const PanelEvent event{kind, control, value};
  for (const PanelRoute& route : routes_)
    if (route(event)) return true;
  return false;
}

// Handles the pen width box of whichever shape page owns the control, and returns false for other
// controls so that the caller goes on. A spinner moves the width by 0.1, 0.5 becoming 0.6; Enter
// passes spun as false and only formats what was typed.
bool PanelEvents::widthBox(platform::ControlName control, int direction, bool spun) {
  const ShapeNames* shape = shapePageOf(control);
  if (!shape || control != shape->penWidth) return false;
  PanelControls& c = editor_.controls();
  double value = numberOf(c.text(control)) + (spun ? direction * 0.1 : 0.0);
  c.setText(control, fixedText(value, 1));
  // The limit is tested on the formatted text, not on the raw number, so what counts is the value
  // the user sees: stepping down from 0.1 writes 0.0, which is then replaced by 0.1.
  if (numberOf(c.text(control)) < 0.1 - kTolerance) c.setText(control, QStringLiteral("0.1"));
  applyPage(*shape);
  return true;
}

void PanelEvents::itemSelected(platform::ControlName control) {
  if (routed(PanelEventKind::ItemSelected, control)) return;
  PanelControls& c = editor_.controls();
  const ShapeNames* shape = shapePageOf(control);
  if (shape && control == shape->penType) {
    // The rule runs before the apply here and for the hatch below, because hatchRule may write the
    // fill colour that belongs to the same page.
    penRule(*shape);
    applyPage(*shape);
  } else if (shape && !shape->hatch.empty() && control == shape->hatch) {
    hatchRule(*shape);
    applyPage(*shape);
  } else if (control == panel::渐变方向组合框) {
    c.setEnabled(panel::渐变矩形颜色2, selectedItemValue(c, control) != 0);
    properties_.applyGradientRectanglePanel();
  } else {
    labelPageEvent(PanelEvent{PanelEventKind::ItemSelected, control, 0});
  }
}

// A control of the picture page's binding table; false for any other. The
// source radios reach the picture through the content route, which also
// offers the data sources.
bool PanelEvents::pictureEvent(const PanelEvent& event) {
  // No row for this control and event kind means false, which lets the callers try their other
  // handlers.
  const PictureBinding* row = bindingFor(picturePageBindings(), event);
  if (!row) return false;
  PanelControls& c = editor_.controls();
  // The control has to be prepared before it is read: a spinner's step changes the box, and
  // storeMember then takes the new value into the change.
  prepareStore(c, *row, event);
  PictureChange change;
  storeMember(c, *row, change);
  properties_.applyPicturePanel(change);
  return true;
}

void PanelEvents::spinner(platform::ControlName control, int direction) {
  if (routed(PanelEventKind::Spinner, control, direction)) return;
  // Width boxes come next after the routes because each shape page has its own, found through
  // shapePageOf rather than by a fixed name.
  if (widthBox(control, direction, true)) return;
  PanelControls& c = editor_.controls();
  double value = numberOf(c.text(control));
  if (control == panel::矩形圆角角度) {
    // The corner angle moves by 1 and stops at zero: 0.4 stepped down gives -0.6, which is written
    // as 0.0.
    value += direction;
    c.setText(control, value > kTolerance ? fixedText(value, 1) : QStringLiteral("0.0"));
    properties_.applyRectanglePanel();
  } else if (control == panel::曲线粗糙值) {
    // The curve's roughness moves by 1 and never goes below 1 when stepped down: 2.5 becomes 1.5,
    // and the next step would give 0.5 and writes 1 instead.
    if (direction > 0)
      c.setText(control, plainNumber(value + 1));
    else
      c.setText(control, value - 1 > 1 + kTolerance ? plainNumber(value - 1) : QStringLiteral("1"));
    properties_.applyCurvePanel();
  } else if (!labelPageEvent(PanelEvent{PanelEventKind::Spinner, control, direction})) {
    pictureEvent(PanelEvent{PanelEventKind::Spinner, control, direction});
  }
}

void PanelEvents::enterKey(platform::ControlName control) {
  // Follows the same order as spinner, but without a step: the typed value is brought within its
  // limit and applied.
  if (routed(PanelEventKind::EnterKey, control)) return;
  if (widthBox(control, 0, false)) return;
  PanelControls& c = editor_.controls();
  double value = numberOf(c.text(control));
  if (control == panel::矩形圆角角度) {
    c.setText(control, value > kTolerance ? fixedText(value, 1) : QStringLiteral("0.0"));
    properties_.applyRectanglePanel();
  } else if (control == panel::曲线粗糙值) {
    // A value above 1 stays exactly as typed; only one at or below the limit is rewritten.
    if (value <= 1 + kTolerance) c.setText(control, QStringLiteral("1"));
    properties_.applyCurvePanel();
  } else if (!labelPageEvent(PanelEvent{PanelEventKind::EnterKey, control, 0})) {
    pictureEvent(PanelEvent{PanelEventKind::EnterKey, control, 0});
  }
}

// pictureEvent does its work inside the condition, which is why its branch is empty. The two
// picture buttons after it are reached only when the picture page's table has no row for the
// click.
void PanelEvents::clicked(platform::ControlName control) {
  if (routed(PanelEventKind::Clicked, control)) return;
  PanelControls& c = editor_.controls();
  if (control == panel::直线首箭头 || control == panel::直线尾箭头) {
    properties_.applyLinePanel();
  } else if (control == panel::矩形圆角选择框) {
    // The angle box's enabled state is flipped, not taken from the check box, so whoever fills the
    // page must leave the two in step.
    c.setEnabled(panel::矩形圆角角度, !c.enabled(panel::矩形圆角角度));
    properties_.applyRectanglePanel();
  } else if (pictureEvent(PanelEvent{PanelEventKind::Clicked, control, 0})) {
  } else if (control == panel::图片恢复实际尺寸按钮) {
    // This button has no value to read, so the request is set in the change by hand.
    PictureChange change;
    change.naturalSize = true;
    properties_.applyPicturePanel(change);
  } else if (control == panel::图片更换按钮) {
    replacePicture();
  } else {
    labelPageEvent(PanelEvent{PanelEventKind::Clicked, control, 0});
  }
}

void PanelEvents::colourChanged(platform::ControlName control) {
  if (routed(PanelEventKind::ColourChanged, control)) return;
  if (const ShapeNames* shape = shapePageOf(control)) {
    applyPage(*shape);
  } else if (control == panel::渐变矩形颜色1 || control == panel::渐变矩形颜色2) {
    properties_.applyGradientRectanglePanel();
  } else if (!pictureEvent(PanelEvent{PanelEventKind::ColourChanged, control, 0})) {
    labelPageEvent(PanelEvent{PanelEventKind::ColourChanged, control, 0});
  }
}

// The answer of the routes is ignored, since there is no handler of the panel's own to fall back
// on.
void PanelEvents::focusLost(platform::ControlName control) { routed(PanelEventKind::FocusLost, control); }

void PanelEvents::textChanged(platform::ControlName control) {
  if (routed(PanelEventKind::TextChanged, control)) return;
  // While the panel is being filled, the text changes without the user typing; applying it then
  // would write the panel's values back into the object. Routes are asked before this test.
  if (control != panel::直线箭头大小 || platform::controlEventsSuppressed()) return;
  // Applied while typing, so a number that is not yet positive waits: on the way to 0.5 the text 0
  // changes nothing.
  if (numberOf(editor_.controls().text(control)) > kTolerance) properties_.applyLinePanel();
}

void PanelEvents::toolbarButton(platform::ControlName toolbar, int button) {
  if (routed(PanelEventKind::ToolbarButton, toolbar, button)) return;
  if (toolbar == panel::图片工具条) {
    PictureChange change;
    // Positions map to the change's codes: buttons 0 and 1 give mirror 1 and 2, buttons 2 and 3
    // give rotate 1 and 2. Other positions apply nothing.
    if (button == 0 || button == 1) change.mirror = button + 1;
    if (button == 2 || button == 3) change.rotate = button - 1;
    // Must be raised before the apply and lowered right after it; left raised, it would keep the
    // total-size boxes from applying sizes typed later.
    suppressSizeBoxApply = true;
    if (button >= 0 && button <= 3) properties_.applyPicturePanel(change);
    suppressSizeBoxApply = false;
    // The toolbar's buttons are commands, not states.
    editor_.controls().setButtonChecked(toolbar, button, false);
  }
}

void PanelEvents::replacePicture() {
  document::LayerEntry* entry = currentEntry(editor_.document());
  // Without a current picture object the dialog is not opened at all. The entry serves only for
  // this check and is not used again once the dialog has run.
  if (!entry || entry->object.objectType() != document::ObjectType::Picture) return;
  platform::FileRequest request;
  request.filter = QString::fromUtf8(kPictureFilter);
  std::optional<QString> path = platform::dialogs().chooseFile(request);
  if (!path) {
    // A cancelled dialog leaves the document as it was and only gives the focus back to the
    // canvas.
    editor_.documentViews().focusCanvas();
    return;
  }
  // The file chosen goes in by the file's row; the apply shows it.
  PictureChange change;
  pictureFileBinding().writeText(change, toGbk(*path));
  properties_.applyPicturePanel(change);
}

}  // namespace qb::editor
