#include "app/data_sources/text_cut_group.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/text_file_preview.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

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

}  // namespace

TextCutGroup::TextCutGroup(QWidget* parent, std::function<void()> read)
    : QGroupBox(u("分割选项:"), parent), read_(std::move(read)) {
  named(this, names::分组框1);
  for (const SeparatorRadio& radio : kSeparatorRadios)
    radios_.push_back(named(new QRadioButton(u(radio.caption), this), radio.name));
  radios_[0]->setChecked(true);
  other_ = named(new QLineEdit(this), names::分割符编辑框);
  groupRule_ = named(new QLineEdit(this), names::分段符编辑框);
  readGroup_ = named(new QPushButton(u("读入(&R)"), this), names::读入按钮1);
  readOther_ = named(new QPushButton(u("读入(&R)"), this), names::读入按钮2);
  enableBoxes(false, false);
  auto* grid = new QGridLayout(this);
  grid->addWidget(radios_[0], 0, 0);
  grid->addWidget(radios_[1], 0, 1);
  grid->addWidget(radios_[2], 0, 2);
  grid->addWidget(radios_[3], 1, 0);
  grid->addWidget(radios_[6], 1, 1);
  grid->addWidget(radios_[kOtherCode], 2, 0);
  grid->addWidget(other_, 2, 1);
  grid->addWidget(readOther_, 2, 2);
  grid->addWidget(radios_[kGroupCode], 3, 0);
  grid->addWidget(groupRule_, 3, 1);
  grid->addWidget(readGroup_, 3, 2);
  grid->addWidget(named(new QLabel(u("(逗号分割,如: 1,2,3,4)"), this), names::标签209), 4, 1, 1, 2);

  for (std::int32_t code : {0, 1, 2, 3, 6})
    connect(radios_[std::size_t(code)], &QRadioButton::clicked, this, [this] { selectFixed(); });
  connect(radios_[kOtherCode], &QRadioButton::clicked, this, [this] { selectOther(); });
  connect(radios_[kGroupCode], &QRadioButton::clicked, this, [this] { selectGroupRule(); });
  connect(readGroup_, &QPushButton::clicked, this, [this] { read_(); });
  connect(readOther_, &QPushButton::clicked, this, [this] { read_(); });
}

std::int32_t TextCutGroup::checkedCode() const {
  for (std::size_t code = 0; code < radios_.size(); ++code)
    if (radios_[code]->isChecked()) return std::int32_t(code);
  return -1;
}

std::string TextCutGroup::separator(const std::string& kept) const {
  const std::int32_t code = checkedCode();
  if (code < 0) return kept;
  return separatorOfCode(code, platform::fromQString(other_->text()),
                         platform::fromQString(groupRule_->text()));
}

void TextCutGroup::restore(std::int32_t code, const std::string& separator) {
  for (QRadioButton* radio : radios_) radio->setAutoExclusive(false), radio->setChecked(false);
  for (QRadioButton* radio : radios_) radio->setAutoExclusive(true);
  other_->setEnabled(false);
  groupRule_->setEnabled(false);
  if (code >= 0 && code < std::int32_t(radios_.size())) radios_[std::size_t(code)]->setChecked(true);
  if (code == kOtherCode) {
    other_->setText(platform::toQString(separator));
    selectOther();
  } else if (code == kGroupCode) {
    groupRule_->setText(platform::toQString(separator));
    selectGroupRule();
  }
}

void TextCutGroup::enableBoxes(bool other, bool groupRule) {
  other_->setEnabled(other);
  readOther_->setEnabled(other);
  groupRule_->setEnabled(groupRule);
  readGroup_->setEnabled(groupRule);
}

void TextCutGroup::selectFixed() {
  enableBoxes(false, false);
  read_();
}

void TextCutGroup::selectOther() {
  enableBoxes(true, false);
  other_->setFocus();
}

void TextCutGroup::selectGroupRule() {
  enableBoxes(false, true);
  groupRule_->setFocus();
}

}  // namespace qb::app
