#include "app/data_sources/import_settings_pickers.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/data_sources/import_settings_pickers_names.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = import_settings_pickers;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct RadioName {
  platform::ControlName name;
  const char* caption;
};

// In SeparatorRadio order.
constexpr RadioName kRadios[] = {
    {names::行单选框0, "一行一个记录"},    {names::空格单选框1, "以空格分割"},
    {names::斜杠单选框2, "以斜杠“/”分割"}, {names::逗号单选框3, "以逗号分割"},
    {names::TAB单选框, "Tab键制表符分割"}, {names::其他单选框4, "其他分割符:"},
};

QPushButton* okButton(QDialog* dialog) {
  auto* ok = named(new QPushButton(u("确定(&O)"), dialog), names::确认);
  ok->setDefault(true);
  return ok;
}

}  // namespace

SeparatorChoice separatorChoice(SeparatorRadio checked, const std::string& otherText) {
  switch (checked) {
    case SeparatorRadio::Line:
      return {"\r\n", 0};
    case SeparatorRadio::Space:
      return {" ", 1};
    case SeparatorRadio::Slash:
      return {"/", 2};
    case SeparatorRadio::Comma:
      return {",", 3};
    case SeparatorRadio::Tab:
      return {"\t", 6};
    case SeparatorRadio::Other:
      break;
  }
  return {platform::toHalfWidth(platform::toLowerAscii(otherText)), 4};
}

void AnswerOnlyDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

// Esc would reject the dialog without an answer.
void AnswerOnlyDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) QDialog::keyPressEvent(event);
}

TextSeparatorDialog::TextSeparatorDialog(ImportSettings& settings, QWidget* parent)
    : AnswerOnlyDialog(parent), settings_(settings) {
  platform::nameWindow(*this, platform::window::kImportTextSettingsWindow);
  setModal(true);
  auto* group = named(new QGroupBox(u("字段分割选项:"), this), names::分组框1);
  for (const RadioName& radio : kRadios)
    radios_.push_back(named(new QRadioButton(u(radio.caption), group), radio.name));
  radios_[0]->setChecked(true);
  other_ = named(new QLineEdit(group), names::分割符编辑框);
  auto* grid = new QGridLayout(group);
  for (std::size_t i = 0; i + 1 < radios_.size(); ++i) grid->addWidget(radios_[i], int(i / 2), int(i % 2));
  grid->addWidget(radios_.back(), 3, 0);
  grid->addWidget(other_, 3, 1);
  auto* ok = okButton(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(ok, 0, Qt::AlignRight);
  translateNewWindow(this);
  // The caption the opener chose, already in the user's language.
  setWindowTitle(platform::toQString(settings_.caption));
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
}

void TextSeparatorDialog::confirm() {
  SeparatorRadio checked = SeparatorRadio::Other;
  for (std::size_t i = 0; i + 1 < radios_.size(); ++i)
    if (radios_[i]->isChecked()) {
      checked = SeparatorRadio(i);
      break;
    }
  const SeparatorChoice choice = separatorChoice(checked, platform::fromQString(other_->text()));
  settings_.separator = choice.separator;
  settings_.separatorCode = choice.code;
  accept();
}

AccessImportDialog::AccessImportDialog(ImportSettings& settings, QWidget* parent)
    : AnswerOnlyDialog(parent), settings_(settings) {
  platform::nameWindow(*this, platform::window::kImportAccessSettingsWindow);
  setWindowTitle(objectName());
  setModal(true);
  auto* group = named(new QGroupBox(u("请选择要导入的表:"), this), names::分组框1);
  tables_ = fieldCheckList(names::选择列表框1, group);
  (new QVBoxLayout(group))->addWidget(tables_);
  auto* ok = okButton(this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(ok, 0, Qt::AlignRight);
  translateNewWindow(this);
  QStringList names;
  for (const std::string& name : settings_.tableNames) names << platform::toQString(name);
  fillFieldList(tables_, names);
  checkField(tables_, 0);
  if (tables_->count() > 0) tables_->setCurrentRow(0);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
}

void AccessImportDialog::confirm() {
  const QListWidgetItem* current = tables_->currentItem();
  settings_.chosenTable = current ? platform::fromQString(current->text()) : std::string();
  accept();
}

}  // namespace qb::app
