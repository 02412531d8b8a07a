#include "app/batch/batch_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/batch/batch_grid_model.h"
#include "app/batch/batch_types.h"
#include "app/batch/batch_window_names.h"
#include "app/batch/batch_work.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/help/about_help.h"
#include "app/language/translation.h"
#include "data/batch_list.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = batch_window;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kNarrowColumn = 48;
constexpr int kDataColumn = 165;
constexpr int kRowHeight = 22;

QLabel* label(const char* caption, QWidget* parent, platform::ControlName name = {}) {
  auto* l = new QLabel(u(caption), parent);
  if (!name.empty()) named(l, name);
  return l;
}

// A caption before a box: the box is named after it for screen readers.
QLabel* caption(const char* text, QWidget* box) {
  QLabel* l = label(text, box->parentWidget());
  l->setBuddy(box);
  box->setAccessibleName(u(text).remove(u(":")));
  return l;
}

QLineEdit* edit(platform::ControlName name, const char* text, QWidget* parent, int width = 0) {
  auto* e = named(new QLineEdit(u(text), parent), name);
  if (width > 0) e->setFixedWidth(width);
  return e;
}

QPushButton* button(platform::ControlName name, const char* caption, QWidget* parent) {
  auto* b = named(new QPushButton(u(caption), parent), name);
  // Enter finishes a cell's edit; it must not press a button of the window.
  b->setAutoDefault(false);
  b->setAccessibleName(u(caption).remove(u("&")).trimmed());
  return b;
}

}  // namespace

BatchWindow::BatchWindow(const std::string& batchFile, FrameWindow* frame)
    : QDialog(frame ? &frame->widget() : nullptr), frame_(frame), progressAfter_(kBatchProgressAfter) {
  platform::nameWindow(*this, platform::window::kBatchWindow);
  setWindowTitle(platform::window::kBatchWindow.text());
  setModal(true);
  build();
  connectControls();
  localise();
  if (batchFile.empty() || !loadBatchFile(batchFile)) {
    resetBatchGrid();
    showCheckMethods(data::kBatchDecimalSerial);
  }
  applyBatchDataType();
  resize(940, 700);
}

BatchWindow::~BatchWindow() = default;

const data::BatchGrid& BatchWindow::grid() const { return model_->grid(); }

void BatchWindow::build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* frame = named(new QFrame(this), names::标签2);
  frame->setFrameShape(QFrame::StyledPanel);
  outer->addWidget(frame);
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(8, 8, 8, 8);
  column->addWidget(buildInputs());
  column->addWidget(buildGridArea(), 1);
  column->addWidget(buildHintArea());
}

QWidget* BatchWindow::buildInputs() {
  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  row->addLayout(buildStartColumn(area), 3);
  row->addWidget(buildRulesBox(area), 3);
  row->addLayout(buildAffixColumn(area), 4);
  return area;
}

// The type, the start number, its check digit and the check method.
QGridLayout* BatchWindow::buildStartColumn(QWidget* area) {
  auto* start = new QGridLayout;
  types_ = named(new QComboBox(area), names::类型组合框);
  for (const BatchTypeItem& item : batchTypeItems()) types_->addItem(u(item.caption), item.value);
  types_->setCurrentIndex(0);
  start_ = edit(names::条码数字, "", area);
  checkPreview_ = edit(names::条码校验码, "*", area, 90);
  checkPreview_->setReadOnly(true);
  selfCheck_ = named(new QCheckBox(u("自校验"), area), names::启用自校验选择框);
  methodGroup_ = named(new QGroupBox(area), names::算法外形框);
  auto* methodRow = new QHBoxLayout(methodGroup_);
  methodRow->setContentsMargins(4, 2, 4, 2);
  methodLabel_ = label("算法:", methodGroup_, names::MOD标签);
  methods_ = named(new QComboBox(methodGroup_), names::MOD组合框);
  methods_->addItem(u("MOD 43"));
  methods_->setMinimumWidth(130);
  methodLabel_->setBuddy(methods_);
  methods_->setAccessibleName(u("算法"));
  methodRow->addWidget(methodLabel_);
  methodRow->addWidget(methods_, 1);
  start->addWidget(caption("选择类型:", types_), 0, 0);
  start->addWidget(types_, 0, 1, 1, 2);
  start->addWidget(caption("起始数字:", start_), 1, 0);
  start->addWidget(start_, 1, 1, 1, 2);
  start->addWidget(caption("校验码:", checkPreview_), 2, 0);
  start->addWidget(checkPreview_, 2, 1);
  start->addWidget(selfCheck_, 2, 2);
  start->addWidget(methodGroup_, 3, 0, 1, 3);
  start->setRowStretch(4, 1);
  return start;
}

// 编制规律: counting up, down or copying, the step, copies and threshold.
QGroupBox* BatchWindow::buildRulesBox(QWidget* area) {
  auto* rules = named(new QGroupBox(u("编制规律:"), area), names::分组框4);
  auto* rulesGrid = new QGridLayout(rules);
  countUp_ = named(new QRadioButton(u("递增"), rules), names::递增单选框);
  countDown_ = named(new QRadioButton(u("递减"), rules), names::递减单选框);
  copy_ = named(new QRadioButton(u("复制"), rules), names::复制单选框);
  countUp_->setChecked(true);
  step_ = edit(names::增减量框, "1", rules, 60);
  copies_ = edit(names::单条复制框, "0", rules, 60);
  thresholdOn_ = named(new QCheckBox(u("阈值:"), rules), names::是否阈值选择框);
  threshold_ = edit(names::阈值框, "2", rules, 60);
  threshold_->setEnabled(false);
  threshold_->setAccessibleName(u("阈值"));
  uniformLength_ = named(new QCheckBox(u("长度统一"), rules), names::保持长度选择框);
  shuffle_ = named(new QCheckBox(u("打乱排序"), rules), names::打乱选择框);
  rulesGrid->addWidget(countUp_, 0, 0);
  rulesGrid->addWidget(countDown_, 0, 1);
  rulesGrid->addWidget(copy_, 0, 2);
  rulesGrid->addWidget(caption("增减量:", step_), 1, 0);
  rulesGrid->addWidget(step_, 1, 1);
  rulesGrid->addWidget(caption("单条复制:", copies_), 2, 0);
  rulesGrid->addWidget(copies_, 2, 1);
  rulesGrid->addWidget(thresholdOn_, 3, 0);
  rulesGrid->addWidget(threshold_, 3, 1);
  rulesGrid->addWidget(uniformLength_, 1, 2);
  rulesGrid->addWidget(shuffle_, 2, 2);
  return rules;
}

// 附加字符 and 分段设置.
QVBoxLayout* BatchWindow::buildAffixColumn(QWidget* area) {
  auto* right = new QVBoxLayout;
  auto* affixes = named(new QGroupBox(u("附加字符:"), area), names::分组框3);
  auto* affixGrid = new QGridLayout(affixes);
  head_ = edit(names::首部文字框, "", affixes);
  tail_ = edit(names::尾部文字框, "", affixes);
  affixGrid->addWidget(caption("首部:", head_), 0, 0);
  affixGrid->addWidget(head_, 0, 1);
  affixGrid->addWidget(caption("尾部:", tail_), 1, 0);
  affixGrid->addWidget(tail_, 1, 1);
  right->addWidget(affixes);
  auto* grouping = named(new QGroupBox(u("分段设置:"), area), names::分段分组框);
  auto* groupGrid = new QGridLayout(grouping);
  groupRule_ = edit(names::分段规则编辑框, "", grouping);
  groupSeparator_ = edit(names::分段符号编辑框, "", grouping);
  groupGrid->addWidget(caption("分段规则:", groupRule_), 0, 0);
  groupGrid->addWidget(groupRule_, 0, 1);
  groupGrid->addWidget(label("(逗号分割,如: 1,2,3,4)", grouping), 0, 2);
  groupGrid->addWidget(caption("分段符号:", groupSeparator_), 1, 0);
  groupGrid->addWidget(groupSeparator_, 1, 1);
  groupGrid->addWidget(label("(默认空格)", grouping), 1, 2);
  right->addWidget(grouping);
  return right;
}

QWidget* BatchWindow::buildGridArea() {
  auto* area = named(new QFrame(this), names::标签4);
  area->setFrameShape(QFrame::StyledPanel);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(6, 4, 6, 4);
  column->setSpacing(3);

  auto* strip = named(new QFrame(area), names::外形框1);
  auto* stripColumn = new QVBoxLayout(strip);
  stripColumn->setContentsMargins(0, 0, 0, 0);
  auto* line = named(new QFrame(strip), names::顶边标签2);
  line->setFrameShape(QFrame::HLine);
  stripColumn->addWidget(line);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(3);
  count_ = edit(names::数量编辑框, "10", strip, 80);
  buttons->addWidget(caption("生成数量:", count_));
  buttons->addWidget(count_);
  for (auto [name, caption] : {std::pair{names::生成按钮, "生成(&E) "},
                               {names::导入按钮, "导入"},
                               {names::导出按钮, "导出"},
                               {names::打开按钮, "打开"},
                               {names::保存按钮, "保存"}})
    buttons->addWidget(button(name, caption, strip));
  buttons->addStretch(1);
  buttons->addWidget(button(names::超级按钮4, "退出(&Q)", strip));
  buttons->addWidget(button(names::超级按钮1, "帮助(&H)", strip));
  stripColumn->addLayout(buttons);
  column->addWidget(strip);

  model_ = new BatchGridModel(this);
  view_ = named(new QTableView(area), names::高级表格1);
  view_->setAccessibleName(u("条码列表"));
  view_->setModel(model_);
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  view_->horizontalHeader()->setDefaultSectionSize(kDataColumn);
  view_->setContextMenuPolicy(Qt::CustomContextMenu);
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  column->addWidget(view_, 1);

  auto* below = new QHBoxLayout;
  rowCount_ = label("共计: 0 行", area, names::数量行标签);
  below->addWidget(rowCount_);
  below->addStretch(1);
  auto* edits = named(new QGroupBox(area), names::外形框2);
  auto* editRow = new QHBoxLayout(edits);
  editRow->setContentsMargins(4, 2, 4, 2);
  for (auto [name, caption] : {std::pair{names::加列按钮, "添加列"},
                               {names::删除列按钮, "删除列"},
                               {names::加行按钮, "添加行"},
                               {names::删除行按钮, "删除行"},
                               {names::清空按钮, "清空 "}})
    editRow->addWidget(button(name, caption, edits));
  below->addWidget(edits);
  column->addLayout(below);

  checkMenu_ = named(new QMenu(this), names::右键);
  checkMenu_->addAction(u("全选"), this,
                        [this] { editGrid([](auto& g) { setBatchChecks(g, data::BatchCheck::All); }); });
  checkMenu_->addAction(u("反选"), this,
                        [this] { editGrid([](auto& g) { setBatchChecks(g, data::BatchCheck::Invert); }); });
  checkMenu_->addAction(u("取消选择"), this,
                        [this] { editGrid([](auto& g) { setBatchChecks(g, data::BatchCheck::None); }); });
  return area;
}

QWidget* BatchWindow::buildHintArea() {
  auto* area = new QWidget(this);
  auto* row = new QHBoxLayout(area);
  row->setContentsMargins(0, 0, 0, 0);
  auto* frame = named(new QFrame(area), names::标签1);
  frame->setFrameShape(QFrame::StyledPanel);
  auto* frameRow = new QVBoxLayout(frame);
  frameRow->setContentsMargins(8, 6, 6, 6);
  hint_ = named(new QPlainTextEdit(u("*"), frame), names::编辑框1);
  hint_->setReadOnly(true);
  hint_->setAccessibleName(u("提示"));
  hint_->setFixedHeight(64);
  frameRow->addWidget(hint_);
  row->addWidget(frame, 1);
  auto* brand = named(new QGroupBox(area), names::外形框3);
  auto* brandColumn = new QVBoxLayout(brand);
  auto* picture = named(new QLabel(brand), names::图片框1);
  picture->setPixmap(QIcon(u(":/icons/barcode.svg")).pixmap(32, 32));
  brandColumn->addWidget(picture, 0, Qt::AlignCenter);
  brandColumn->addWidget(label("Quilbar", brand, names::标签5), 0, Qt::AlignCenter);
  row->addWidget(brand);
  return area;
}

void BatchWindow::connectControls() {
  auto clicked = [this](platform::ControlName name, void (BatchWindow::*handler)()) {
    connect(platform::findControl<QPushButton>(*this, name), &QPushButton::clicked, this, [this, handler] {
      if (!busy_) (this->*handler)();
    });
  };
  clicked(names::生成按钮, &BatchWindow::generateBatch);
  clicked(names::导入按钮, &BatchWindow::importBatchData);
  clicked(names::导出按钮, &BatchWindow::exportBatchData);
  clicked(names::打开按钮, &BatchWindow::openBatchDataFile);
  clicked(names::保存按钮, &BatchWindow::saveBatchDataFile);
  clicked(names::加行按钮, &BatchWindow::addRow);
  clicked(names::删除行按钮, &BatchWindow::deleteRow);
  clicked(names::加列按钮, &BatchWindow::addColumn);
  clicked(names::删除列按钮, &BatchWindow::deleteColumn);
  clicked(names::清空按钮, &BatchWindow::resetBatchGrid);
  connect(platform::findControl<QPushButton>(*this, names::超级按钮4), &QPushButton::clicked, this, [this] {
    if (!busy_) accept();
  });
  connect(platform::findControl<QPushButton>(*this, names::超级按钮1), &QPushButton::clicked, this,
          [] { openHelpTopic("/code/9.htm"); });
  connect(view_, &QTableView::customContextMenuRequested, this, &BatchWindow::showCheckMenu);
  connect(types_, &QComboBox::activated, this, [this] { applyBatchDataType(); });
  connect(methods_, &QComboBox::activated, this, [this] { updateBatchCheckPreview(); });
  for (QLineEdit* box : {start_, head_, tail_})
    connect(box, &QLineEdit::textChanged, this, [this] { updateBatchCheckPreview(); });
  connect(selfCheck_, &QCheckBox::clicked, this, [this] { selfCheckClicked(); });
  connect(copy_, &QRadioButton::clicked, this, [this] { copies_->setText(u("0")); });
  connect(thresholdOn_, &QCheckBox::clicked, this,
          [this] { threshold_->setEnabled(thresholdOn_->isChecked()); });
}

void BatchWindow::localise() {
  translateNewWindow(this);
  if (uiLanguage() == 0) return;
  SuppressControlEvents quiet;
  for (QAction* action : checkMenu_->actions()) action->setText(translateText(action->text()));
  for (int i = 0; i < kBatchTypesOnlyInStoredLanguage; ++i) types_->removeItem(types_->count() - 1);
}

void BatchWindow::closeEvent(QCloseEvent* event) {
  if (busy_) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void BatchWindow::reject() {
  if (!busy_) QDialog::reject();
}

data::BatchCursor BatchWindow::cursor() const {
  const QModelIndex current = view_->currentIndex();
  if (!current.isValid()) return {};
  return {current.row() + 1, current.column()};
}

void BatchWindow::setCursor(data::BatchCursor cursor) {
  if (cursor.row < 1 || cursor.column < 0) return;
  view_->setCurrentIndex(model_->index(cursor.row - 1, cursor.column));
}

data::BatchHeaderWords BatchWindow::headerWords() const {
  const data::BatchHeaderWords stored = data::storedBatchHeaderWords();
  return {translateText(stored.enabled), translateText(stored.copies), translateText(stored.field)};
}

void BatchWindow::writeColumnWidths() {
  for (int column = 0; column < model_->columnCount(); ++column)
    view_->setColumnWidth(column, column <= data::kBatchCopiesColumn ? kNarrowColumn : kDataColumn);
}

void BatchWindow::editGrid(const std::function<void(data::BatchGrid&)>& edit) {
  const data::BatchCursor kept = cursor();
  const int columns = model_->columnCount();
  model_->change(edit);
  if (model_->columnCount() != columns) writeColumnWidths();
  setCursor(kept);
}

void BatchWindow::resetBatchGrid() {
  model_->change([this](data::BatchGrid& g) { g.reset(headerWords()); });
  writeColumnWidths();
}

void BatchWindow::updateBatchRowCountLabel() {
  rowCount_->setText(translateText(u("共计: ")) + QString::number(model_->grid().recordCount()) +
                     translateText(u(" 行")));
}

void BatchWindow::addRow() {
  const data::BatchCursor before = cursor();
  data::BatchCursor after = before;
  model_->change([&](data::BatchGrid& g) { after = data::addBatchRow(g, before); });
  setCursor(after);
}

void BatchWindow::deleteRow() {
  const data::BatchCursor at = cursor();
  editGrid([at](data::BatchGrid& g) { data::deleteBatchRow(g, at); });
}

void BatchWindow::addColumn() {
  const data::BatchCursor at = cursor();
  model_->change([&](data::BatchGrid& g) { data::addBatchColumn(g, at, headerWords()); });
  writeColumnWidths();
  setCursor(at);
}

void BatchWindow::deleteColumn() {
  const data::BatchCursor at = cursor();
  model_->change([&](data::BatchGrid& g) { data::deleteBatchColumn(g, at, headerWords()); });
  writeColumnWidths();
}

void BatchWindow::showCheckMenu(const QPoint& at) {
  if (!busy_) checkMenu_->popup(view_->viewport()->mapToGlobal(at));
}

void openBatchCompileWindow(FrameWindow* frame, const std::string& batchFile) {
  if (!frame || !frame->designer().document().documentOpen || !frame->canvasEnabled()) return;
  BatchWindow window(batchFile, frame);
  window.exec();
}

}  // namespace qb::app
