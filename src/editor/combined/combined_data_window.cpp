#include "editor/combined/combined_data_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

#include "barcode/symbology_table.h"
#include "data/combined_data.h"
#include "data/combined_tables.h"
#include "data/field_choice.h"
#include "data/serial_style.h"
#include "document/object_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/combined/combined_window_parts.h"
#include "editor/content/content_support.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window_convention.h"
#include "platform/ui/window_names.h"
#include "text/date_time_format.h"
#include "text/translation_hook.h"

namespace qb::editor {

namespace names = combined_data_window;
using namespace combined_window;
namespace {

const char* const kKindCaptions[] = {"图形对象", "固定文本", "流水号", "数据库",
                                     "日期",     "时间",     "校验码", "控制符号"};
const char* const kPageCaptions[] = {"图形对象", "固定文字", "流水条码", "数据库",
                                     "日期",     "时间",     "校验码",   "控制符号"};

// The hint of each check method, by row of 组合_校验码组合框.
const char* const kCheckHints[kCheckMethods] = {
    "适用类型：25码、EAN-13\\8、UPC-A\\E、EAN-128、SCC、SSCC、国家电网等。",
    "适用类型：Code MSI Plessey",
    "适用类型：Codabar (库德巴码、NW-7)",
    "适用类型：Code MSI Plessey",
    "ISO 7064:1983，常用于身份证计算。",
    "GB/T 17710，常用于食品流通的许可证。",
    "适用类型：Code MSI Plessey，双校验码",
    "适用类型：Code MSI Plessey，双校验码",
    "",
    "适用类型：Code 39 码",
    ""};

// Symbologies whose data takes control-symbol tokens.
bool takesControlSymbols(barcode::Symbology symbology) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(symbology);
  return info && info->replacesControlSymbols;
}

QString translatedText(const char* utf8) {
  return QString::fromStdString(platform::gbkToUtf8(text::translated(platform::gbk(utf8))));
}

document::CombinedElementList* currentList(document::LayerEntry& entry) {
  document::LabelObject& o = entry.object;
  if (o.objectType() == document::ObjectType::Text) return &o.text().combinedElements;
  if (o.objectType() == document::ObjectType::Barcode) return &o.barcode().combinedElements;
  if (o.objectType() == document::ObjectType::Code2D) return &o.code2d().combinedElements;
  return nullptr;
}

}  // namespace

std::function<bool(document::DataProcessingRule&)>& CombinedDataWindow::processingEditor() {
  static std::function<bool(document::DataProcessingRule&)> editor;
  return editor;
}

CombinedDataWindow::CombinedDataWindow(CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  platform::nameWindow(*this, platform::window::kCombinedDataWindow);
  setWindowTitle(translatedText("组合数据设置"));
  setModal(true);
  build();
  // The window's own captions in the interface's language and named for
  // screen readers, as every window is; the label's texts (object names,
  // sources, elements) filled in next stay as the label holds them.
  platform::applyWindowConvention(this);
  // A rule chosen in an earlier window, for another element or object, is
  // not this window's: an element gets only the rule chosen for it.
  clearProcessingRule();
  if (document::LayerEntry* entry = currentEntry(editor_))
    if (const document::CombinedElementList* list = currentList(*entry))
      edited_ = madeCombinedElements(*list);
  conversionChosen();
  fillSources();
  fillObjectCombo();
  fillTree();
  const int current = editor_.document().currentObject;
  if (current != 0 && data::isReferencedByCombinedData(editor_.document(), current)) {
    find<QComboBox>(names::组合_图层组合框)->setEnabled(false);
    find<QLabel>(names::提示标签1)->show();
    find<QRadioButton>(names::单选框1_文本)->setChecked(true);
    kindChosen(int(Kind::FixedText));
  }
  document::LayerEntry* entry = currentEntry(editor_);
  if (entry && entry->object.objectType() == document::ObjectType::Barcode)
    find<QRadioButton>(names::单选框7_控制符号)
        ->setVisible(takesControlSymbols(entry->object.barcode().symbology));
}

void CombinedDataWindow::build() {
  auto* top = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  top->addLayout(left, 3);
  auto* kinds = new QGroupBox(u("数据形式:"), this);
  auto* kindGrid = new QGridLayout(kinds);
  for (int k = 0; k < data::kCombinedKindCount; ++k) {
    auto* radio = named(new QRadioButton(u(kKindCaptions[k]), kinds), kKindRadios[k]);
    kindGrid->addWidget(radio, k / 4, k % 4);
    connect(radio, &QRadioButton::clicked, this, [this, k] { kindChosen(k); });
  }
  find<QRadioButton>(kKindRadios[0])->setChecked(true);
  left->addWidget(kinds);
  auto* properties = new QGroupBox(u("数据属性:"), this);
  auto* propertiesLayout = new QVBoxLayout(properties);
  auto* pages = named(new QTabWidget(properties), names::组合数据_选择夹);
  // The page follows the kind radio; the radios decide what is made.
  pages->tabBar()->hide();
  for (int k = 0; k < data::kCombinedKindCount; ++k) pages->addTab(buildPage(k), u(kPageCaptions[k]));
  propertiesLayout->addWidget(pages);
  left->addWidget(properties, 1);
  auto* middle = new QVBoxLayout;
  top->addLayout(middle);
  middle->addStretch();
  auto* addButton = named(new QPushButton(u("添加"), this), names::添加);
  auto* editButton = named(new QPushButton(u("编辑"), this), names::编辑);
  connect(addButton, &QPushButton::clicked, this, [this] { add(); });
  connect(editButton, &QPushButton::clicked, this, [this] { edit(); });
  middle->addWidget(addButton);
  middle->addWidget(editButton);
  middle->addStretch();
  auto* right = new QVBoxLayout;
  top->addLayout(right, 2);
  right->addWidget(new QLabel(u(" 组合数据列表:"), this));
  auto* bar = named(new QToolBar(this), names::组合数据工具条);
  int button = 0;
  for (const char* caption : {"下移", "上移", "删除", "别名"}) {
    QAction* action = bar->addAction(u(caption));
    connect(action, &QAction::triggered, this, [this, button] { runListCommand(button); });
    ++button;
  }
  right->addWidget(bar);
  tree_ = named(new QTreeWidget(this), names::组合树型框);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  tree_->installEventFilter(this);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { showElement(); });
  right->addWidget(tree_, 1);
  auto* buttons = new QHBoxLayout;
  auto* ok = named(new QPushButton(u("确定(&O)"), this), names::确认);
  auto* cancel = named(new QPushButton(u("取消(&C)"), this), names::取消);
  auto* help = named(new QPushButton(u("帮助(&H)"), this), names::帮助);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [this] {
    if (help_) help_();
  });
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  right->addLayout(buttons);
  resize(760, 460);
}

void CombinedDataWindow::fillSources() {
  auto* sources = find<QComboBox>(names::组合_数据源组合框);
  sources->clear();
  sources->setEnabled(true);
  sources->addItem(translatedText("＠不连接"), 0);
  const auto& objects = editor_.document().objectList;
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i].object.objectType() == document::ObjectType::DataSource)
      sources->addItem(fromModel(objects[i].name), int(i) + 1);
  sources->setCurrentIndex(0);
  find<QComboBox>(names::组合_字段组合框)->clear();
}

void CombinedDataWindow::fillObjectCombo() {
  auto* combo = find<QComboBox>(names::组合_图层组合框);
  combo->clear();
  combo->addItem(u("---------") + translatedText("请选择图形") + u("---------"), 0);
  const document::LabelDocument& doc = editor_.document();
  const int current = doc.currentObject;
  for (int i = 1; i <= int(doc.objectList.size()); ++i)
    if (current != 0 && data::mayReferTo(doc, current, i))
      combo->insertItem(1, fromModel(document::objectDisplayName(doc.objectList[size_t(i - 1)])), i);
  combo->setCurrentIndex(0);
  combo->setEnabled(true);
}

void CombinedDataWindow::fillTree() {
  treeFilling_ = true;
  tree_->clear();
  const text::Moment moment = now();
  for (const document::CombinedElement& e : edited_)
    tree_->addTopLevelItem(
        new QTreeWidgetItem({fromModel(data::combinedElementDisplayText(editor_.document(), e, moment))}));
  treeFilling_ = false;
}

void CombinedDataWindow::selectRow(int row, bool quietly) {
  const bool before = treeFilling_;
  treeFilling_ = quietly;
  tree_->setCurrentItem(tree_->topLevelItem(row));
  treeFilling_ = before;
}

void CombinedDataWindow::kindChosen(int kind) {
  find<QTabWidget>(names::组合数据_选择夹)->setCurrentIndex(kind);
}

int CombinedDataWindow::checkedKind() const {
  for (int k = 0; k < data::kCombinedKindCount; ++k)
    if (find<QRadioButton>(kKindRadios[k])->isChecked()) return k;
  return -1;
}

bool CombinedDataWindow::validateInput() {
  const int kind = checkedKind();
  data::NewElementInput in;
  in.objectRow = find<QComboBox>(names::组合_图层组合框)->currentIndex();
  if (!find<QComboBox>(names::组合_图层组合框)->isEnabled()) in.objectRow = 0;
  in.fixedText = toGbk(find<QLineEdit>(names::组合_固定文本编辑框)->text());
  in.startText = toGbk(find<QLineEdit>(names::组合_起始号编辑框)->text());
  in.sourceRow = find<QComboBox>(names::组合_数据源组合框)->currentIndex();
  in.fieldChosen = find<QComboBox>(names::组合_字段组合框)->currentIndex() >= 0;
  in.controlSymbolRow = find<QComboBox>(names::组合_控制符号组合框)->currentIndex();
  if (kind < 0) return false;
  if (std::optional<std::string> problem = data::newElementProblem(kind, in)) {
    showEditorMessage(platform::gbkToUtf8(*problem).c_str(), platform::MessageIcon::Stop);
    return false;
  }
  return true;
}

document::CombinedElement CombinedDataWindow::buildElement() const {
  document::CombinedElement e;
  e.kind = checkedKind();
  auto number = [this](platform::ControlName box) {
    return platform::truncToInt(numberOf(find<QLineEdit>(box)->text()));
  };
  auto text = [this](platform::ControlName box) { return toGbk(find<QLineEdit>(box)->text()); };
  auto index = [this](platform::ControlName combo) { return find<QComboBox>(combo)->currentIndex(); };
  auto checked = [this](platform::ControlName box) {
    return find<QAbstractButton>(box)->isChecked() ? 1 : 0;
  };
  switch (Kind(e.kind)) {
    case Kind::ObjectValue: {
      auto* combo = find<QComboBox>(names::组合_图层组合框);
      e.objectIndex = combo->currentData().toInt();
      e.objectName = toGbk(combo->currentText());
      break;
    }
    case Kind::FixedText:
      e.fixedText = text(names::组合_固定文本编辑框);
      break;
    case Kind::SerialValue: {
      document::CombinedSerial& s = e.serial;
      s.startText = text(names::组合_起始号编辑框);
      s.style = index(names::组合_流水样式组合框);
      s.decrement = checked(names::组合_递增单选框) ? 0 : 1;
      s.step = number(names::组合_增减量框);
      s.thresholdOn = checked(names::组合_阈值选择框);
      s.threshold = number(names::组合_阈值框);
      s.updateAfterPrint = checked(names::组合_打印后更新选择框);
      s.alphabet = text(names::组合_码表编辑框);
      s.internalSerial = checked(names::组合_内部流水选择框);
      break;
    }
    case Kind::SourceField: {
      document::CombinedSourceField& f = e.source;
      auto* fields = find<QComboBox>(names::组合_字段组合框);
      f.sourceName = toGbk(find<QComboBox>(names::组合_数据源组合框)->currentText());
      f.fieldName = toGbk(fields->currentText());
      f.fieldNumber = data::fieldNumberForChoice(editor_.document(), f.sourceName, fields->currentIndex());
      f.asSerialStart = checked(names::组合_转为流水选择框);
      f.allowEmpty = checked(names::组合_忽略空数据选择框);
      if (f.asSerialStart == 1) {
        f.conversion.style = index(names::组合_转流水样式组合框);
        f.conversion.decrement = checked(names::组合_转递增单选框) ? 0 : 1;
        f.conversion.step = number(names::组合_转增减量框);
        f.conversion.alphabet = text(names::组合_转码表编辑框);
      }
      if (checked(names::组合_数据特殊处理选择框)) f.processing = editedProcessingRule();
      break;
    }
    case Kind::DateValue:
      e.date.style = index(names::组合_日期样式组合框);
      e.date.dayOffset = number(names::组合_日期增减);
      break;
    case Kind::TimeValue:
      e.time.style = index(names::组合_时间样式组合框);
      e.time.minuteOffset = number(names::组合_时间增减);
      break;
    case Kind::CheckDigit:
      e.checkMethod = index(names::组合_校验码组合框);
      break;
    case Kind::ControlSymbol:
      e.controlSymbol = index(names::组合_控制符号组合框);
      break;
  }
  return e;
}

void CombinedDataWindow::add() {
  if (!validateInput()) return;
  edited_.push_back(buildElement());
  // The rule went with the element added; the next one starts without.
  if (edited_.back().kind == int(Kind::SourceField)) clearProcessingRule();
  fillTree();
  selectRow(int(edited_.size()) - 1, true);
  tree_->setFocus();
}

void CombinedDataWindow::edit() {
  const int row = tree_->indexOfTopLevelItem(tree_->currentItem());
  if (row < 0) {
    showEditorMessage("未选择修改项！", platform::MessageIcon::Stop);
    return;
  }
  if (!validateInput()) return;
  edited_[size_t(row)] = buildElement();
  fillTree();
  selectRow(row, true);
  tree_->setFocus();
}

void CombinedDataWindow::runListCommand(int button) {
  const int r = tree_->indexOfTopLevelItem(tree_->currentItem());
  if (r < 0 || r >= int(edited_.size())) return;
  const int count = int(edited_.size());
  switch (button) {
    case 0:
      if (r == count - 1 || count < 2) return;
      std::swap(edited_[size_t(r)], edited_[size_t(r + 1)]);
      fillTree();
      selectRow(r + 1, true);
      break;
    case 1:
      if (r == 0 || count < 2) return;
      std::swap(edited_[size_t(r)], edited_[size_t(r - 1)]);
      fillTree();
      selectRow(r - 1, true);
      break;
    case 2:
      edited_.erase(edited_.begin() + r);
      fillTree();
      selectRow(r, false);
      tree_->setFocus();
      break;
    case 3: {
      platform::InputRequest request;
      request.title = u("Quilbar:") + u(" ") + translatedText("(请输入别名)");
      request.defaultText = fromModel(edited_[size_t(r)].alias);
      // The box answers nothing when cancelled: the alias then stays.
      const std::optional<QString> typed = platform::dialogs().input(request);
      if (!typed || blankText(*typed)) return;
      edited_[size_t(r)].alias = toGbk(*typed);
      fillTree();
      selectRow(r, true);
      break;
    }
    default:
      break;
  }
}

bool CombinedDataWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != tree_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Delete) runListCommand(2);
  if (key == Qt::Key_Down) runListCommand(0);
  if (key == Qt::Key_Up) runListCommand(1);
  // Every key in the list is the list's command or nothing.
  return true;
}

void CombinedDataWindow::conversionChosen() {
  const bool on = find<QCheckBox>(names::组合_转为流水选择框)->isChecked();
  for (platform::ControlName name :
       {names::转流水外形框, names::组合_转流水样式组合框, names::组合_转递增单选框, names::组合_转递减单选框,
        names::组合_转增减量框})
    find<QWidget>(name)->setEnabled(on);
  for (platform::ControlName name : {names::标签3, names::标签4, names::标签6}) {
    QPalette palette = find<QLabel>(name)->palette();
    palette.setColor(QPalette::WindowText, on ? QColor(0, 0, 0) : QColor(128, 128, 128));
    find<QLabel>(name)->setPalette(palette);
  }
}

void CombinedDataWindow::checkMethodChosen() {
  auto* hint = find<QLabel>(names::提示标签);
  const int row = find<QComboBox>(names::组合_校验码组合框)->currentIndex();
  if (row >= 0 && row < kCheckMethods) hint->setText(u(kCheckHints[row]));
  hint->setText(translatedText(hint->text().toUtf8().constData()));
}

void CombinedDataWindow::confirm() {
  if (edited_.empty() && !askYesNo("组合数据列表为空，您是否继续？", platform::MessageIcon::Question)) return;
  storeCombinedList(editor_, edited_);
  accept();
}

void storeCombinedList(CanvasEditor& editor, const document::CombinedElementList& list) {
  document::LayerEntry* entry = currentEntry(editor);
  if (!entry) return;
  document::LabelObject& o = entry->object;
  struct Radios {
    document::ObjectType type;
    platform::ControlName fixed;
    std::vector<platform::ControlName> others;
    platform::ControlName contentBox;
  };
  static const Radios kRadios[] = {
      {document::ObjectType::Text,
       panel::高级_固定单选框1,
       {panel::高级_流水号文本单选框2, panel::高级_日期文本单选框3, panel::高级_时间文本单选框4,
        panel::高级_数据源文本单选框5, panel::高级_打印输入单选框6, panel::高级文字_组合数据单选框},
       panel::高级字内容框},
      {document::ObjectType::Barcode,
       panel::条码_固定单选框,
       {panel::条码_流水号单选框, panel::条码_数据库单选框, panel::条码_打印输入单选框,
        panel::条码_组合数据单选框},
       {}},
      {document::ObjectType::Code2D,
       panel::二维码_固定单选框,
       {panel::二维码_流水号单选框, panel::二维码_数据库单选框, panel::二维码_打印输入单选框,
        panel::二维码_组合数据单选框},
       {}},
  };
  if (list.empty())
    for (const Radios& r : kRadios)
      if (r.type == o.objectType()) {
        PanelControls& c = editor.controls();
        for (platform::ControlName other : r.others) c.setChecked(other, false);
        c.setChecked(r.fixed, true);
        if (!r.contentBox.empty()) c.setEnabled(r.contentBox, true);
      }
  const bool combined = !list.empty();
  if (o.objectType() == document::ObjectType::Text) {
    o.text().combinedElements = list;
    o.text().contentMode = combined ? int(document::TextContentMode::Combined) : 0;
  } else if (o.objectType() == document::ObjectType::Barcode) {
    o.barcode().combinedElements = list;
    o.barcode().contentMode = combined ? int(document::BarcodeContentMode::Combined) : 0;
  } else if (o.objectType() == document::ObjectType::Code2D) {
    o.code2d().combinedElements = list;
    o.code2d().contentMode = combined ? int(document::Code2DContentMode::Combined) : 0;
  } else {
    return;
  }
  refreshAfterChange(editor);
}

void openCombinedDataWindow(CanvasEditor& editor, QWidget* parent, std::function<void()> help) {
  if (!currentEntry(editor)) return;
  CombinedDataWindow window(editor, parent);
  window.setHelp(std::move(help));
  window.exec();
}

}  // namespace qb::editor
