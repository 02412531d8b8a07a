// The generation inputs of the batch compilation window: the type list and
// what it sets up, the live check-character preview and 生成.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>
#include <optional>

#include "app/batch/batch_grid_model.h"
#include "app/batch/batch_types.h"
#include "app/batch/batch_window.h"
#include "app/batch/batch_work.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "barcode/linear/check_digits.h"
#include "barcode/linear/pipeline.h"
#include "barcode/symbology_table.h"
#include "data/batch_list.h"
#include "editor/panel/panel_widgets.h"
#include "platform/gbk_chars.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "text/character_grouping.h"
#include "text/half_width.h"

namespace qb::app {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* box) { return platform::fromQString(box->text()); }
int number(const QLineEdit* box) { return platform::leadingInteger(typed(box)); }
int length(const std::string& text) { return platform::countCharacters(text); }

// The most values one generation makes, copies included: the grid holds
// every one of them, and a count typed as 999999999 would exhaust memory.
constexpr std::int64_t kBatchGenerationLimit = 1000000;

void drawGrey(QLabel* label, bool grey) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, grey ? QColor(128, 128, 128) : QColor(0, 0, 0));
  label->setPalette(palette);
}

}  // namespace

int BatchWindow::currentBatchDataType() const { return types_->currentData().toInt(); }

void BatchWindow::showCheckMethods(int type) {
  methodGroup_->setVisible(true);
  drawGrey(methodLabel_, true);
  SuppressControlEvents quiet;
  methods_->clear();
  if (const barcode::SymbologyInfo* info = barcode::findSymbology(barcode::symbologyOfCode(type)))
    for (std::size_t i = 0; i < info->checkMethods.size(); ++i)
      methods_->addItem(translateText(platform::toQString(info->checkMethods[i])), int(i));
  methods_->setCurrentIndex(0);
  methods_->setEnabled(false);
}

void BatchWindow::applyBatchDataType() {
  const int type = currentBatchDataType();
  for (QLineEdit* box : {checkPreview_, start_, head_, tail_}) box->clear();
  editor::applyEditRules(start_, {});
  selfCheck_->setChecked(false);
  selfCheck_->setEnabled(false);
  if (batchTypeShowsCheckMethods(type))
    showCheckMethods(type);
  else
    methodGroup_->setVisible(false);
  const BatchTypeInput input = batchTypeInput(type);
  editor::applyEditRules(start_, {input.digitsOnly ? 3 : 0, input.capitals ? 2 : 0, input.maxLength});
  selfCheck_->setChecked(input.selfCheck == SelfCheck::On);
  selfCheck_->setEnabled(input.selfCheck == SelfCheck::Free);
  head_->setText(u(input.head));
  tail_->setText(u(input.tail));
  const QString hint = translateText(u("提示：")) + u("\r\n") + translateText(batchTypeHint(type));
  hint_->setPlainText(QString(hint).replace(u("\r\n"), u("\n")));
  start_->setFocus();
}

void BatchWindow::selfCheckClicked() {
  const bool on = selfCheck_->isChecked();
  methods_->setEnabled(on);
  drawGrey(methodLabel_, !on);
  updateBatchCheckPreview();
}

void BatchWindow::updateBatchCheckPreview() {
  if (controlEventsSuppressed()) return;
  const std::string digits = text::removeAllSpaces(typed(start_));
  if (digits.empty()) return;
  const int type = currentBatchDataType();
  checkPreview_->clear();
  const std::string v = text::removeAllSpaces(typed(head_)) + digits + text::removeAllSpaces(typed(tail_));
  const std::optional<BatchCheckPreview> rule = batchCheckPreview(type);
  if (!rule || (rule->needsSelfCheck && !selfCheck_->isChecked())) return;
  std::string checked = rule->value == CheckedValue::Whole ? v : digits;
  if (rule->lengths.size() != 0 && std::ranges::find(rule->lengths, length(checked)) == rule->lengths.end())
    return;
  if (rule->oddLength && length(checked) % 2 == 0) checked.insert(0, "0");
  const int method = rule->usesMethod ? std::max(0, methods_->currentIndex()) : 0;
  checkPreview_->setText(
      platform::toQString(barcode::computeCheckDigit(barcode::symbologyOfCode(type), checked, method)));
}

std::string BatchWindow::prepareValue(int type, const std::string& data) const {
  return barcode::prepareLinearData(barcode::symbologyOfCode(type), data, selfCheck_->isChecked(),
                                    std::max(0, methods_->currentIndex()));
}

bool BatchWindow::startRefused(int type) {
  const std::optional<std::string> problem =
      data::batchStartProblem(type, typed(head_), typed(start_), typed(tail_));
  if (!problem) return false;
  showMessage(platform::gbkToUtf8(*problem), platform::MessageIcon::Exclamation);
  if (problem->starts_with(platform::gbk("长度不对"))) {
    start_->selectAll();
    if (type == barcode::storedCode(barcode::Symbology::Ean13)) start_->setFocus();
  }
  return true;
}

std::vector<std::string> BatchWindow::groupedValues(std::vector<std::string> values) const {
  if (uniformLength_->isChecked()) data::padBatchListToUniformLength(values);
  if (shuffle_->isChecked()) data::shuffleBatchList(values);
  const std::string rule = typed(groupRule_);
  if (text::removeAllSpaces(rule).empty()) return values;
  for (std::string& value : values) {
    std::string separator = typed(groupSeparator_);
    value = text::applyCharacterGrouping(value, rule, separator);
  }
  return values;
}

void BatchWindow::generateBatch() {
  if (busy_) return;
  if (text::removeAllSpaces(typed(start_)).empty()) {
    showMessage("请输入起始数字！", platform::MessageIcon::Exclamation);
    start_->setFocus();
    return;
  }
  const int type = currentBatchDataType();
  data::BatchOptions options;
  options.count = number(count_);
  options.copies = number(copies_);
  if (std::int64_t(std::max(options.count, 1)) * (std::int64_t(options.copies) + 1) > kBatchGenerationLimit) {
    showMessage("生成数量超出范围（最多 1000000 行）！", platform::MessageIcon::Exclamation);
    count_->setFocus();
    return;
  }
  std::optional<BatchWork> work(std::in_place, busy_, this, "正在生成条码数据……", progressAfter_);
  if (startRefused(type)) return;
  options.head = typed(head_);
  options.tail = typed(tail_);
  options.dataType = type;
  options.step = number(step_);
  options.rule = copy_->isChecked()        ? data::BatchRule::Copy
                 : countDown_->isChecked() ? data::BatchRule::CountDown
                                           : data::BatchRule::CountUp;
  options.thresholdOn = thresholdOn_->isChecked();
  options.threshold = number(threshold_);
  options.checkMethodIndex = std::max(0, methods_->currentIndex());
  options.prepare = [this](int t, const std::string& data) { return prepareValue(t, data); };
  options.progress = work->progress();
  data::BatchList list = data::buildBatchList(text::trimSpaces(typed(start_)), options);
  if (list.stopped) return;
  if (list.ranOut) showMessage("不能生成指定数目！", platform::MessageIcon::Exclamation);
  const std::vector<std::string> values = groupedValues(std::move(list.values));
  const data::BatchCursor at = cursor();
  model_->change([&](data::BatchGrid& g) { data::fillBatchGrid(g, values, at, headerWords()); });
  writeColumnWidths();
  setCursor(at);
  work.reset();
  updateBatchRowCountLabel();
  showMessage("生成完毕！", platform::MessageIcon::Information);
}

}  // namespace qb::app
