#pragma once
// The property panel's control events: each normalises what was typed,
// enables or disables the controls that depend on it and hands the change
// to the apply operation of its group.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "editor/panel/main_window_names.h"
#include "platform/ui/control_names.h"

namespace qb::editor {

class CanvasEditor;
class ObjectPropertyEditor;
struct ShapeNames;

// One user event of a panel control, as the routes see it.
enum class PanelEventKind {
  ItemSelected,
  Spinner,
  EnterKey,
  Clicked,
  ColourChanged,
  TextChanged,
  ToolbarButton,
  PicturePressed,
  // A text box left with the mouse or Tab: what was typed there is kept.
  FocusLost
};

struct PanelEvent {
  PanelEventKind kind = PanelEventKind::Clicked;
  platform::ControlName control;
  // The spinner's direction or the toolbar button's position; 0 otherwise.
  int value = 0;
};

// A route answers the events of the controls it owns and returns true; the
// pages whose handlers live above this library (the barcode panels, the
// content modes, the data sources) reach their controls through one.
using PanelRoute = std::function<bool(const PanelEvent&)>;

class PanelEvents {
 public:
  PanelEvents(CanvasEditor& editor, ObjectPropertyEditor& properties)
      : editor_(editor), properties_(properties) {}

  // A combo's item chosen by the user.
  void itemSelected(platform::ControlName control);
  // A spinner's up (+1) or down (−1) button.
  void spinner(platform::ControlName control, int direction);
  // Enter in an edit box or a combo's edit box.
  void enterKey(platform::ControlName control);
  // A text box that loses the keyboard focus; only the routes answer it.
  void focusLost(platform::ControlName control);
  void clicked(platform::ControlName control);
  void colourChanged(platform::ControlName control);
  void textChanged(platform::ControlName control);
  // A toolbar's button, by position from 0.
  void toolbarButton(platform::ControlName toolbar, int button);
  // A picture used as a click target (the label outline's 图片框4 ...).
  void picturePressed(platform::ControlName control);

  // The typed geometry: the total-size boxes (属性_总宽框, 属性_总高框) on
  // Enter, on losing the focus and by their spinners, resizing the current
  // object or, with nothing selected, the label; Enter in the X/Y status
  // boxes moving the selection.
  void sizeBoxEnter(platform::ControlName box);
  void sizeBoxFocusLost(platform::ControlName box);
  void sizeBoxStep(platform::ControlName box, int direction);
  void positionBoxEnter(platform::ControlName xBox = main_window::状左边框,
                        platform::ControlName yBox = main_window::状顶边框);

  // Routes are asked in the order they were added, before the panel's own
  // handlers; the first that answers ends the event.
  void addRoute(PanelRoute route) { routes_.push_back(std::move(route)); }

  // Raised while the picture toolbar works, so that the lost-focus handlers
  // of the total-size boxes do not apply a size a second time.
  bool suppressSizeBoxApply = false;

 private:
  bool widthBox(platform::ControlName control, int direction, bool spun);
  void applyPage(const ShapeNames& shape);
  void penRule(const ShapeNames& shape);
  void hatchRule(const ShapeNames& shape);
  // A control of the label page's binding table; false for any other.
  bool labelPageEvent(const PanelEvent& event);
  bool pictureEvent(const PanelEvent& event);
  void replacePicture();
  void applySizeBox(platform::ControlName box);

  bool routed(PanelEventKind kind, platform::ControlName control, int value = 0) const;

  CanvasEditor& editor_;
  ObjectPropertyEditor& properties_;
  std::vector<PanelRoute> routes_;
};

// The filter of the picture file dialog 图片对话框.
QString pictureFileFilter();

}  // namespace qb::editor
