#pragma once
// What the windows and commands outside the frame ask of the main window:
// its own widget, the designer it shows (the document, its design context
// and canvas editor), the canvas's readiness and focus, the caption, the
// views that follow the document, operator mode and the view colours. They are
// given this instead of the main window, so that they need not know its
// controls; the main window implements it.
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform/ui/control_names.h"

class QAction;
class QComboBox;

namespace qb::document {
class DocumentViews;
}

namespace qb::app {

class CanvasHost;
class Designer;

class FrameWindow {
 public:
  // The window itself: the parent of the modal windows opened for it.
  virtual QWidget& widget() = 0;
  // A control of the window by its name (its objectName); nullptr when it
  // has none.
  virtual QWidget* control(platform::ControlName name) const = 0;
  // A menu entry by its caption (its objectName); nullptr when there is none.
  virtual QAction* menuAction(const QString& caption) const = 0;
  template <typename T>
  T* control(platform::ControlName name) const {
    return qobject_cast<T*>(control(name));
  }
  // The designer whose document the window shows and edits.
  virtual Designer& designer() = 0;
  virtual bool canvasEnabled() const = 0;
  // While a paragraph is edited in place on the canvas.
  virtual bool inPlaceEditorVisible() const = 0;
  virtual void focusCanvas() = 0;
  virtual void showDocumentCaption() = 0;
  virtual document::DocumentViews& documentViews() = 0;
  // The same window as the canvas and the panel pages that work on it see it.
  virtual CanvasHost& canvasHost() = 0;
  // Operator mode and normal mode.
  virtual void lockDesigner() = 0;
  virtual void unlockDesigner() = 0;
  // 登录..., offered while a stored password may lock the designer.
  virtual void setLoginEntryEnabled(bool enabled) = 0;
  virtual void setRulerCursorColour(std::uint32_t rgb) = 0;
  virtual void applyViewColours() = 0;
  // 图层组合框, the object list, which a data source added by a window
  // joins at the top; nullptr before the window has made its controls.
  virtual QComboBox* objectListCombo() = 0;
  // The transparent cover over the design while a print job runs, so that
  // nothing can be edited under it.
  virtual void coverDesign(bool covered) = 0;
  // The position read-outs 状左边框 and 状顶边框 back to "0.00 mm".
  virtual void clearPositionReadouts() = 0;
  // The toolbar buttons show what their commands can do now (after a change
  // of the selection or the label).
  virtual void refreshToolbarStates() = 0;

 protected:
  ~FrameWindow() = default;
};

// The main window as a command registered at start-up finds it when it
// runs: nullptr before the start window has made it, and in a print run
// that never needed it.
using FrameWindowSource = std::function<FrameWindow*()>;

// The main window of this moment, the program's designer's
// (Designer::frameWindow), for code that every part of the program reaches
// without a caller to hand it over (the undo history's views, the modal
// parent of a message); a command or window takes it from the designer or
// the window it is given instead. nullptr while there is none.
FrameWindow* currentFrameWindow();

// After a toolbar button or a print: the focus goes back to the design
// canvas, unless the in-place text editor, placed again at the new zoom,
// keeps it.
void focusCanvasUnlessEditing();

// The modal parent a window gets from the main window, or from the
// source of it: the main window's widget, or nullptr (the window then
// stands alone).
inline QWidget* parentWidgetOf(FrameWindow* window) { return window ? &window->widget() : nullptr; }
inline QWidget* parentWidgetOf(const FrameWindowSource& frame) {
  return parentWidgetOf(frame ? frame() : nullptr);
}

}  // namespace qb::app
