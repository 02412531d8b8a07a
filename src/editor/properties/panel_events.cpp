#include "editor/properties/panel_events.h"

#include <algorithm>

#include "document/colours.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/label_page_bindings.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/picture_bindings.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"
#include "platform/numbers.h"
#include "platform/programming_errors.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "render/canvas/label_page_change.h"

namespace qb::editor {
namespace {

constexpr double kTolerance = 1e-7;

PictureChange colourEffect(int effect) {
  PictureChange change;
  change.colourEffect = effect;
  return change;
}

PictureChange transparentColour(int colour) {
  PictureChange change;
  change.transparentColour = colour;
  return change;
}

// The picture file dialog 图片对话框: its filter as the user reads it, each
// description with the patterns it stands for.
const char* const kPictureFilter =
    "所有图片文件(*.bmp;*.jpg;*.gif;*.png;*.qbm) (*.bmp *.jpg *.jpeg *.gif *.png *.qbm);;"
    "BMP位图 (*.bmp);;JPG图片 (*.jpg *.jpeg);;GIF图片 (*.gif);;PNG图片 (*.png);;Quilbar图片 (*.qbm)";

// The object made current, or nullptr.
document::LayerEntry* currentEntry(document::LabelDocument& doc) {
  int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(n - 1)];
}

}  // namespace

QString pictureFileFilter() { return QString::fromUtf8(kPictureFilter); }

void PanelEvents::applyPage(const ShapeNames& shape) {
  if (&shape == &kLineShape) properties_.applyLinePanel();
  if (&shape == &kEllipseShape) properties_.applyEllipsePanel();
  if (&shape == &kDiamondShape) properties_.applyDiamondPanel();
  if (&shape == &kPolygonShape) properties_.applyPolygonPanel();
  if (&shape == &kCurveShape) properties_.applyCurvePanel();
  if (&shape == &kRectangleShape) properties_.applyRectanglePanel();
}

void PanelEvents::penRule(const ShapeNames& shape) {
  PanelControls& c = editor_.controls();
  c.setEnabled(shape.penWidth, c.currentIndex(shape.penType) == 0);
}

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

bool PanelEvents::widthBox(platform::ControlName control, int direction, bool spun) {
  const ShapeNames* shape = shapePageOf(control);
  if (!shape || control != shape->penWidth) return false;
  PanelControls& c = editor_.controls();
  double value = numberOf(c.text(control)) + (spun ? direction * 0.1 : 0.0);
  c.setText(control, fixedText(value, 1));
  if (numberOf(c.text(control)) < 0.1 - kTolerance) c.setText(control, QStringLiteral("0.1"));
  applyPage(*shape);
  return true;
}

void PanelEvents::itemSelected(platform::ControlName control) {
  if (routed(PanelEventKind::ItemSelected, control)) return;
  PanelControls& c = editor_.controls();
  const ShapeNames* shape = shapePageOf(control);
  if (shape && control == shape->penType) {
    penRule(*shape);
    applyPage(*shape);
  } else if (shape && !shape->hatch.empty() && control == shape->hatch) {
    hatchRule(*shape);
    applyPage(*shape);
  } else if (control == panel::渐变方向组合框) {
    c.setEnabled(panel::渐变矩形颜色2, selectedItemValue(c, control) != 0);
    properties_.applyGradientRectanglePanel();
  } else {
    labelPageEvent(PanelEventKind::ItemSelected, control);
  }
}

// The label page's background controls: only the values of the control
// that changed are given.
bool PanelEvents::labelPageEvent(PanelEventKind kind, platform::ControlName control) {
  PanelControls& c = editor_.controls();
  render::LabelPageChange change;
  if (const LabelPageBinding* row = bindingFor(labelPageBindings(), PanelEvent{kind, control, 0})) {
    storeMember(c, *row, change);
    editor_.views().applyLabelPageChange(change);
  } else if (kind == PanelEventKind::ItemSelected && control == panel::底纹组合框) {
    change.texture = selectedItemValue(c, control);
    change.textureColour = c.colour(panel::底纹颜色选择器);
    editor_.views().applyLabelPageChange(change);
    c.setEnabled(panel::底纹颜色选择器, c.currentIndex(control) != 0);
  } else {
    return false;
  }
  return true;
}

void PanelEvents::spinner(platform::ControlName control, int direction) {
  if (routed(PanelEventKind::Spinner, control, direction)) return;
  if (widthBox(control, direction, true)) return;
  PanelControls& c = editor_.controls();
  double value = numberOf(c.text(control));
  if (control == panel::矩形圆角角度) {
    value += direction;
    c.setText(control, value > kTolerance ? fixedText(value, 1) : QStringLiteral("0.0"));
    properties_.applyRectanglePanel();
  } else if (control == panel::曲线粗糙值) {
    if (direction > 0)
      c.setText(control, plainNumber(value + 1));
    else
      c.setText(control, value - 1 > 1 + kTolerance ? plainNumber(value - 1) : QStringLiteral("1"));
    properties_.applyCurvePanel();
  } else if (labelOutlineEvent(control, direction, true)) {
  } else if (control == panel::二值化编辑框) {
    int threshold = platform::leadingInteger(toGbk(c.text(control))) + direction;
    c.setText(control, intText(std::clamp(threshold, 0, 6)));
    properties_.applyPicturePanel(colourEffect(2));
  }
}

void PanelEvents::enterKey(platform::ControlName control) {
  if (routed(PanelEventKind::EnterKey, control)) return;
  if (widthBox(control, 0, false)) return;
  PanelControls& c = editor_.controls();
  double value = numberOf(c.text(control));
  if (control == panel::矩形圆角角度) {
    c.setText(control, value > kTolerance ? fixedText(value, 1) : QStringLiteral("0.0"));
    properties_.applyRectanglePanel();
  } else if (control == panel::曲线粗糙值) {
    if (value <= 1 + kTolerance) c.setText(control, QStringLiteral("1"));
    properties_.applyCurvePanel();
  } else if (labelOutlineEvent(control, 0, false)) {
  } else if (control == panel::二值化编辑框) {
    int threshold = platform::leadingInteger(toGbk(c.text(control)));
    c.setText(control, intText(std::clamp(threshold, 0, 6)));
    properties_.applyPicturePanel(colourEffect(2));
  }
}

void PanelEvents::clicked(platform::ControlName control) {
  if (routed(PanelEventKind::Clicked, control)) return;
  PanelControls& c = editor_.controls();
  if (control == panel::直线首箭头 || control == panel::直线尾箭头) {
    properties_.applyLinePanel();
  } else if (control == panel::矩形圆角选择框) {
    c.setEnabled(panel::矩形圆角角度, !c.enabled(panel::矩形圆角角度));
    properties_.applyRectanglePanel();
  } else if (const PictureBinding* row =
                 bindingFor(picturePageBindings(), PanelEvent{PanelEventKind::Clicked, control, 0})) {
    PictureChange change;
    storeMember(c, *row, change);
    properties_.applyPicturePanel(change);
  } else if (control == panel::图片恢复实际尺寸按钮) {
    PictureChange change;
    change.naturalSize = true;
    properties_.applyPicturePanel(change);
  } else if (control == panel::图片透明色选择框) {
    bool nowEnabled = !c.enabled(panel::图片透明色器);
    c.setEnabled(panel::图片透明色器, nowEnabled);
    if (!nowEnabled) {
      properties_.applyPicturePanel(transparentColour(document::kNoColour));
      return;
    }
    // Black is kept apart from "no colour".
    if (c.colour(panel::图片透明色器) == 0) c.setColour(panel::图片透明色器, 0x01000000);
    properties_.applyPicturePanel(transparentColour(c.colour(panel::图片透明色器)));
  } else if (control == panel::颜色效果单选框1) {
    properties_.applyPicturePanel(colourEffect(0));
  } else if (control == panel::颜色效果单选框2 || control == panel::颜色效果单选框3) {
    if (editor_.document().currentObject != 0)
      properties_.applyPicturePanel(colourEffect(control == panel::颜色效果单选框2 ? 1 : 2));
  } else if (control == panel::图片更换按钮) {
    replacePicture();
  } else {
    labelOutlineEvent(control, 0, false);
  }
}

void PanelEvents::colourChanged(platform::ControlName control) {
  if (routed(PanelEventKind::ColourChanged, control)) return;
  if (const ShapeNames* shape = shapePageOf(control)) {
    applyPage(*shape);
  } else if (control == panel::渐变矩形颜色1 || control == panel::渐变矩形颜色2) {
    properties_.applyGradientRectanglePanel();
  } else if (control == panel::图片透明色器) {
    PanelControls& c = editor_.controls();
    if (c.colour(control) == 0) c.setColour(control, 0x01000000);
    properties_.applyPicturePanel(transparentColour(c.colour(control)));
  } else {
    labelPageEvent(PanelEventKind::ColourChanged, control);
  }
}

void PanelEvents::focusLost(platform::ControlName control) { routed(PanelEventKind::FocusLost, control); }

void PanelEvents::textChanged(platform::ControlName control) {
  if (routed(PanelEventKind::TextChanged, control)) return;
  if (control != panel::直线箭头大小 || platform::controlEventsSuppressed()) return;
  if (numberOf(editor_.controls().text(control)) > kTolerance) properties_.applyLinePanel();
}

void PanelEvents::toolbarButton(platform::ControlName toolbar, int button) {
  if (routed(PanelEventKind::ToolbarButton, toolbar, button)) return;
  if (toolbar == panel::图片工具条) {
    PictureChange change;
    if (button == 0 || button == 1) change.mirror = button + 1;
    if (button == 2 || button == 3) change.rotate = button - 1;
    suppressSizeBoxApply = true;
    if (button >= 0 && button <= 3) properties_.applyPicturePanel(change);
    suppressSizeBoxApply = false;
    // The toolbar's buttons are commands, not states.
    editor_.controls().setButtonChecked(toolbar, button, false);
  }
}

void PanelEvents::replacePicture() {
  document::LayerEntry* entry = currentEntry(editor_.document());
  if (!entry || entry->object.objectType() != document::ObjectType::Picture) return;
  platform::FileRequest request;
  request.filter = QString::fromUtf8(kPictureFilter);
  std::optional<QString> path = platform::dialogs().chooseFile(request);
  if (!path) {
    editor_.views().focusCanvas();
    return;
  }
  PictureChange change;
  change.path = toGbk(*path);
  properties_.applyPicturePanel(change);
}

}  // namespace qb::editor
