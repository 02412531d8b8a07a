#include "app/text_windows/data_processing_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/help/about_help.h"
#include "app/text_windows/data_processing_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/text/processing_and_grouping.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "text/date_time_format.h"
#include "text/processing_mode_captions.h"

namespace qb::app {

namespace names = data_processing_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The radios in mode order; their captions are the modes' own.
constexpr platform::ControlName kModes[17] = {
    names::单选框0_默认,   names::单选框1_小数点, names::单选框2_左边,    names::单选框3_小大写,
    names::单选框4_大小写, names::单选框5_大繁体, names::单选框6_小繁体,  names::单选框7_金额繁,
    names::单选框8_金额简, names::单选框9_尾部空, names::单选框10_首尾空, names::单选框11_全部空,
    names::单选框12_右边,  names::单选框13_中间,  names::单选框14_日期,   names::单选框15_时间,
    names::单选框16_替换,
};

text::Moment now() {
  const QDateTime t = platform::activeClock().now();
  return {t.date().year(), t.date().month(),  t.date().day(),
          t.time().hour(), t.time().minute(), t.time().second()};
}

// A whole number as the window reads its boxes: leading blanks, a sign and
// the digits (full-width ones too); anything else 0.
int wholeNumber(const QLineEdit* box) { return platform::leadingInteger(platform::fromQString(box->text())); }

QLineEdit* edit(QWidget* parent, platform::ControlName name, const char* text, QRect place) {
  auto* e = new QLineEdit(u(text), parent);
  platform::named(e, name);
  e->setGeometry(place);
  return e;
}

QLabel* label(QWidget* parent, const char* text, QRect place) {
  auto* l = new QLabel(u(text), parent);
  l->setGeometry(place);
  return l;
}

}  // namespace

DataProcessingWindow::DataProcessingWindow(editor::CanvasEditor& editor,
                                           document::DataProcessingRule* elementRule, QWidget* parent)
    : QDialog(parent), editor_(editor), elementRule_(elementRule) {
  build();
  translateNewWindow(this);
  document::DataProcessingRule rule;
  if (elementRule_) {
    rule = *elementRule_;
  } else if (document::LayerEntry* entry = editor::currentLayerEntry(editor_.document())) {
    if (const document::DataProcessingRule* own = editor::processingRuleOf(entry->object)) rule = *own;
  }
  load(rule);
}

void DataProcessingWindow::build() {
  platform::nameWindow(*this, platform::window::kDataProcessingWindow);
  setWindowTitle(u("数据特殊处理"));
  setWindowModality(Qt::ApplicationModal);
  resize(560, 420);
  auto* options = new QGroupBox(this);
  options->setGeometry(10, 8, 540, 330);
  // Two columns of radios; the modes with options keep their boxes beside them.
  const int rowHeight = 30;
  for (int mode = 0; mode < 17; ++mode) {
    const int column = mode < 9 ? 0 : 1, row = mode < 9 ? mode : mode - 9;
    auto* radio = new QRadioButton(u(text::kProcessingModeCaptions[mode]), options);
    platform::named(radio, kModes[mode]);
    radio->setGeometry(10 + column * 270, 14 + row * rowHeight, 130, 24);
    connect(radio, &QRadioButton::clicked, this, [this, mode] { showDataProcessingOptions(mode); });
    radios_[mode] = radio;
  }
  auto beside = [](int mode, int offset, int width) {
    const int column = mode < 9 ? 0 : 1, row = mode < 9 ? mode : mode - 9;
    return QRect(10 + column * 270 + 130 + offset, 14 + row * rowHeight, width, 24);
  };
  decimals_ = edit(options, names::小数点位编辑框, "2", beside(1, 0, 30));
  thousands_ = new QCheckBox(u("使用千分位分隔符,"), options);
  platform::named(thousands_, names::千分位框);
  thousands_->setGeometry(QRect(40, 14 + 9 * rowHeight - 4, 140, 24));
  roundHalfUp_ = new QCheckBox(u("四舍五入"), options);
  platform::named(roundHalfUp_, names::四舍五入框);
  roundHalfUp_->setGeometry(QRect(180, 14 + 9 * rowHeight - 4, 90, 24));
  left_ = edit(options, names::左边长度编辑框, "2", beside(2, 0, 40));
  right_ = edit(options, names::右边长度编辑框, "2", beside(12, 0, 40));
  label(options, "(", beside(13, 0, 8));
  middleStart_ = edit(options, names::中间长度编辑框1, "1", beside(13, 8, 36));
  label(options, ":", beside(13, 46, 8));
  middleLength_ = edit(options, names::中间长度编辑框2, "2", beside(13, 54, 36));
  label(options, ")", beside(13, 92, 8));
  // The signs between the two boxes name neither: a reader says what each holds.
  middleStart_->setAccessibleName(u("取中间字符的起始位置"));
  middleLength_->setAccessibleName(u("取中间字符的长度"));
  dateStyle_ = new QComboBox(options);
  platform::named(dateStyle_, names::日期样式组合框);
  dateStyle_->setGeometry(beside(14, 0, 120));
  for (const std::string& item : text::dateStyleChoices(now(), false))
    dateStyle_->addItem(platform::toQString(item));
  dateStyle_->setCurrentIndex(0);
  timeStyle_ = new QComboBox(options);
  platform::named(timeStyle_, names::时间样式组合框);
  timeStyle_->setGeometry(beside(15, 0, 120));
  for (const std::string& item : text::timeStyleChoices(now(), false))
    timeStyle_->addItem(platform::toQString(item));
  timeStyle_->setCurrentIndex(1);
  // The two replacement boxes and the label between them share the row.
  find_ = edit(options, names::替换字符1编辑框, "", beside(16, 0, 36));
  label(options, "替换为:", beside(16, 40, 48));
  replace_ = edit(options, names::替换字符2编辑框, "", beside(16, 88, 36));
  auto* sample = new QGroupBox(u("示例:"), this);
  sample->setGeometry(10, 344, 250, 64);
  auto* example = label(sample, "1234.56", QRect(10, 24, 200, 24));
  platform::named(example, names::示例标签);
  auto* note = label(this, "", QRect(270, 344, 10, 10));
  platform::named(note, names::说明标签);
  auto button = [this](platform::ControlName name, const char* caption, int left) {
    auto* b = new QPushButton(u(caption), this);
    platform::named(b, name);
    b->setGeometry(left, 370, 86, 28);
    return b;
  };
  connect(button(names::确认, "确定(&O)", 270), &QPushButton::clicked, this, [this] { confirm(); });
  connect(button(names::取消, "取消(&C)", 364), &QPushButton::clicked, this, &QDialog::reject);
  // The help has no page of its own for this window: its contents open.
  connect(button(names::帮助, "帮助(&H)", 458), &QPushButton::clicked, this, [] { openHelpTopic(""); });
}

void DataProcessingWindow::showDataProcessingOptions(int mode) {
  QWidget* all[] = {decimals_,     thousands_, roundHalfUp_, left_, right_,  middleStart_,
                    middleLength_, dateStyle_, timeStyle_,   find_, replace_};
  for (QWidget* w : all) w->setEnabled(false);
  if (mode >= 0 && mode < 17) radios_[mode]->setChecked(true);
  switch (mode) {
    case 1:
      decimals_->setEnabled(true);
      roundHalfUp_->setEnabled(true);
      thousands_->setEnabled(true);
      break;
    case 2:
      left_->setEnabled(true);
      break;
    case 12:
      right_->setEnabled(true);
      break;
    case 13:
      middleStart_->setEnabled(true), middleLength_->setEnabled(true);
      break;
    case 14:
      dateStyle_->setEnabled(true);
      break;
    case 15:
      timeStyle_->setEnabled(true);
      break;
    case 16:
      find_->setEnabled(true), replace_->setEnabled(true);
      break;
    default:
      break;
  }
}

void DataProcessingWindow::load(const document::DataProcessingRule& rule) {
  showDataProcessingOptions(rule.mode);
  switch (rule.mode) {
    case 1:
      decimals_->setText(QString::number(rule.decimals));
      thousands_->setChecked(rule.thousandsSeparator != 0);
      roundHalfUp_->setChecked(rule.roundHalfUp != 0);
      break;
    case 2:
      left_->setText(QString::number(rule.lengthOrStyle));
      break;
    case 12:
      right_->setText(QString::number(rule.lengthOrStyle));
      break;
    case 13:
      middleStart_->setText(QString::number(rule.lengthOrStyle));
      middleLength_->setText(QString::number(rule.middleLength));
      break;
    case 14:
      dateStyle_->setCurrentIndex(rule.lengthOrStyle);
      break;
    case 15:
      timeStyle_->setCurrentIndex(rule.lengthOrStyle);
      break;
    case 16:
      find_->setText(platform::toQString(rule.findText));
      replace_->setText(platform::toQString(rule.replaceText));
      break;
    default:
      break;
  }
}

document::DataProcessingRule DataProcessingWindow::readRule() const {
  document::DataProcessingRule rule;
  for (int mode = 0; mode < 17; ++mode)
    if (radios_[mode]->isChecked()) {
      rule.mode = mode;
      break;
    }
  switch (rule.mode) {
    case 1:
      rule.decimals = wholeNumber(decimals_);
      rule.thousandsSeparator = thousands_->isChecked() ? 1 : 0;
      rule.roundHalfUp = roundHalfUp_->isChecked() ? 1 : 0;
      break;
    case 2:
      rule.lengthOrStyle = wholeNumber(left_);
      break;
    case 12:
      rule.lengthOrStyle = wholeNumber(right_);
      break;
    case 13:
      rule.lengthOrStyle = wholeNumber(middleStart_);
      rule.middleLength = wholeNumber(middleLength_);
      break;
    case 14:
      rule.lengthOrStyle = dateStyle_->currentIndex();
      break;
    case 15:
      rule.lengthOrStyle = timeStyle_->currentIndex();
      break;
    case 16:
      rule.findText = platform::fromQString(find_->text());
      rule.replaceText = platform::fromQString(replace_->text());
      break;
    default:
      break;
  }
  return rule;
}

void DataProcessingWindow::confirm() {
  const document::DataProcessingRule rule = readRule();
  if (elementRule_)
    *elementRule_ = rule;
  else
    editor::storeProcessingRule(editor_, rule);
  accept();
}

void openDataProcessingWindow(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  // Without a parent: the window's control names repeat the panel's, which
  // are looked up by name in the main window.
  DataProcessingWindow window(editor);
  window.exec();
}

bool editElementProcessingRule(editor::CanvasEditor& editor, document::DataProcessingRule& rule) {
  if (!editor.attached()) return false;
  document::DataProcessingRule edited = rule;
  DataProcessingWindow window(editor, &edited);
  if (window.exec() != QDialog::Accepted) return false;
  rule = edited;
  return true;
}

}  // namespace qb::app
