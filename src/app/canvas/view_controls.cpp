/*
 * Turns scroll bar, wheel, zoom box and nudge box input into changes of the canvas view and of the
 * editor settings. Signals and filtered events end in the handle functions, and the free functions
 * at the top do the arithmetic and text parsing for them. A bar's position is what counts for
 * scrolling: the wheel first moves the vertical bar and then takes the same path as a drag,
 * through scrolled(). Text still open in the in-place editor is committed on that path before the
 * canvas is drawn again.
 */
#include "app/canvas/view_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QWheelEvent>
#include <cmath>

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_host.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/frame/main_window_names.h"
#include "app/settings/editor_settings.h"
#include "document/label_document.h"
#include "editor/properties/object_property_editor.h"
#include "platform/numbers.h"
#include "platform/settings_table.h"
#include "platform/text.h"

namespace qb::app {
namespace {

// Slack for comparisons, so that a typed 10 that comes out a hair below ten still passes.
constexpr double kEpsilon = 1e-7;
constexpr int kBarMinimum = 1;
constexpr int kBarStep = 100;
constexpr int kWheelStep = 2000;
constexpr double kSmallestTypedZoom = 10;

double numberOf(const QString& text) { return platform::leadingNumber(platform::fromQString(text)); }

}  // namespace

// "150%" gives 150 and so 1.5; "10" is just accepted and gives 0.1; "9.5" lies 0.5 under the limit
// and gives nothing, as does a number of zero.
std::optional<float> typedZoom(const QString& text) {
  const double v = numberOf(text);
  if (std::fabs(v) <= kEpsilon || v - kSmallestTypedZoom < -kEpsilon) return std::nullopt;
  return static_cast<float>(v / 100.0);
}

// A zoom of 0.333 becomes 33.3 and is shown as "33%", so the text can be coarser than the zoom in
// force.
QString zoomText(float zoom) {
  return QString::number(platform::roundHalfAway(double(zoom) * 100.0, 0), 'f', 0) + "%";
}

// "1.5 mm" is cut to "1.5" and gives 150. U+3000 is the full-width blank that Chinese input
// methods type.
float nudgeStepOfText(const QString& text) {
  QString t = text;
  t.remove(QChar(' ')).remove(QChar(0x3000)).remove(QChar('m'));
  return static_cast<float>(numberOf(t) * 100.0);
}

// The state must equal Alt exactly: Alt with Ctrl or Shift scrolls. A positive distance gives a
// negative bar step, towards the top of the label.
WheelStep wheelStep(int distance, int keyState) {
  if (keyState == render::kAltHeld) return {distance > 0 ? 1 : -1, 0};
  return {0, distance > 0 ? -kWheelStep : kWheelStep};
}

// The canvas is the QObject parent and deletes this object, so the reference to it stays valid.
ViewControls::ViewControls(CanvasHost& window, DesignCanvas& canvas)
    : QObject(&canvas), window_(window), canvas_(canvas) {
  for (bool vertical : {false, true}) {
    QScrollBar* b = bar(vertical);
    if (!b) continue;
    {
      // Raising the minimum to 1 can change the bar's value, and listeners already connected must
      // not take that for a scroll.
      const QSignalBlocker quiet(b);
      b->setRange(kBarMinimum, render::kScrollRange);
      b->setSingleStep(kBarStep);
      b->setPageStep(kBarStep);
      b->setTracking(false);
    }
    connect(b, &QScrollBar::valueChanged, this, [this, vertical] {
      // Positions the view itself sets move nothing further.
      if (!canvas_.settingScrollBars()) scrolled(vertical);
    });
  }
  if (CanvasWidget* c = window_.canvas()) c->installEventFilter(this);
  if (auto* zoom = window_.control<QComboBox>(main_window::缩放组合框)) {
    // A typed zoom is neither completed to an item nor added as one.
    zoom->setInsertPolicy(QComboBox::NoInsert);
    zoom->setCompleter(nullptr);
    // Enter reaches the box from its text field; the box itself takes it.
    zoom->installEventFilter(this);
    // activated comes only from a choice by the user, so a zoom box updated by code does not set
    // the zoom again.
    connect(zoom, &QComboBox::activated, this, &ViewControls::handleZoomComboChoice);
  }
  if (auto* step = window_.control<QLineEdit>(main_window::微调框)) {
    step->installEventFilter(this);
    connect(step, &QLineEdit::returnPressed, this, &ViewControls::handleNudgeStepBoxLostFocus);
  }
}

QScrollBar* ViewControls::bar(bool vertical) const {
  return window_.control<QScrollBar>(vertical ? main_window::纵向滚动条1 : main_window::横向滚动条1);
}

void ViewControls::handleHorizontalScroll() { scrolled(false); }
void ViewControls::handleVerticalScroll() { scrolled(true); }

// Both bars and the wheel end here. The view moves against the bar: at position 2000 and a factor
// of 4 the shift is -500 pixels.
void ViewControls::scrolled(bool vertical) {
  render::CanvasView& view = canvas_.view();
  QScrollBar* b = bar(vertical);
  if (!b) return;
  const float factor = vertical ? view.getScrollFactorY() : view.getScrollFactorX();
  // Without a factor the shift is not finite and the offset stays.
  const float shift = static_cast<float>(-b->value() / double(factor));
  // Exactly one of the two flags is true, so the same shift can be handed over for both axes.
  view.setScrollOffsetFromPixels(shift, !vertical, shift, vertical);
  view.drawRulers();
  if (window_.designer().document().documentOpen == 0) return;
  auto* editor = window_.control<QTextEdit>(main_window::文字编辑框);
  if (editor && editor->isVisible() && !editor->toPlainText().isEmpty()) {
    // The order matters: the text is committed before the redraw that shows it, and the snapshot
    // comes last to hold the finished state.
    window_.designer().properties().commitTextEditor();
    editor->hide();
    canvas_.redrawCanvas();
    takeFrameSnapshot();
    return;
  }
  canvas_.redrawCanvas();
}

void ViewControls::handleCanvasWheel(int distance, int keyState) {
  const WheelStep step = wheelStep(distance, keyState);
  if (step.zoom > 0) {
    window_.zoomIn();
    return;
  }
  if (step.zoom < 0) {
    window_.zoomOut();
    return;
  }
  QScrollBar* b = bar(true);
  if (!b) return;
  {
    // With signals blocked, setValue does not run scrolled() by itself; the call below does it
    // once. The bar clamps the value: from 1500 a step up ends at 1, not at -500.
    const QSignalBlocker quiet(b);
    b->setValue(b->value() + step.barDelta);
  }
  // At the bottom end the bar moves and the view stays.
  const int position = b->value();
  if (position != 0 && position != render::kScrollRange) handleVerticalScroll();
}

// The typed text is read before setZoom, which may rewrite the box, and put back afterwards.
void ViewControls::setZoomKeepingText(float zoom) {
  auto* combo = window_.control<QComboBox>(main_window::缩放组合框);
  const QString typed = combo ? combo->currentText() : QString();
  canvas_.view().setZoom(zoom);
  if (combo) combo->setEditText(typed);
}

void ViewControls::handleZoomComboEnter() {
  auto* combo = window_.control<QComboBox>(main_window::缩放组合框);
  if (!combo) return;
  const float current = window_.designer().document().zoomFactor;
  const std::optional<float> z = typedZoom(combo->currentText());
  if (!z) {
    showMessage("无效显示比例，请重新输入！", platform::MessageIcon::Exclamation);
  } else if (*z != current) {
    // The box keeps what was typed.
    setZoomKeepingText(*z);
    window_.focusCanvas();
    return;
  }
  // Reached when the text was refused or names the zoom already in force: typing "100" at a zoom
  // of 1 leaves "100%".
  combo->setEditText(zoomText(window_.designer().document().zoomFactor));
}

void ViewControls::handleZoomComboChoice(int index) {
  auto* combo = window_.control<QComboBox>(main_window::缩放组合框);
  if (!combo || index < 0) return;
  // The last items carry no value: they always set the zoom again.
  const float chosen = static_cast<float>(combo->itemData(index).toInt() / 100.0);
  if (chosen != window_.designer().document().zoomFactor) {
    const double v = numberOf(combo->itemText(index));
    // An item whose text gives no number above zero leaves the zoom as it is.
    if (v > kEpsilon) canvas_.view().setZoom(static_cast<float>(v / 100.0));
  }
  // Only a result of 0 sends the focus to the canvas; otherwise it stays where
  // repositionTextEditor left it.
  if (window_.designer().properties().repositionTextEditor() == 0) window_.focusCanvas();
}

void ViewControls::handleNudgeStepBoxLostFocus() {
  auto* box = window_.control<QLineEdit>(main_window::微调框);
  if (!box) return;
  const float step = nudgeStepOfText(box->text());
  editorSettings().nudgeStep = step;
  platform::storeSetting(platform::setting::kNudgeStep, platform::formatG(step, 6));
  box->setText(nudgeStepText(step));
  window_.focusCanvas();
}

bool ViewControls::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_.canvas() && event->type() == QEvent::Wheel) {
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Alt turns the wheel sideways on some desktops; the turn is what counts.
    const QPoint delta = wheel->angleDelta();
    handleCanvasWheel(delta.y() != 0 ? delta.y() : delta.x(), keyStateOf(wheel->modifiers()));
    return true;
  }
  if (watched == window_.control(main_window::缩放组合框) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      handleZoomComboEnter();
      return true;
    }
  }
  // The event is not consumed, since the line edit needs its own focus-out handling as well.
  if (watched == window_.control(main_window::微调框) && event->type() == QEvent::FocusOut)
    handleNudgeStepBoxLostFocus();
  return QObject::eventFilter(watched, event);
}

}  // namespace qb::app
