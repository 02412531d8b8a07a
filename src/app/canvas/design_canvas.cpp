/*
 * Ties the label's view and its drawing editor to the main window's canvas, rulers and scroll
 * bars. A redraw reads the settings again, sizes the surfaces, lets the editor draw and then shows
 * the result. A zoom comes back through the view's zoomChanged callback, which stores it and
 * updates the read-outs. The object also makes the event helpers of the canvas and shares its
 * gesture state with the designer's editor until it is destroyed.
 */
#include "app/canvas/design_canvas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextEdit>

#include "app/canvas/canvas_button_events.h"
#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/keyboard_filter.h"
#include "app/canvas/text_editor_growth.h"
#include "app/canvas/view_controls.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/settings/editor_settings.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "platform/settings_table.h"
#include "render/canvas/rulers.h"

namespace qb::app {

namespace {

// Positions beyond this come from a pointer outside the canvas.
constexpr int kLargestMousePosition = 65000;

}  // namespace

// The order counts: the settings are read before the editor receives them, the view exists before
// the editor that draws through it, and both exist before the helpers that are given this canvas.
// The named canvas widgets must already be in the window, because their surfaces are taken without
// a test.
DesignCanvas::DesignCanvas(CanvasHost& window) : QObject(&window.widget()), window_(window) {
  readSettings();
  view_ = std::make_unique<render::CanvasView>(window_.designer().document(), *this);
  render::DesignCanvases canvases{widget(main_window::主画板组件)->surface(),
                                  widget(main_window::临时画板组件1)->surface(),
                                  widget(main_window::临时画板组件2)->surface()};
  editor_ =
      std::make_unique<render::CanvasEditor>(window_.designer().document(), *view_, canvases, settings_);
  editor_->inPlaceEditor = [this] {
    render::InPlaceEditorState state;
    // The text editor is looked up when its state is first asked for and then remembered; as long
    // as there is none, the default state is returned.
    if (!textEditor_) textEditor_ = window_.control<QTextEdit>(main_window::文字编辑框);
    if (QTextEdit* editor = textEditor_) {
      state.visible = editor->isVisible();
      state.heightPixels = editor->height();
      state.lineCount = editor->document()->lineCount();
    }
    return state;
  };
  // The one place a zoom lands: the settings, the readouts, the rulers.
  view_->zoomChanged = [this](float zoom) {
    editorSettings().zoomFactor = zoom;
    window_.updateZoomStatus(zoom);
  };
  canvas_ = widget(main_window::主画板组件);
  canvas_->setMouseTracking(true);
  canvas_->installEventFilter(this);
  rulers_[0] = widget(main_window::横尺子画板);
  rulers_[1] = widget(main_window::纵尺子画板);
  rulerCorner_ = window_.control(main_window::尺子图片框1);
  // The rulers and their corner are watched for the double click that changes the unit.
  for (QWidget* w : {static_cast<QWidget*>(rulers_[0]), static_cast<QWidget*>(rulers_[1]), rulerCorner_})
    if (w) w->installEventFilter(this);
  registerCommands();
  gestures_ = new CanvasGestures(window_, *this);
  new KeyboardFilter(window_, *this);
  new ViewControls(window_, *this);
  new CanvasButtonEvents(window_, *this);
  new TextEditorGrowth(window_, *this);
  // The editing operations read and leave the gesture state this redraw reads.
  window_.designer().editor().attachEditingState(&editor_->editing());
}

DesignCanvas::~DesignCanvas() {
  editor::CanvasEditor& editing = window_.designer().editor();
  // The designer's editor holds a pointer to state that dies with editor_, so it is detached here.
  // The comparison leaves it alone when another canvas has attached its own state in the meantime.
  if (&editing.editing() == &editor_->editing()) editing.attachEditingState(nullptr);
}

void DesignCanvas::readSettings() {
  const EditorSettings& s = editorSettings();
  settings_.dataSourceDisplay = s.boundFieldDisplay;
  settings_.guidePenStyle = s.guidePen.style;
  settings_.guidePenColour = s.guidePen.colour;
  settings_.shadowColour = s.pageShadowColour;
  settings_.canvasBackground = s.canvasBackground;
  settings_.assistanceLineStyle = s.assistLineStyle;
  settings_.assistanceLineColour = s.assistLineColour;
  // Taken from the settings table itself, not from editorSettings().
  settings_.pageOutline = platform::settingFlag(platform::setting::kPageOutline);
  // Anything but 2 counts as 1, so a stored 0 also shows millimetres.
  rulerUnitDisplay_ = s.rulerUnit == 2 ? 2 : 1;
}

CanvasWidget* DesignCanvas::widget(platform::ControlName name) const {
  return window_.control<CanvasWidget>(name);
}

void DesignCanvas::registerCommands() {
  // The commands outlive a window that closes before the program ends (the
  // tests open several): a closed window's canvas does nothing.
  QPointer<DesignCanvas> self(this);
  const RoomCommands<Room::canvas> room;
  room.add(Command::zoomToFitCommand, [self] {
    if (self) self->view().zoomToFit();
  });
  room.add(Command::zoomActualSizeCommand, [self] {
    if (self) self->view().zoomActualSize();
  });
  // This is a single slot, unlike a command list: a canvas made later replaces the callback.
  services().redrawCanvas = [self] {
    if (self) self->redrawCanvas();
  };
}

int DesignCanvas::canvasWidthPixels() const { return widget(main_window::主画板组件)->width(); }
int DesignCanvas::canvasHeightPixels() const { return widget(main_window::主画板组件)->height(); }

int DesignCanvas::scrollPosition(bool vertical) const {
  auto* bar = window_.control<QScrollBar>(vertical ? main_window::纵向滚动条1 : main_window::横向滚动条1);
  // Without a scroll bar the view counts as unscrolled.
  return bar ? bar->value() : 0;
}

void DesignCanvas::setScrollPosition(bool vertical, int position) {
  auto* bar = window_.control<QScrollBar>(vertical ? main_window::纵向滚动条1 : main_window::横向滚动条1);
  if (!bar) return;
  // setValue emits valueChanged before it returns, so the flag is up while the listeners run and
  // marks the move as the program's own.
  settingBars_ = true;
  bar->setValue(position);
  settingBars_ = false;
}

void DesignCanvas::redrawCanvas() {
  // The settings window and the start-up change the view settings without
  // telling the canvas; [Edit] PageLine is read at every page draw.
  readSettings();
  // Comes before the drawing, so that the editor works on surfaces of the widget's present size.
  resizeWorkCanvases();
  editor_->redrawCanvas();
  // The widget keeps painting its previous copy until this call, so it has to follow the drawing.
  widget(main_window::主画板组件)->showSurface();
  // Every change of the label or the selection is drawn again: the toolbar
  // buttons follow what was drawn.
  window_.refreshToolbarStates();
}

// The two work canvases take the size of the visible surface, not that of their own widgets, so
// that whole pictures can be copied between the three. The visible one is synchronised first, as
// the others are measured from it.
void DesignCanvas::resizeWorkCanvases() {
  CanvasWidget* visible = widget(main_window::主画板组件);
  visible->syncSurfaceSize();
  for (platform::ControlName name : {main_window::临时画板组件1, main_window::临时画板组件2})
    widget(name)->surface().resize(visible->surface().widthPixels(), visible->surface().heightPixels());
}

// Each ruler is drawn on its buffer and copied over when complete, so a half-drawn scale is never
// shown.
void DesignCanvas::drawRulers() {
  window_.updateZoomStatus(view_->zoom());
  const render::MmPoint offset = view_->viewOffset();
  struct Ruler {
    platform::ControlName shown;
    platform::ControlName buffer;
    bool vertical;
    double offset;
  };
  int fontSize = 0;
  for (const Ruler& r : {Ruler{main_window::横尺子画板, main_window::临时尺子画板1, false, offset.x},
                         Ruler{main_window::纵尺子画板, main_window::临时尺子画板2, true, offset.y}}) {
    CanvasWidget* shown = widget(r.shown);
    render::CanvasSurface& buffer = widget(r.buffer)->surface();
    buffer.setBackground(editorSettings().rulerColour);
    shown->syncSurfaceSize();
    buffer.resize(shown->width(), shown->height());
    // Zero means not fitted yet. The horizontal ruler comes first in the list, and its height is
    // its thickness; the vertical ruler then reuses that size, as its own height is its length and
    // would not suit the fitting.
    if (fontSize == 0) fontSize = render::fitRulerFont(buffer, buffer.drawableHeight());
    render::drawRuler(buffer, r.vertical, view_->zoom(), r.offset, rulerUnitDisplay_, fontSize);
    shown->surface().copyFrom(buffer);
    shown->showSurface();
  }
}

void DesignCanvas::setRulerUnitDisplay(bool millimetres) {
  // Asking for the unit already in use stores and redraws nothing: with display 1, a call with
  // true returns here.
  if ((rulerUnitDisplay_ == 1) == millimetres) return;
  platform::storeSetting(platform::setting::kRulerUnit, millimetres ? "1" : "2");
  rulerUnitDisplay_ = millimetres ? 1 : 2;
  // The settings in memory have to change too: readSettings takes the unit from them at the next
  // redraw and would otherwise bring the old one back.
  editorSettings().rulerUnit = rulerUnitDisplay_;
  drawRulers();
}

void DesignCanvas::moveRulerCursorMarks(int x, int y) {
  // 65001 becomes 0, while 65000 stays and is left to the width test below.
  if (x > kLargestMousePosition) x = 0;
  if (y > kLargestMousePosition) y = 0;
  QWidget* top = window_.control(main_window::光标上);
  QWidget* left = window_.control(main_window::光标左);
  QWidget* horizontal = widget(main_window::横尺子画板);
  QWidget* vertical = widget(main_window::纵尺子画板);
  // An x outside the horizontal ruler leaves both marks as they are, the one for y included.
  if (!top || !left || x < 0 || x > horizontal->width()) return;
  // The ruler's own position is added because the mark is placed in its parent's coordinates: a
  // ruler at 30 and a pointer at 100 put the one-pixel mark at 130.
  top->setGeometry(horizontal->x() + x, horizontal->y(), 1, horizontal->height());
  // With y out of range only the left mark keeps its old place; the top one has already moved, and
  // both are shown.
  if (y >= 0 && y <= vertical->height())
    left->setGeometry(vertical->x(), vertical->y() + y, vertical->width(), 1);
  top->show();
  left->show();
  top->raise();
  left->raise();
}

bool DesignCanvas::eventFilter(QObject* watched, QEvent* event) {
  // During closing the marks and rulers are left alone, as their controls may be going away.
  if (frameState().mainWindowClosing) return QObject::eventFilter(watched, event);
  if (watched == canvas_) {
    if (event->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      moveRulerCursorMarks(p.x(), p.y());
    } else if (event->type() == QEvent::Leave) {
      window_.hideCursorMarks();
    }
  } else if (event->type() == QEvent::MouseButtonDblClick &&
             (watched == rulers_[0] || watched == rulers_[1] || watched == rulerCorner_)) {
    // Switches between the two units: display 1 passes false and becomes 2, display 2 passes true
    // and becomes 1.
    setRulerUnitDisplay(rulerUnitDisplay_ != 1);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app
