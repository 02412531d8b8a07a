/*
 * Turns key events seen application-wide into canvas commands. An event goes from eventFilter,
 * which drops non-key events and repeated deliveries to parents, to handleKey, which packs key,
 * modifiers, focus and blocking into a KeyInput. decideKey names the action from that, and act or
 * escape carries it out on the designer, the canvas and the shared editing state. The boolean that
 * comes back up decides whether the focused control still sees the key, so each true on that path
 * takes a key away from the rest of the window.
 */
#include "app/canvas/keyboard_filter.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/canvas/draw_tools.h"
#include "app/editing/clipboard_commands.h"
#include "app/editing/editor_commands.h"
#include "app/frame/blocking_windows.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/gestures/inverted_outlines.h"
#include "editor/panel/panel_names.h"
#include "render/canvas/cursor_codes.h"

namespace qb::app {
namespace {

// The drop-down lists whose arrows choose an item and nudge nothing.
const platform::ControlName kFontCombos[] = {
    editor::panel::条码字体组合框,      editor::panel::二维码字体组合框, editor::panel::条码类型组合框,
    editor::panel::二维_条码类型组合框, editor::panel::段落字体组合框,   main_window::全局字体组合框};

constexpr int kPictureLibraryPage = 3;

// Climbs the whole parent chain, because the focus may sit in a child of the drop-down list. A
// combo box with another name does not end the search; its parents are still tried.
bool isFontCombo(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    if (!qobject_cast<const QComboBox*>(w)) continue;
    for (platform::ControlName name : kFontCombos)
      if (w->objectName() == name.text()) return true;
  }
  return false;
}

}  // namespace

KeyboardFilter::KeyboardFilter(CanvasHost& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  // Installed on the application and not on the canvas, so keys aimed at panels and toolbars come
  // through here too.
  qApp->installEventFilter(this);
}

KeyboardFilter::~KeyboardFilter() {
  // qApp is null once the application object is gone, and then there is nothing to remove the
  // filter from.
  if (qApp) qApp->removeEventFilter(this);
}

FocusKind KeyboardFilter::focusKindOf(const QWidget* focus) {
  if (!focus) return FocusKind::None;
  if (qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus) ||
      qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus))
    return FocusKind::TextBox;
  // The order of the tests matters: an editable list is typed into, so it keeps every key even if
  // its name is among kFontCombos. Likewise the popup test below comes before isFontCombo.
  if (auto* combo = qobject_cast<const QComboBox*>(focus); combo && combo->isEditable())
    return FocusKind::TextBox;
  // An open menu's or drop-down list's arrows choose its items; they must
  // not move the label's objects.
  if (focus->window()->windowType() == Qt::Popup || qobject_cast<const QMenuBar*>(focus))
    return FocusKind::TextBox;
  if (isFontCombo(focus)) return FocusKind::FontCombo;
  return FocusKind::Other;
}

// Qt hands an ignored key event to the parent widget as the same event object. A second sight of
// that address at an ancestor of the first receiver is such a hand-on and is refused. The address
// alone would not do, since a later event can reuse it; one arriving at the same widget again
// counts as new. lastEvent_ is only compared, never dereferenced.
bool KeyboardFilter::firstReceiver(QObject* watched, const QEvent* event) {
  auto* widget = static_cast<QWidget*>(watched);
  auto* last = qobject_cast<QWidget*>(lastReceiver_.data());
  if (event == lastEvent_ && last && last != widget && widget->isAncestorOf(last)) return false;
  lastEvent_ = event;
  lastReceiver_ = watched;
  return true;
}

// Besides a blocking window, the picture library page blocks the keys while a folder is chosen in
// its list (index 0 or above; -1 is no choice).
bool KeyboardFilter::keyBlocked() const {
  if (keysBlockedByWindow()) return true;
  auto* panel = window_.control<QTabWidget>(main_window::总选择夹);
  auto* folders = window_.control<QComboBox>(main_window::图片库目录组合框);
  return panel && folders && panel->currentIndex() == kPictureLibraryPage && folders->currentIndex() >= 0;
}

bool KeyboardFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Key events also reach window objects that are not widgets; the isWidgetType test keeps those
  // out and makes the casts to QWidget below valid.
  if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
    return QObject::eventFilter(watched, event);
  if (frameState().mainWindowClosing || !firstReceiver(watched, event))
    return QObject::eventFilter(watched, event);
  if (handleKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event))) return true;
  return QObject::eventFilter(watched, event);
}

bool KeyboardFilter::handleKey(QWidget* receiver, QKeyEvent& key) {
  const bool release = key.type() == QEvent::KeyRelease;
  // A held key repeats press and release; only the last release is one.
  if (release && key.isAutoRepeat()) return false;
  KeyInput in;
  in.key = virtualKeyOf(key.key(), key.modifiers() & Qt::KeypadModifier);
  in.release = release;
  in.shift = key.modifiers() & Qt::ShiftModifier;
  in.ctrl = key.modifiers() & Qt::ControlModifier;
  // The focus is judged by the widget receiving this event, not by asking the application for its
  // focus widget.
  in.focus = focusKindOf(receiver);
  // Only read when a press of a key with an action comes that far.
  in.blocked = !release && in.key != kVkEscape && in.focus != FocusKind::TextBox && keyBlocked();
  const KeyAction action = decideKey(in, lastKey_);
  if (action == KeyAction::Escape) return escape();
  // Asked before act runs, so the answer rests on the selection the key met and not on what the
  // command left.
  const bool taken = canvasTakesKey(in, canvasHasSelection());
  act(action, in.key);
  const bool onCanvas = receiver == window_.canvas();
  if (onCanvas && !release) canvasKeyPressed(in.key);
  // The canvas does nothing more with the arrows: they were this filter's.
  return taken || (onCanvas && in.key >= kVkLeft && in.key <= kVkDown);
}

bool KeyboardFilter::canvasHasSelection() {
  return somethingSelected(window_.designer().document()) || canvas_.editor().editing().selectedGuide != 0;
}

bool KeyboardFilter::escape() {
  render::EditingState& e = canvas_.editor().editing();
  // The state is a set of references, so escapeKey clears the flags in the canvas's editing state
  // itself.
  const EscapeResult r = escapeKey({e.resizeActive, e.drawingActive, e.curveInProgress, e.polygonInProgress,
                                    e.moveActive, e.skipNextSnapshot});
  if (r.cancelled) {
    canvas_.redrawCanvas();
    // The redraw took the outlines off the screen: forget them, and the open figures.
    editor::GestureContext g = canvas_.gestures().gesture();
    editor::cancelPointLists(g);
  }
  // Only a cancelled resize ends here. Otherwise the area-centre mode is left as well, and
  // returning false lets Esc go on to the focused control.
  if (r.swallowed) return true;
  canvas_.editor().leaveAreaCentreMode();
  return false;
}

void KeyboardFilter::act(KeyAction action, int key) {
  switch (action) {
    case KeyAction::BringForward:
      layerOrderCommand(window_.designer(), 0);
      break;
    case KeyAction::SendBackward:
      layerOrderCommand(window_.designer(), 1);
      break;
    case KeyAction::BringToFront:
      layerOrderCommand(window_.designer(), 2);
      break;
    case KeyAction::SendToBack:
      layerOrderCommand(window_.designer(), 3);
      break;
    case KeyAction::Nudge:
    case KeyAction::NudgeFar:
      // The arrow handler takes a key state, not an action, so the far nudge travels as the Shift
      // flag.
      canvas_.gestures().handleArrowKey(key, action == KeyAction::NudgeFar ? render::kShiftHeld : 0);
      break;
    case KeyAction::PassOn:
    case KeyAction::Escape:
      break;
  }
}

void KeyboardFilter::canvasKeyPressed(int key) {
  if (key == kVkSpace)
    toggleSpaceTool();
  else if (key == kVkAdd)
    duplicateSelection();
}

// Button 0 is the pointer, and the buttons share their indexes with drawToolButtons. With button 3
// checked, Space stores 3 and checks button 0; the next Space checks button 3 again, restores its
// tool and stores 0.
void KeyboardFilter::toggleSpaceTool() {
  auto* strip = window_.control<QToolBar>(main_window::画图工具条组件);
  if (!strip) return;
  const QList<QAction*> buttons = strip->actions();
  const auto tools = drawToolButtons();
  if (buttons.isEmpty()) return;
  render::EditingState& e = canvas_.editor().editing();
  // The size test guards against a remembered index the toolbar no longer has. If it fails, or
  // nothing is remembered, the other branch runs and the pointer ends up chosen.
  if (buttons.at(0)->isChecked() && rememberedToolButton_ != 0 && rememberedToolButton_ < buttons.size()) {
    buttons.at(rememberedToolButton_)->setChecked(true);
    e.toolMode = render::kDrawingMode;
    e.chosenTool = tools[size_t(rememberedToolButton_)].tool;
    rememberedToolButton_ = 0;
  } else {
    rememberedToolButton_ = 0;
    for (int i = 0; i < buttons.size(); ++i)
      if (buttons.at(i)->isChecked()) {
        // If the pointer itself is the checked button this stores 0, which reads as nothing
        // remembered.
        rememberedToolButton_ = i;
        break;
      }
    buttons.at(0)->setChecked(true);
    e.toolMode = render::kPointerMode;
    e.chosenTool = render::kPointerTool;
  }
  // A widget still grabbing the mouse would go on receiving its events after the tool has changed.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  canvas_.gestures().setCanvasCursor(buttons.at(0)->isChecked() ? render::kArrowCursor
                                                                : render::kDrawingCursor);
}

void KeyboardFilter::duplicateSelection() {
  // The clipboard's copy, then its paste only when the copy worked, one undo step.
  copyAndPasteSelection(window_.designer());
}

}  // namespace qb::app
