// The number boxes of the window 打印设置: what a spinner press, a changed
// text and leaving a box make of its text, each box by its rule.
#include <QLineEdit>
#include <optional>

#include "app/print_windows/print_settings_window.h"
#include "app/print_windows/print_settings_window_names.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "print/layout/print_count_bounds.h"
#include "print/windows/print_settings_layout.h"

namespace qb::app {

namespace names = print_settings_window;
using platform::controlEventsSuppressed;
using platform::SuppressControlEvents;
namespace {

std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

// How a number box of the window behaves: its spinner step (0 none), whether
// code writes into it with control events suppressed, whether a spinner press
// and a change of its text refresh the layout, and its lower bound.
struct BoxRule {
  platform::ControlName name;
  double step;
  bool suppressedWrite;
  bool refreshAfterSpin;
  bool refreshOnText;
  std::optional<double> lowerBound;
  bool count;  // a count of at least one; else a length with two decimals
};

constexpr BoxRule kBoxRules[] = {
    {names::顶边位置编辑框, 1.0, true, true, true, std::nullopt, false},
    {names::左边位置编辑框, 1.0, true, true, true, std::nullopt, false},
    {names::水平间距编辑框, 1.0, true, true, true, std::nullopt, false},
    {names::垂直间距编辑框, 1.0, true, true, true, std::nullopt, false},
    {names::水平校正编辑框, 1.0, true, false, false, std::nullopt, false},
    {names::垂直校正编辑框, 1.0, true, false, false, std::nullopt, false},
    {names::水平间距校正编辑框, 1.0, false, false, false, std::nullopt, false},
    {names::垂直间距校正编辑框, 1.0, false, false, false, std::nullopt, false},
    {names::裁切出血编辑框, 1.0, false, false, false, 1.0, false},
    {names::线长编辑框, 1.0, false, false, false, 1.0, false},
    {names::线宽编辑框, 0.1, false, false, false, 0.1, false},
    {names::纸张宽度编辑框, 0.0, true, false, true, std::nullopt, false},
    {names::纸张高度编辑框, 0.0, true, false, true, std::nullopt, false},
    {names::打印列数, 0.0, false, false, true, 1.0, true},
    {names::打印行数, 0.0, false, false, true, 1.0, true},
    {names::打印起始位置编辑框, 1.0, false, true, true, 1.0, true},
    {names::标签数量编辑框, 0.0, false, false, true, 1.0, true},
    {names::单条复制编辑框, 0.0, false, false, true, 1.0, true},
};

const BoxRule* ruleOf(const QLineEdit* edit) {
  const QString name = edit->objectName();
  for (const BoxRule& rule : kBoxRules)
    if (name == rule.name.text()) return &rule;
  return nullptr;
}

// The count boxes and the bound a label may hold for each.
struct CountBoxName {
  platform::ControlName name;
  print::CountBox box;
};

constexpr CountBoxName kCountBoxes[] = {
    {names::标签数量编辑框, print::CountBox::LabelQuantity},
    {names::单条复制编辑框, print::CountBox::CopiesPerLabel},
    {names::打印列数, print::CountBox::Columns},
    {names::打印行数, print::CountBox::Rows},
    {names::打印起始位置编辑框, print::CountBox::StartPosition},
};

// The most a count box takes: what a label may hold for it; null for a box
// that is not a count.
const print::CountBound* boxBound(const QLineEdit* edit) {
  const QString name = edit->objectName();
  for (const CountBoxName& count : kCountBoxes)
    if (name == count.name.text()) return &print::countBound(count.box);
  return nullptr;
}

void writeText(QLineEdit* edit, const QString& text, bool suppressed) {
  if (suppressed) {
    SuppressControlEvents writing;
    edit->setText(text);
  } else {
    edit->setText(text);
  }
}

}  // namespace

void PrintSettingsWindow::spinnerPressed(QLineEdit* edit, int direction) {
  const BoxRule* rule = ruleOf(edit);
  if (!rule || !edit->isEnabled()) return;
  if (rule->count) {
    // The start slot steps within the slots of a page.
    std::int32_t value = print::boxCount(typed(edit));
    if (value < INT32_MAX) value += direction;
    if (startLimit_ > 0 && value > startLimit_) value = startLimit_;
    if (const print::CountBound* bound = boxBound(edit); bound && value > bound->most) value = bound->most;
    if (value < 1) value = 1;
    edit->setText(QString::number(value));
    return;
  }
  writeText(
      edit,
      QString::fromStdString(print::lengthBoxText(typed(edit), rule->step, direction, rule->lowerBound)),
      rule->suppressedWrite);
  if (rule->refreshAfterSpin) refreshPrintLayout();
}

void PrintSettingsWindow::boxTextChanged(QLineEdit* edit) {
  if (controlEventsSuppressed()) return;
  const BoxRule* rule = ruleOf(edit);
  if (!rule) return;
  if (rule->count) {
    const print::CountBound* bound = boxBound(edit);
    const auto most = bound ? std::optional<std::int32_t>(bound->most) : std::nullopt;
    if (std::optional<std::string> corrected = print::countBoxCorrection(typed(edit), most)) {
      edit->setText(QString::fromStdString(*corrected));  // raises this handler again
      return;
    }
  }
  if (rule->refreshOnText) refreshPrintLayout();
}

void PrintSettingsWindow::boxLostFocus(QLineEdit* edit) {
  const BoxRule* rule = ruleOf(edit);
  if (!rule || rule->count) return;
  const QString text = QString::fromStdString(print::lengthBoxText(typed(edit), 0.0, 0, rule->lowerBound));
  if (text != edit->text()) writeText(edit, text, rule->suppressedWrite);
}

}  // namespace qb::app
