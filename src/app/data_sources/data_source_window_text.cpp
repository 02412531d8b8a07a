#include "app/data_sources/data_source_window_text.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/source_window_parts.h"
#include "app/data_sources/text_file_preview.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_window_text;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct SeparatorRadio {
  platform::ControlName name;
  const char* caption;
};

// By separator code.
constexpr SeparatorRadio kSeparatorRadios[] = {
    {names::行单选框0, "一行一个记录"},    {names::空格单选框1, "以空格分割"},
    {names::斜杠单选框2, "以斜杠“/”分割"}, {names::逗号单选框3, "以逗号分割"},
    {names::其他单选框4, "其他分割符"},    {names::特殊单选框5, "特殊分段"},
    {names::TAB单选框, "Tab键制表符分割"},
};
constexpr std::int32_t kOtherCode = 4;
constexpr std::int32_t kGroupCode = 5;

// A text file has no field list and no status bar: its lines are the preview.
FileSourceProfile textFileProfile() {
  FileSourceProfile f;
  f.kind = std::int32_t(document::DataSourceKind::TextFile);
  f.name = &platform::window::kTextSourceWindow;
  f.fileKind = "文本文件";
  f.patterns = "*.txt *.csv";
  f.example = "data.txt";
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/4.htm";
  p.grid = names::超级列表框1;
  p.rangeGroup = names::分组框2;
  p.range = {names::开始txt, names::结束txt, names::全部单选框txt, names::范围单选框txt, "序号从"};
  return f;
}

// The name without its folder and extension holds a dot (data.2024.txt).
bool baseNameHasDot(const QString& path) { return QFileInfo(path).completeBaseName().contains(u(".")); }

}  // namespace

TextFileSourceWindow::TextFileSourceWindow(document::LabelDocument& document, QWidget* parent)
    : FileSourceWindow(textFileProfile(), document, parent) {
  start();
}

void TextFileSourceWindow::build() {
  auto* fileGroup = named(new QGroupBox(u("选择文本文件: "), this), names::分组框3);
  fileName_ = named(new QLineEdit(fileGroup), names::文件名编辑框);
  browseOnDoubleClick(fileName_, [this] { browse(); });
  // A typed path is read at once, as 读入 reads it.
  runOnEnter(fileName_, [this] { readFromEdit(); });
  browse_ = named(new QPushButton(u("浏览..."), fileGroup), names::txt按钮1);
  auto* fileRow = new QHBoxLayout(fileGroup);
  fileRow->addWidget(named(new QLabel(u("文件名:"), fileGroup), names::标签1));
  fileRow->addWidget(fileName_, 1);
  fileRow->addWidget(browse_);

  auto* cutGroup = named(new QGroupBox(u("分割选项:"), this), names::分组框1);
  for (const SeparatorRadio& radio : kSeparatorRadios)
    separators_.push_back(named(new QRadioButton(u(radio.caption), cutGroup), radio.name));
  separators_[0]->setChecked(true);
  otherSeparator_ = named(new QLineEdit(cutGroup), names::分割符编辑框);
  groupRule_ = named(new QLineEdit(cutGroup), names::分段符编辑框);
  readGroup_ = named(new QPushButton(u("读入(&R)"), cutGroup), names::读入按钮1);
  readOther_ = named(new QPushButton(u("读入(&R)"), this), names::读入按钮2);
  otherSeparator_->setEnabled(false);
  groupRule_->setEnabled(false);
  readGroup_->setEnabled(false);
  readOther_->setEnabled(false);
  auto* cutGrid = new QGridLayout(cutGroup);
  cutGrid->addWidget(separators_[0], 0, 0);
  cutGrid->addWidget(separators_[1], 0, 1);
  cutGrid->addWidget(separators_[2], 0, 2);
  cutGrid->addWidget(separators_[3], 1, 0);
  cutGrid->addWidget(separators_[6], 1, 1);
  cutGrid->addWidget(separators_[4], 2, 0);
  cutGrid->addWidget(otherSeparator_, 2, 1);
  cutGrid->addWidget(readOther_, 2, 2);
  cutGrid->addWidget(separators_[5], 3, 0);
  cutGrid->addWidget(groupRule_, 3, 1);
  cutGrid->addWidget(readGroup_, 3, 2);
  cutGrid->addWidget(named(new QLabel(u("(逗号分割,如: 1,2,3,4)"), cutGroup), names::标签209), 4, 1, 1, 2);

  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  buildParts(profile_.parts, hooks);
  const WindowButtons& buttons = parts_.buttons;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fileGroup);
  layout->addWidget(cutGroup);
  layout->addWidget(parts_.preview, 1);
  layout->addWidget(parts_.range);
  layout->addLayout(buttons.row);
  resize(560, 600);

  connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
  for (std::int32_t code : {0, 1, 2, 3, 6})
    connect(separators_[code], &QRadioButton::clicked, this, [this] { selectFixedSeparator(); });
  connect(separators_[kOtherCode], &QRadioButton::clicked, this, [this] { selectOtherSeparator(); });
  connect(separators_[kGroupCode], &QRadioButton::clicked, this, [this] { selectGroupRule(); });
  connect(readGroup_, &QPushButton::clicked, this, [this] { readFromEdit(); });
  connect(readOther_, &QPushButton::clicked, this, [this] { readFromEdit(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { cancel(); });
}

void TextFileSourceWindow::restore(const document::DataSourceDef& def) {
  const document::TextFileSource& stored = def.textFile;
  fileName_->setText(platform::toQString(stored.path));
  state_.separator = stored.separator;
  for (QRadioButton* radio : separators_) radio->setAutoExclusive(false), radio->setChecked(false);
  for (QRadioButton* radio : separators_) radio->setAutoExclusive(true);
  otherSeparator_->setEnabled(false);
  groupRule_->setEnabled(false);
  checkCode(stored.separatorCode);
  if (stored.separatorCode == kOtherCode) {
    otherSeparator_->setText(platform::toQString(stored.separator));
    selectOtherSeparator();
  } else if (stored.separatorCode == kGroupCode) {
    groupRule_->setText(platform::toQString(stored.separator));
    selectGroupRule();
  }
  readFromEdit();
  parts_.range->restore(stored.range);
}

std::int32_t TextFileSourceWindow::checkedCode() const {
  for (std::size_t code = 0; code < separators_.size(); ++code)
    if (separators_[code]->isChecked()) return std::int32_t(code);
  return -1;
}

void TextFileSourceWindow::checkCode(std::int32_t code) {
  if (code >= 0 && code < std::int32_t(separators_.size())) separators_[std::size_t(code)]->setChecked(true);
}

void TextFileSourceWindow::fileChosen(const QString& chosen) {
  const QString base = QFileInfo(chosen).completeBaseName();
  if (!baseNameHasDot(chosen)) {
    readFromEdit();
    return;
  }
  const QString text = translateText(u("文件名")) + translateText(u("“")) + base + translateText(u("”")) +
                       translateText(u("含有符号字符，请更改名称后再连接！"));
  platform::dialogs().message({text, u(kMessageTitle), platform::MessageIcon::Exclamation});
}

void TextFileSourceWindow::selectFixedSeparator() {
  otherSeparator_->setEnabled(false);
  groupRule_->setEnabled(false);
  readGroup_->setEnabled(false);
  readOther_->setEnabled(false);
  readFromEdit();
}

void TextFileSourceWindow::selectOtherSeparator() {
  otherSeparator_->setEnabled(true);
  groupRule_->setEnabled(false);
  otherSeparator_->setFocus();
  readOther_->setEnabled(true);
  readGroup_->setEnabled(false);
}

void TextFileSourceWindow::selectGroupRule() {
  otherSeparator_->setEnabled(false);
  groupRule_->setEnabled(true);
  readGroup_->setEnabled(true);
  readOther_->setEnabled(false);
  groupRule_->setFocus();
}

void TextFileSourceWindow::readFromEdit() {
  const std::string name = typedName();
  if (name.empty()) return;
  if (!sourceFileExists(openedPath(document_, name))) {
    showMessage("文件打开失败！请检查文件路径是否正确。", platform::MessageIcon::Stop);
    return;
  }
  loadPreview(name);
}

void TextFileSourceWindow::loadPreview(const std::string& gbkName) {
  parts_.range->resetToAll();
  state_.readingFile = true;
  const std::int32_t code = checkedCode();
  if (code >= 0)
    state_.separator = separatorOfCode(code, platform::fromQString(otherSeparator_->text()),
                                       platform::fromQString(groupRule_->text()));
  const std::string path = openedPath(document_, gbkName);
  const TextFilePreview read = readTextFilePreview(path, {code, state_.separator});
  if (!read.refusal.empty()) showMessage(platform::gbkToUtf8(read.refusal), platform::MessageIcon::Stop);
  state_.recordCount = read.recordCount;
  state_.fieldNames = read.fieldNames;
  state_.readPath = path;
  state_.readCode = code;
  parts_.range->setCountLabel(read.recordCount);
  {
    PreviewUpdates quiet(parts_.preview);
    clearPreview(parts_.preview);
    addPreviewColumn(parts_.preview, translateText(u("序号")), 40);
    for (const std::string& field : read.fieldNames) {
      const std::string number = field.substr(field.find(' '));
      addPreviewColumn(parts_.preview, translateText(u("字段")) + platform::toQString(number), 80);
    }
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
      QStringList cells{QString::number(i + 1)};
      for (const std::string& field : read.rows[i]) cells << platform::toQString(field);
      appendPreviewRow(parts_.preview, cells);
    }
    if (read.more) appendPreviewRow(parts_.preview, {u("..."), u(kMoreRowsMarker)});
    fitPreviewColumns(parts_.preview, 1);
  }
  state_.readingFile = false;
}

// OK waits for a read under way, and a name with a dot in it is refused
// (the browse has said so).
StoreStep TextFileSourceWindow::beforeStore(const std::string& name) {
  if (state_.readingFile || baseNameHasDot(platform::toQString(openedPath(document_, name))))
    return StoreStep::Stay;
  return StoreStep::Store;
}

void TextFileSourceWindow::store(document::DataSourceDef& def, const std::string& name) {
  const std::string path = openedPath(document_, name);
  // A preview of another file or another cut is not this file's: read it.
  if (state_.fieldNames.empty() || state_.readPath != path || state_.readCode != checkedCode())
    loadPreview(name);
  def.textFile.path = name;
  def.textFile.separator = state_.separator;
  if (checkedCode() >= 0) def.textFile.separatorCode = checkedCode();
  def.textFile.range = parts_.range->rangeText();
  def.fieldNames = state_.fieldNames;
  if (auto sample =
          textFileSampleRow(path, {def.textFile.separatorCode, def.textFile.separator}, def.textFile.range))
    def.sampleValues = *sample;
  def.recordCount = parts_.range->chosenCount();
}

void TextFileSourceWindow::cancel() {
  if (!state_.readingFile) reject();
}

void TextFileSourceWindow::closeEvent(QCloseEvent* event) {
  if (state_.readingFile)
    event->ignore();
  else
    QDialog::closeEvent(event);
}

void openTextFileSourceWindow(document::LabelDocument& document, QWidget* owner) {
  runFileSourceWindow<TextFileSourceWindow>(document, owner);
}

}  // namespace qb::app
