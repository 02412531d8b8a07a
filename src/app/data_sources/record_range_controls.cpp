#include "app/data_sources/record_range_controls.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <tuple>

#include "app/data_sources/record_range.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/sources/range_rules.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString u(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string utf8(const QString& text) { return text.toStdString(); }

QToolButton* spinner(const QString& arrow, const QString& name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setText(arrow);
  button->setObjectName(name);
  button->setAccessibleName(name);
  button->setAutoRaise(true);
  button->setFixedSize(16, 11);
  return button;
}

}  // namespace

QString recordCountLabel(double n) {
  return translateText(u("共: ")) + u(recordNumberText(n)) + translateText(u(" 条记录"));
}

RecordRangeControls::RecordRangeControls(const RecordRangeNames& names, RecordRangeHooks hooks,
                                         QWidget* parent)
    : QGroupBox(u("启用条件:"), parent), hooks_(std::move(hooks)) {
  build(names);
  resetToAll();
}

void RecordRangeControls::build(const RecordRangeNames& names) {
  all_ = named(new QRadioButton(u("全部记录"), this), names.all);
  range_ = named(new QRadioButton(u(names.rangeCaption), this), names.range);
  start_ = named(new QLineEdit(u("1"), this), names.start);
  end_ = named(new QLineEdit(u("1"), this), names.end);
  count_ = named(new QLabel(u("共: 0 条记录"), this), names.countLabel);
  // The boxes are named after the captions around them, for screen
  // readers: the range's first record, "到" its last.
  start_->setAccessibleName(u(names.rangeCaption));
  end_->setAccessibleName(u("到 结束记录"));
  start_->setFixedWidth(64);
  end_->setFixedWidth(64);
  startUp_ = spinner(u("▲"), u(source_window::spinnerUpName(names.start)), this);
  startDown_ = spinner(u("▼"), u(source_window::spinnerDownName(names.start)), this);
  endUp_ = spinner(u("▲"), u(source_window::spinnerUpName(names.end)), this);
  endDown_ = spinner(u("▼"), u(source_window::spinnerDownName(names.end)), this);
  // Each arrow reads as what it changes: the box's caption and its step.
  for (auto [button, box, step] :
       {std::tuple{startUp_, start_, "增加"}, std::tuple{startDown_, start_, "减少"},
        std::tuple{endUp_, end_, "增加"}, std::tuple{endDown_, end_, "减少"}}) {
    button->setAccessibleName(box->accessibleName() + u(" ") + u(step));
    button->setToolTip(u(step));
  }
  auto spinnerColumn = [](QToolButton* up, QToolButton* down) {
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(up);
    column->addWidget(down);
    return column;
  };
  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(range_);
  rangeRow->addWidget(start_);
  rangeRow->addLayout(spinnerColumn(startUp_, startDown_));
  rangeRow->addWidget(new QLabel(u("到"), this));
  rangeRow->addWidget(end_);
  rangeRow->addLayout(spinnerColumn(endUp_, endDown_));
  rangeRow->addWidget(new QLabel(u("记录"), this));
  rangeRow->addStretch();
  auto* grid = new QGridLayout(this);
  grid->addWidget(all_, 0, 0);
  grid->addWidget(count_, 0, 1, Qt::AlignRight);
  grid->addLayout(rangeRow, 1, 0, 1, 2);
  if (!names.statement.empty()) {
    statement_ = named(new QRadioButton(u("sql语句:"), this), names.statement);
    statementBox_ = named(new QLineEdit(this), names.statementBox);
    statementBox_->setAccessibleName(u("sql语句:"));
    execute_ = named(new QPushButton(u("执行(&S)"), this), names.execute);
    auto* statementRow = new QHBoxLayout;
    statementRow->addWidget(statement_);
    statementRow->addWidget(statementBox_, 1);
    statementRow->addWidget(execute_);
    grid->addLayout(statementRow, 2, 0, 1, 2);
    connect(statement_, &QRadioButton::clicked, this, [this] { clickStatement(); });
    connect(execute_, &QPushButton::clicked, this, [this] {
      if (hooks_.execute) hooks_.execute();
    });
  }
  connect(all_, &QRadioButton::clicked, this, [this] { clickAll(); });
  connect(range_, &QRadioButton::clicked, this, [this] { clickRange(); });
  connect(startUp_, &QToolButton::clicked, this, [this] { stepStart(true); });
  connect(startDown_, &QToolButton::clicked, this, [this] { stepStart(false); });
  connect(endUp_, &QToolButton::clicked, this, [this] { stepEnd(true); });
  connect(endDown_, &QToolButton::clicked, this, [this] { stepEnd(false); });
  start_->installEventFilter(this);
  end_->installEventFilter(this);
}

bool RecordRangeControls::eventFilter(QObject* watched, QEvent* event) {
  const bool enter =
      event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
  if (event->type() == QEvent::FocusOut || enter) {
    if (watched == start_) leaveStart();
    if (watched == end_) leaveEnd();
  }
  return QGroupBox::eventFilter(watched, event);
}

RangeMode RecordRangeControls::mode() const {
  if (statement_ && statement_->isChecked()) return RangeMode::Statement;
  if (range_->isChecked()) return RangeMode::Records;
  return RangeMode::All;
}

std::string RecordRangeControls::rangeText() const {
  switch (mode()) {
    case RangeMode::All:
      return {};
    case RangeMode::Records:
      return platform::fromQString(start_->text()) + "-" + platform::fromQString(end_->text());
    case RangeMode::Statement:
      return "sql|" + platform::fromQString(statementBox_->text());
  }
  return {};
}

std::int32_t RecordRangeControls::chosenCount() const {
  if (mode() != RangeMode::Records) return *hooks_.recordCount;
  return platform::truncToInt(recordNumber(utf8(end_->text())) - recordNumber(utf8(start_->text())) + 1);
}

void RecordRangeControls::restore(const std::string& gbkRange) {
  SuppressControlEvents quiet;
  setStatementControls(false);
  start_->setEnabled(false);
  end_->setEnabled(false);
  if (gbkRange.empty()) {
    all_->setChecked(true);
    return;
  }
  if (statement_ && data::isQueryRange(gbkRange)) {
    statement_->setChecked(true);
    enableLists(false);
    setStatementControls(true);
    statementBox_->setText(platform::toQString(data::rangeStatement(gbkRange)));
    return;
  }
  const std::size_t dash = gbkRange.find('-');
  start_->setText(platform::toQString(gbkRange.substr(0, dash)));
  end_->setText(dash == std::string::npos ? QString() : platform::toQString(gbkRange.substr(dash + 1)));
  start_->setEnabled(true);
  end_->setEnabled(true);
  range_->setChecked(true);
  showRangeCount();
}

void RecordRangeControls::resetToAll() {
  start_->setEnabled(false);
  end_->setEnabled(false);
  setStatementControls(false);
  all_->setChecked(true);
}

void RecordRangeControls::setCountText(const QString& text) { count_->setText(text); }
void RecordRangeControls::setCountLabel(double n) { count_->setText(recordCountLabel(n)); }
QString RecordRangeControls::countText() const { return count_->text(); }
QString RecordRangeControls::statementText() const {
  return statementBox_ ? statementBox_->text() : QString();
}

void RecordRangeControls::setStatementControls(bool enabled) {
  if (!statementBox_) return;
  statementBox_->setEnabled(enabled);
  execute_->setEnabled(enabled);
}

void RecordRangeControls::enableLists(bool enabled) {
  if (hooks_.enableLists) hooks_.enableLists(enabled);
}

std::int32_t RecordRangeControls::bound() { return endBound(*hooks_.recordCount, hooks_.recordTotal); }

void RecordRangeControls::showRangeCount() {
  const RangeCheck check = checkRange(utf8(start_->text()), utf8(end_->text()), *hooks_.recordCount);
  if (check.count) {
    count_->setText(recordCountLabel(*check.count));
    return;
  }
  start_->setText(end_->text());
  start_->setFocus();
  showMessage(kRangeOrderMessage, platform::MessageIcon::Exclamation);
}

void RecordRangeControls::leaveStart() {
  if (controlEventsSuppressed()) return;
  SuppressControlEvents quiet;
  if (auto corrected = startAfterLeaving(utf8(start_->text()))) start_->setText(u(*corrected));
  showRangeCount();
}

void RecordRangeControls::leaveEnd() {
  if (controlEventsSuppressed()) return;
  SuppressControlEvents quiet;
  if (auto corrected = endAfterLeaving(utf8(end_->text()), bound())) end_->setText(u(*corrected));
  showRangeCount();
}

void RecordRangeControls::stepStart(bool up) {
  SuppressControlEvents quiet;
  start_->setText(u(startAfterStep(utf8(start_->text()), up)));
  showRangeCount();
}

void RecordRangeControls::stepEnd(bool up) {
  const std::int32_t limit = bound();
  SuppressControlEvents quiet;
  end_->setText(u(endAfterStep(utf8(end_->text()), up, limit)));
  showRangeCount();
}

void RecordRangeControls::clickAll() {
  start_->setEnabled(false);
  end_->setEnabled(false);
  setStatementControls(false);
  enableLists(true);
  all_->setChecked(true);
  const bool wroteLabel = hooks_.recount && hooks_.recount();
  if (!wroteLabel) count_->setText(recordCountLabel(*hooks_.recordCount));
}

void RecordRangeControls::clickRange() {
  setStatementControls(false);
  enableLists(true);
  if (*hooks_.recordCount == 0) {
    start_->setEnabled(false);
    end_->setEnabled(false);
    all_->setChecked(true);
    all_->setFocus();
    return;
  }
  SuppressControlEvents quiet;
  end_->setText(u(recordNumberText(*hooks_.recordCount)));
  start_->setEnabled(true);
  end_->setEnabled(true);
  range_->setChecked(true);
  start_->setFocus();
  showRangeCount();
}

void RecordRangeControls::clickStatement() {
  if (!statement_) return;
  enableLists(false);
  start_->setEnabled(false);
  end_->setEnabled(false);
  setStatementControls(true);
  statement_->setChecked(true);
  statementBox_->setFocus();
}

}  // namespace qb::app
