/*
 * Shows one label window as the tip of many controls. create() makes the window, and addTool then
 * puts a control in the tools map and installs this object as its event filter; a tool-tip event
 * for that control leads through eventFilter to show(), which sets the text, places the window and
 * starts the hiding timer. The map and the installed filters must stay in step. destroy() undoes
 * both and lets create() be called again.
 */
#include "app/common/tooltip_window.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include "app/common/colour_picker.h"

namespace qb::app {

TooltipWindow::~TooltipWindow() { destroy(); }

QWidget* TooltipWindow::create(const TooltipCreateOptions& options) {
  if (window_) return nullptr;
  // The label has no parent, so no other widget deletes it; destroy() does.
  auto* label = new QLabel(nullptr, Qt::ToolTip | Qt::WindowStaysOnTopHint);
  label->setObjectName(options.balloon ? "balloonTooltip" : "tooltip");
  label->setWordWrap(options.wideText);
  if (options.wideText) label->setMaximumWidth(1024);
  label->setAutoFillBackground(true);
  label->setMargin(4);
  if (options.balloon) label->setStyleSheet("border: 1px solid gray; border-radius: 6px;");
  // Set before the colours, because both setters do nothing while window_ is null. The default
  // background 0xE1FFFF is a light yellow.
  window_ = label;
  setBackColour(0xE1FFFF);
  setTextColour(0);
  return label;
}

int TooltipWindow::addTool(QWidget* control, const QString& text, bool centred) {
  if (!window_ || !control) return 0;
  // Adding a control again replaces its text and placement. The key is a plain pointer, so a
  // control has to be taken out with deleteTool before it is destroyed.
  tools_[control] = Tool{text, centred};
  control->installEventFilter(this);
  return 1;
}

void TooltipWindow::deleteTool(QWidget* control) {
  if (!window_) return;
  if (tools_.erase(control)) control->removeEventFilter(this);
}

std::uint32_t TooltipWindow::getBackColour() const {
  return window_ ? fromQColor(window_->palette().color(QPalette::Window)) : 0;
}

void TooltipWindow::setBackColour(std::uint32_t rgb) {
  if (!window_) return;
  QPalette palette = window_->palette();
  palette.setColor(QPalette::Window, toQColor(rgb));
  window_->setPalette(palette);
}

std::uint32_t TooltipWindow::getTextColour() const {
  return window_ ? fromQColor(window_->palette().color(QPalette::WindowText)) : 0;
}

void TooltipWindow::setTextColour(std::uint32_t rgb) {
  if (!window_) return;
  QPalette palette = window_->palette();
  palette.setColor(QPalette::WindowText, toQColor(rgb));
  window_->setPalette(palette);
}

void TooltipWindow::updateToolText(QWidget* control, const QString& text) {
  if (!window_) return;
  auto it = tools_.find(control);
  if (it == tools_.end()) return;
  it->second.text = text;
  if (window_->isVisible()) window_->setText(text);
}

// A value of 0 or less leaves that delay as it is: setDelays(0, 8000) changes only the second one
// and answers 1.
int TooltipWindow::setDelays(int initialMs, int autoPopMs) {
  if (!window_) return 0;
  int result = 0;
  if (initialMs > 0) initialDelay_ = initialMs, result = 1;
  if (autoPopMs > 0) autoPop_ = autoPopMs, result = 1;
  return result;
}

bool TooltipWindow::destroy() {
  if (!window_) return false;
  for (auto& [control, tool] : tools_) control->removeEventFilter(this);
  tools_.clear();
  // window_ is a QPointer and turns null with this delete, which is what the other methods test.
  delete window_.data();
  return true;
}

QWidget* TooltipWindow::windowHandle() const { return window_.data(); }

int TooltipWindow::pop() {
  if (!window_) return 0;
  window_->hide();
  return 1;
}

int TooltipWindow::setMaxWidth(int pixels) {
  if (!window_) return 0;
  // For a label without a limit this is Qt's own maximum widget width, not 0.
  int previous = window_->maximumWidth();
  window_->setMaximumWidth(pixels);
  window_->setWordWrap(true);
  return previous;
}

int TooltipWindow::toolCount() const { return window_ ? int(tools_.size()) : 0; }

std::vector<QWidget*> TooltipWindow::enumTools() const {
  std::vector<QWidget*> controls;
  if (!window_) return controls;
  for (const auto& [control, tool] : tools_) controls.push_back(control);
  return controls;
}

QString TooltipWindow::getToolText(QWidget* control) const {
  if (!window_) return {};
  auto it = tools_.find(control);
  return it == tools_.end() ? QString() : it->second.text;
}

void TooltipWindow::show(QWidget* control) {
  // at() throws for an unknown control; eventFilter checks the map before it calls.
  const Tool& tool = tools_.at(control);
  if (tool.text.isEmpty()) return;
  window_->setText(tool.text);
  // The size must be settled before the position, as centring uses the tip's width: under a
  // control 100 wide, a tip 60 wide starts 20 pixels in, at the lower edge.
  window_->adjustSize();
  QPoint at =
      tool.centred
          ? control->mapToGlobal(QPoint(control->width() / 2 - window_->width() / 2, control->height()))
          : QCursor::pos() + QPoint(12, 18);
  window_->move(at);
  window_->show();
  QPointer<QLabel> shown = window_;
  // The label is the timer's context object, so destroying it also drops the pending call.
  QTimer::singleShot(autoPop_, shown, [shown] {
    if (shown) shown->hide();
  });
}

bool TooltipWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* control = qobject_cast<QWidget*>(watched);
  if (window_ && control && tools_.count(control)) {
    if (event->type() == QEvent::ToolTip) {
      show(control);
      // Stops the event here, even when the text is empty, so the control's own tool tip does not
      // appear as well. Leave events are passed on.
      return true;
    }
    if (event->type() == QEvent::Leave) window_->hide();
  }
  return QObject::eventFilter(watched, event);
}

TooltipWindow& paletteTooltip() {
  static TooltipWindow instance;
  return instance;
}

TooltipWindow& hintTooltip() {
  static TooltipWindow instance;
  return instance;
}

}  // namespace qb::app
