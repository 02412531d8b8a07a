#include "app/print_windows/input_print_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QValidator>
#include <algorithm>

#include "app/language/translation.h"
#include "app/print_windows/input_print_window_names.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

namespace names = input_print_window;

namespace {

constexpr int kRowHeight = 22;
// The tallest the window grows: it stays on a 1024 x 768 screen.
constexpr int kMostHeight = 700;
constexpr int kRowStep = kRowHeight + 10;

// A typed value stays within its object's limit, counted in the bytes the
// label holds (a Chinese character takes two).
class ByteLimit : public QValidator {
 public:
  ByteLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int&) const override {
    return static_cast<int>(platform::fromQString(input).size()) <= limit_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
};

QLineEdit* inputBox(QWidget* parent, int limit) {
  auto* box = new QLineEdit(parent);
  if (limit > 0) box->setValidator(new ByteLimit(limit, box));
  return box;
}

}  // namespace

InputPrintWindow::InputPrintWindow(document::LabelDocument& document, std::vector<print::InputPrompt> prompts,
                                   print::InputPrintState& state, QWidget* parent)
    : QDialog(parent), controller_(document, std::move(prompts), state) {
  setWindowTitle(QStringLiteral("输入打印"));
  setModal(true);
  buildControls();
  addFurtherPrompts();
  fillBoxes();
}

void InputPrintWindow::buildControls() {
  group_ = named(new QGroupBox(QStringLiteral("打印数据:"), this), names::分组框1);
  group_->setGeometry(10, 8, 420, 62);
  firstPrompt_ = named(new QLabel(QStringLiteral("内容:"), group_), names::提示说明标签);
  firstPrompt_->setGeometry(12, 26, 110, kRowHeight);
  const int firstLimit = controller_.prompts().empty() ? 0 : controller_.prompts()[0].limit;
  boxes_.push_back(named(inputBox(group_, firstLimit), names::输入内容框));
  boxes_[0]->setGeometry(126, 26, 280, kRowHeight);
  if (!controller_.prompts().empty())
    firstPrompt_->setText(platform::toQString(controller_.prompts()[0].prompt));

  auto place = [this](QWidget* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    belowGroup_.push_back(widget);
    return widget;
  };
  place(named(new QLabel(QStringLiteral("复制次数:"), this), names::数量标签), 22, 80, 70, kRowHeight);
  copyCount_ = named(new QLineEdit(QStringLiteral("1"), this), names::数量内容框);
  place(copyCount_, 96, 80, 60, kRowHeight);
  enterPrints_ = named(new QCheckBox(QStringLiteral("输入内容回车打印"), this), names::输入后回车打印);
  keepShowing_ = named(new QCheckBox(QStringLiteral("打印后继续显示"), this), names::打印后继续显示选择框);
  clearAfter_ = named(new QCheckBox(QStringLiteral("打印后清除输入"), this), names::打印后清除变量选择框);
  place(enterPrints_, 22, 110, 140, kRowHeight);
  place(keepShowing_, 166, 110, 130, kRowHeight);
  place(clearAfter_, 300, 110, 130, kRowHeight);
  // The picture buttons of the skinned form stay hidden beside the captioned ones.
  struct Button {
    platform::ControlName picture;
    platform::ControlName captioned;
    const char* caption;
    int x;
    void (InputPrintWindow::*action)();  // null: 帮助 does nothing
  };
  const Button buttons[] = {
      {names::打印按钮, names::打印按钮1, "打印(&P)", 170, &InputPrintWindow::printClicked},
      {names::取消按钮, names::结束按钮1, "结束(&C)", 258, &InputPrintWindow::endClicked},
      {names::帮助按钮, names::帮助按钮1, "帮助(&H)", 346, nullptr}};
  for (const Button& b : buttons) {
    auto* picture = named(new QPushButton(this), b.picture);
    place(picture, b.x, 142, 84, 28)->hide();
    auto* button = named(new QPushButton(QString::fromUtf8(b.caption), this), b.captioned);
    place(button, b.x, 142, 84, 28);
    button->setAutoDefault(false);
    if (printButton_ == nullptr) printButton_ = button;
    if (b.action == nullptr) continue;
    for (QPushButton* target : {picture, button})
      connect(target, &QPushButton::clicked, this, [this, action = b.action] { (this->*action)(); });
  }
  printButton_->installEventFilter(this);
  connect(enterPrints_, &QCheckBox::clicked, this,
          [](bool ticked) { print::InputPrintController::storeEnterPrints(ticked); });
  setFixedSize(440, 180);
}

void InputPrintWindow::addFurtherPrompts() {
  const auto& prompts = controller_.prompts();
  for (size_t i = 1; i < prompts.size(); ++i) {
    const int offset = static_cast<int>(i) * kRowStep;
    auto* label = new QLabel(platform::toQString(prompts[i].prompt), group_);
    label->setObjectName(firstPrompt_->objectName());
    label->setGeometry(firstPrompt_->geometry().translated(0, offset));
    auto* box = inputBox(group_, prompts[i].limit);
    box->setObjectName(boxes_[0]->objectName());
    box->setProperty("tag", static_cast<int>(i));
    box->setGeometry(boxes_[0]->geometry().translated(0, offset));
    boxes_.push_back(box);
  }
  for (QLineEdit* box : boxes_) box->installEventFilter(this);
  if (prompts.size() < 2) return;
  const int d = kRowStep * static_cast<int>(prompts.size() - 1);
  group_->resize(group_->width(), group_->height() + d);
  // Past what a small screen holds, the prompts scroll inside the window.
  const int shown = std::min(d, kMostHeight - height());
  const int wider = shown < d ? scrollPrompts(group_->height() - (d - shown)) : 0;
  for (QWidget* widget : belowGroup_) widget->move(widget->x(), widget->y() + shown);
  setFixedSize(width() + wider, height() + shown);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(x(), (screen->geometry().height() - height()) / 2);
}

int InputPrintWindow::scrollPrompts(int height) {
  auto* scroll = named(new QScrollArea(this), names::分组框滚动区);
  const QRect place = group_->geometry();
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  scroll->setWidget(group_);
  const int bar = scroll->verticalScrollBar()->sizeHint().width();
  scroll->setGeometry(place.x(), place.y(), place.width() + bar, height);
  // The box with the focus is scrolled into view.
  for (QLineEdit* box : boxes_)
    connect(qApp, &QApplication::focusChanged, box, [scroll, box](QWidget*, QWidget* now) {
      if (now == box) scroll->ensureWidgetVisible(box);
    });
  return bar;
}

void InputPrintWindow::fillBoxes() {
  const std::vector<std::string> values = controller_.initialValues();
  for (size_t i = 0; i < boxes_.size() && i < values.size(); ++i)
    boxes_[i]->setText(platform::toQString(values[i]));
  clearAfter_->setChecked(controller_.clearTicked());
  enterPrints_->setChecked(print::InputPrintController::enterPrintsSetting());
}

bool InputPrintWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
  if (watched == printButton_) {
    printClicked();
    return true;
  }
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (watched != boxes_[i]) continue;
    enterIn(static_cast<int>(i));
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void InputPrintWindow::enterIn(int box) {
  switch (controller_.enterPressed(box, enterPrints_->isChecked())) {
    case print::EnterStep::Print:
      printClicked();
      break;
    case print::EnterStep::NextBox:
      boxes_[static_cast<size_t>(box) + 1]->setFocus();
      break;
    case print::EnterStep::PrintButton:
      printButton_->setFocus();
      break;
  }
}

void InputPrintWindow::printClicked() {
  if (finished_) return;
  print::InputPrintFields fields;
  for (QLineEdit* box : boxes_) fields.values.push_back(platform::fromQString(box->text()));
  fields.keepShowing = keepShowing_->isChecked();
  fields.clearAfterPrint = clearAfter_->isChecked();
  fields.copyCountText = platform::fromQString(copyCount_->text());
  controller_.print(fields);
  printed_ = finished_ = true;
  accept();
}

void InputPrintWindow::endClicked() {
  if (finished_) return;
  controller_.end();
  finished_ = true;
  QDialog::reject();
}

void InputPrintWindow::reject() { endClicked(); }

void InputPrintWindow::closeEvent(QCloseEvent* event) {
  endClicked();
  event->accept();
}

bool InputPrintWindows::askForInput(document::LabelDocument& document,
                                    const std::vector<print::InputPrompt>& prompts) {
  InputPrintWindow window(document, prompts, state(), owner_);
  translateWindow(&window);
  window.exec();
  return window.printed();
}

}  // namespace qb::app
