// The element pages of the window 组合数据设置: each kind's page built by
// its builder, and an element of the list shown on its page.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <iterator>

#include "data/combined_data.h"
#include "data/combined_tables.h"
#include "data/field_choice.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/combined/combined_window_parts.h"
#include "text/date_time_format.h"

namespace qb::editor {

namespace names = combined_data_window;
using namespace combined_window;

// The rows of one element page as they are laid out, top to bottom: a
// caption beside its control, a control across the page, two side by side.
class CombinedDataWindow::PageGrid {
 public:
  explicit PageGrid(QWidget* page) : page_(page), grid_(new QGridLayout(page)) {}
  QWidget* page() const { return page_; }
  void line(const char* caption, QWidget* w) { pair(new QLabel(u(caption), page_), w); }
  QLineEdit* edit(platform::ControlName name, const char* text) {
    return named(new QLineEdit(u(text), page_), name);
  }
  QCheckBox* check(platform::ControlName name, const char* caption) {
    auto* box = named(new QCheckBox(u(caption), page_), name);
    across(box);
    return box;
  }
  void across(QWidget* w) { grid_->addWidget(w, row_++, 0, 1, 2); }
  void pair(QWidget* left, QWidget* right) {
    grid_->addWidget(left, row_, 0);
    grid_->addWidget(right, row_++, 1);
  }
  void right(QWidget* w) { grid_->addWidget(w, row_++, 1); }
  void finish() { grid_->setRowStretch(row_, 1); }

 private:
  QWidget* page_;
  QGridLayout* grid_;
  int row_ = 0;
};

QWidget* CombinedDataWindow::buildPage(int kind) {
  // The builder of each element kind's page, in the order of the kinds.
  using Builder = void (CombinedDataWindow::*)(PageGrid&);
  constexpr Builder kBuilders[] = {
      &CombinedDataWindow::buildObjectValuePage, &CombinedDataWindow::buildFixedTextPage,
      &CombinedDataWindow::buildSerialPage,      &CombinedDataWindow::buildSourceFieldPage,
      &CombinedDataWindow::buildDatePage,        &CombinedDataWindow::buildTimePage,
      &CombinedDataWindow::buildCheckDigitPage,  &CombinedDataWindow::buildControlSymbolPage,
  };
  static_assert(std::size(kBuilders) == size_t(data::kCombinedKindCount),
                "one page builder per element kind");
  PageGrid grid(new QWidget);
  (this->*kBuilders[kind])(grid);
  grid.finish();
  return grid.page();
}

void CombinedDataWindow::buildObjectValuePage(PageGrid& grid) {
  auto* notice =
      named(new QLabel(u("当前图形被其他图形引用，禁止使用本功能。"), grid.page()), names::提示标签1);
  notice->hide();
  grid.across(notice);
  grid.line("图形:", named(new QComboBox(grid.page()), names::组合_图层组合框));
}

void CombinedDataWindow::buildFixedTextPage(PageGrid& grid) {
  grid.line("文本:", grid.edit(names::组合_固定文本编辑框, ""));
}

void CombinedDataWindow::buildSerialPage(PageGrid& grid) {
  QWidget* page = grid.page();
  grid.line("起始:", grid.edit(names::组合_起始号编辑框, ""));
  auto* styles = named(new QComboBox(page), names::组合_流水样式组合框);
  fillSerialStyles(styles);
  grid.line("样式:", styles);
  auto* alphabet = grid.edit(names::组合_码表编辑框, "0123456789");
  alphabet->setEnabled(false);
  grid.line("码表:", alphabet);
  connect(styles, &QComboBox::activated, this, [alphabet](int style) { showAlphabet(alphabet, style); });
  auto* up = named(new QRadioButton(u("递增"), page), names::组合_递增单选框);
  auto* down = named(new QRadioButton(u("递减"), page), names::组合_递减单选框);
  up->setChecked(true);
  grid.pair(up, down);
  grid.line("增减量:", grid.edit(names::组合_增减量框, "1"));
  auto* threshold = grid.edit(names::组合_阈值框, "2");
  threshold->setEnabled(false);
  auto* thresholdOn = named(new QCheckBox(u("阈值:"), page), names::组合_阈值选择框);
  grid.pair(thresholdOn, threshold);
  connect(thresholdOn, &QCheckBox::clicked, threshold, [threshold](bool on) { threshold->setEnabled(on); });
  grid.check(names::组合_打印后更新选择框, "打印后更新数据");
  grid.check(names::组合_内部流水选择框, "内部流水");
}

void CombinedDataWindow::buildSourceFieldPage(PageGrid& grid) {
  QWidget* page = grid.page();
  auto* sources = named(new QComboBox(page), names::组合_数据源组合框);
  grid.line("数据源名:", sources);
  auto* fields = named(new QComboBox(page), names::组合_字段组合框);
  grid.line("连接字段:", fields);
  connect(sources, &QComboBox::activated, this, [this, sources, fields](int row) {
    fields->clear();
    fields->setEnabled(true);
    if (row <= 0) return;
    // Every chosen field from the first: row k stands for chosen field k + 1,
    // as fieldNumberForChoice numbers it.
    const auto names = data::chosenFieldNames(editor_.document(), toGbk(sources->itemText(row)));
    for (size_t i = 0; i < names.size(); ++i) fields->addItem(fromModel(names[i]), int(i + 1));
    // No field is chosen until the user picks one.
    fields->setCurrentIndex(-1);
  });
  grid.check(names::组合_忽略空数据选择框, "允许空数据");
  auto* asSerial = grid.check(names::组合_转为流水选择框, "多份打印时作为流水起始号");
  connect(asSerial, &QCheckBox::clicked, this, [this] { conversionChosen(); });
  auto* special = grid.check(names::组合_数据特殊处理选择框, "特殊处理");
  auto* specialButton = named(new QPushButton(u("数据特殊处理"), page), names::组合_数据特殊处理按钮);
  specialButton->setEnabled(false);
  grid.right(specialButton);
  connect(special, &QCheckBox::clicked, specialButton,
          [specialButton](bool on) { specialButton->setEnabled(on); });
  connect(specialButton, &QPushButton::clicked, this, [special] {
    if (!special->isChecked() || !processingEditor()) return;
    document::DataProcessingRule rule = editedProcessingRule();
    if (processingEditor()(rule)) editedProcessingRule() = rule;
  });
  grid.across(buildConversionFrame(page));
}

// The conversion of a field's value into a serial start: its style,
// alphabet, direction and step.
QWidget* CombinedDataWindow::buildConversionFrame(QWidget* page) {
  auto* frame = named(new QGroupBox(page), names::转流水外形框);
  auto* frameGrid = new QGridLayout(frame);
  auto* convStyles = named(new QComboBox(frame), names::组合_转流水样式组合框);
  fillSerialStyles(convStyles);
  auto* convAlphabet = named(new QLineEdit(u("0123456789"), frame), names::组合_转码表编辑框);
  convAlphabet->setEnabled(false);
  connect(convStyles, &QComboBox::activated, this,
          [convAlphabet](int style) { showAlphabet(convAlphabet, style); });
  auto* convUp = named(new QRadioButton(u("递增"), frame), names::组合_转递增单选框);
  convUp->setChecked(true);
  frameGrid->addWidget(named(new QLabel(u("样式:"), frame), names::标签3), 0, 0);
  frameGrid->addWidget(convStyles, 0, 1);
  frameGrid->addWidget(named(new QLabel(u("码表:"), frame), names::标签4), 1, 0);
  frameGrid->addWidget(convAlphabet, 1, 1);
  frameGrid->addWidget(convUp, 2, 0);
  frameGrid->addWidget(named(new QRadioButton(u("递减"), frame), names::组合_转递减单选框), 2, 1);
  frameGrid->addWidget(named(new QLabel(u("增减量:"), frame), names::标签6), 3, 0);
  frameGrid->addWidget(named(new QLineEdit(u("1"), frame), names::组合_转增减量框), 3, 1);
  return frame;
}

void CombinedDataWindow::buildDatePage(PageGrid& grid) { buildMomentPage(grid, true); }

void CombinedDataWindow::buildTimePage(PageGrid& grid) { buildMomentPage(grid, false); }

void CombinedDataWindow::buildMomentPage(PageGrid& grid, bool date) {
  auto* styles =
      named(new QComboBox(grid.page()), date ? names::组合_日期样式组合框 : names::组合_时间样式组合框);
  for (const std::string& choice :
       date ? text::dateStyleChoices(now(), false) : text::timeStyleChoices(now(), false))
    styles->addItem(fromModel(choice));
  styles->setCurrentIndex(0);
  grid.line("样式:", styles);
  grid.line(date ? "增减天数:" : "增减分钟:",
            grid.edit(date ? names::组合_日期增减 : names::组合_时间增减, "0"));
}

void CombinedDataWindow::buildCheckDigitPage(PageGrid& grid) {
  auto* hint =
      named(new QLabel(u("适用于：25码、EAN-13\\8、UPC-A\\E、EAN-128、SCC、SSCC、国家电网。"), grid.page()),
            names::提示标签);
  hint->setWordWrap(true);
  grid.across(hint);
  auto* methods = named(new QComboBox(grid.page()), names::组合_校验码组合框);
  for (int m = 0; m < kCheckMethods; ++m) methods->addItem(fromModel(data::checkMethodName(m)), m);
  methods->setCurrentIndex(0);
  connect(methods, &QComboBox::activated, this, [this] { checkMethodChosen(); });
  grid.line("算法:", methods);
}

void CombinedDataWindow::buildControlSymbolPage(PageGrid& grid) {
  auto* symbols = named(new QComboBox(grid.page()), names::组合_控制符号组合框);
  for (int r = 0; r < data::kControlSymbolCount; ++r)
    symbols->addItem(u(data::kControlSymbolListTexts[r]), r);
  symbols->setCurrentIndex(0);
  grid.line("控制符号:", symbols);
}

void CombinedDataWindow::showElement() {
  const int row = tree_->indexOfTopLevelItem(tree_->currentItem());
  if (row < 0 || treeFilling_ || row >= int(edited_.size())) return;
  const document::CombinedElement& e = edited_[size_t(row)];
  for (platform::ControlName radio : kKindRadios) find<QRadioButton>(radio)->setChecked(false);
  if (e.kind < 0 || e.kind >= data::kCombinedKindCount) return;
  find<QRadioButton>(kKindRadios[e.kind])->setChecked(true);
  kindChosen(e.kind);
  auto setIndex = [this](platform::ControlName combo, int index) {
    find<QComboBox>(combo)->setCurrentIndex(index);
  };
  auto setText = [this](platform::ControlName box, const QString& text) {
    find<QLineEdit>(box)->setText(text);
  };
  switch (Kind(e.kind)) {
    case Kind::ObjectValue: {
      auto* combo = find<QComboBox>(names::组合_图层组合框);
      const int found = combo->findData(e.objectIndex);
      if (found >= 0) combo->setCurrentIndex(found);
      break;
    }
    case Kind::FixedText:
      setText(names::组合_固定文本编辑框, fromModel(e.fixedText));
      break;
    case Kind::SerialValue:
      showSerial(e.serial);
      break;
    case Kind::SourceField:
      showSourceField(e.source);
      break;
    case Kind::DateValue:
      setIndex(names::组合_日期样式组合框, e.date.style);
      setText(names::组合_日期增减, intText(e.date.dayOffset));
      break;
    case Kind::TimeValue:
      setIndex(names::组合_时间样式组合框, e.time.style);
      setText(names::组合_时间增减, intText(e.time.minuteOffset));
      break;
    case Kind::CheckDigit:
      setIndex(names::组合_校验码组合框, e.checkMethod);
      checkMethodChosen();
      break;
    case Kind::ControlSymbol:
      setIndex(names::组合_控制符号组合框, e.controlSymbol);
      break;
  }
}

void CombinedDataWindow::showSerial(const document::CombinedSerial& s) {
  auto setText = [this](platform::ControlName box, const QString& text) {
    find<QLineEdit>(box)->setText(text);
  };
  setText(names::组合_起始号编辑框, fromModel(s.startText));
  find<QComboBox>(names::组合_流水样式组合框)->setCurrentIndex(s.style);
  find<QRadioButton>(names::组合_递增单选框)->setChecked(s.decrement == 0);
  find<QRadioButton>(names::组合_递减单选框)->setChecked(s.decrement == 1);
  setText(names::组合_增减量框, intText(s.step));
  find<QCheckBox>(names::组合_阈值选择框)->setChecked(s.thresholdOn != 0);
  find<QLineEdit>(names::组合_阈值框)->setEnabled(s.thresholdOn != 0);
  setText(names::组合_阈值框, intText(s.threshold <= 2 ? 2 : s.threshold));
  find<QCheckBox>(names::组合_打印后更新选择框)->setChecked(s.updateAfterPrint != 0);
  showAlphabet(find<QLineEdit>(names::组合_码表编辑框), s.style);
  if (s.style == data::kCustomSerialStyle) setText(names::组合_码表编辑框, fromModel(s.alphabet));
  find<QCheckBox>(names::组合_内部流水选择框)->setChecked(s.internalSerial != 0);
}

void CombinedDataWindow::clearProcessingRule() {
  find<QCheckBox>(names::组合_数据特殊处理选择框)->setChecked(false);
  find<QPushButton>(names::组合_数据特殊处理按钮)->setEnabled(false);
  editedProcessingRule() = {};
}

void CombinedDataWindow::showSourceField(const document::CombinedSourceField& f) {
  auto* sources = find<QComboBox>(names::组合_数据源组合框);
  const int source = sources->findText(fromModel(f.sourceName));
  if (source >= 0) {
    sources->setCurrentIndex(source);
    emit sources->activated(source);
    auto* fields = find<QComboBox>(names::组合_字段组合框);
    const int field = fields->findText(fromModel(f.fieldName));
    if (field >= 0) fields->setCurrentIndex(field);
  }
  find<QCheckBox>(names::组合_转为流水选择框)->setChecked(f.asSerialStart != 0);
  find<QCheckBox>(names::组合_忽略空数据选择框)->setChecked(f.allowEmpty != 0);
  find<QCheckBox>(names::组合_数据特殊处理选择框)->setChecked(f.processing.mode != 0);
  find<QPushButton>(names::组合_数据特殊处理按钮)->setEnabled(f.processing.mode != 0);
  editedProcessingRule() = f.processing;
  conversionChosen();
  if (f.asSerialStart != 1) return;
  find<QComboBox>(names::组合_转流水样式组合框)->setCurrentIndex(f.conversion.style);
  find<QRadioButton>(names::组合_转递增单选框)->setChecked(f.conversion.decrement == 0);
  find<QRadioButton>(names::组合_转递减单选框)->setChecked(f.conversion.decrement != 0);
  find<QLineEdit>(names::组合_转增减量框)->setText(intText(f.conversion.step));
  showAlphabet(find<QLineEdit>(names::组合_转码表编辑框), f.conversion.style);
  if (f.conversion.style == data::kCustomSerialStyle)
    find<QLineEdit>(names::组合_转码表编辑框)->setText(fromModel(f.conversion.alphabet));
}

}  // namespace qb::editor
