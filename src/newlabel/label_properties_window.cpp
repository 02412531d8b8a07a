#include "newlabel/label_properties_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "newlabel/label_header.h"
#include "newlabel/label_properties_window_names.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "text/translation_hook.h"

namespace qb::newlabel {

namespace names = label_properties_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* box) { return platform::fromQString(box->text()); }

// The nine texts of the header in member order; the description (the second)
// has a box of several lines of its own.
std::string* headerText(document::DesignHeader& h, int i) {
  std::string* texts[] = {&h.workName, &h.workDescription, &h.author,  &h.postcode, &h.address, &h.phone,
                          &h.fax,      &h.email,           &h.homePage};
  return texts[i];
}

constexpr int kDescription = 1;

}  // namespace

LabelPropertiesWindow::LabelPropertiesWindow(document::DesignHeader& header, LabelPropertiesHooks hooks,
                                             QWidget* parent)
    : QDialog(parent), header_(header), hooks_(std::move(hooks)) {
  buildControls();
  fillFromHeader();
}

QLineEdit* LabelPropertiesWindow::addBox(QWidget* page, int row, const char* caption,
                                         platform::ControlName name) {
  auto* grid = static_cast<QGridLayout*>(page->layout());
  auto* label = new QLabel(u(caption), page);
  auto* box = new QLineEdit(page);
  platform::named(box, name);
  box->setAccessibleName(QString(u(caption)).remove(u(":")));
  label->setBuddy(box);
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
  return box;
}

void LabelPropertiesWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kLabelPropertiesWindow);
  setWindowTitle(u("标签属性"));
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  platform::named(tabs, names::高级选择夹1);
  layout->addWidget(tabs);
  QWidget* pages[3];
  const char* captions[] = {"通常信息 ", "作者信息 ", "标签密码 "};
  for (int i = 0; i < 3; ++i) {
    pages[i] = new QWidget;
    new QGridLayout(pages[i]);
    tabs->addTab(pages[i], u(captions[i]));
  }
  auto* general = static_cast<QGridLayout*>(pages[0]->layout());
  texts_[0] = addBox(pages[0], 0, "标签名称:", names::作品名称编辑框);
  auto* descriptionCaption = new QLabel(u("说明信息:"), pages[0]);
  description_ = new QPlainTextEdit(pages[0]);
  platform::named(description_, names::作品说明编辑框);
  description_->setAccessibleName(u("说明信息"));
  descriptionCaption->setBuddy(description_);
  general->addWidget(descriptionCaption, 1, 0, Qt::AlignTop);
  general->addWidget(description_, 1, 1);
  showTip_ = new QCheckBox(u("标签打开时提示"), pages[0]);
  platform::named(showTip_, names::标签打开时提示);
  general->addWidget(showTip_, 2, 1);
  const struct {
    const char* caption;
    platform::ControlName name;
    QLabel** label;
  } times[] = {{"创建时间:", names::创建时间标签, &created_}, {"修改时间:", names::修改时间标签, &modified_}};
  int row = 3;
  for (const auto& t : times) {
    general->addWidget(new QLabel(u(t.caption), pages[0]), row, 0);
    *t.label = new QLabel(pages[0]);
    platform::named(*t.label, t.name);
    general->addWidget(*t.label, row++, 1);
  }
  const struct {
    const char* caption;
    platform::ControlName name;
  } author[] = {{"作者:", names::作者编辑框},         {"邮编:", names::邮编编辑框},
                {"联系地址:", names::联系地址编辑框}, {"电话:", names::电话编辑框},
                {"传真:", names::传真编辑框},         {"邮件:", names::邮件编辑框},
                {"主页:", names::主页编辑框}};
  for (int i = 0; i < 7; ++i) texts_[i + 2] = addBox(pages[1], i, author[i].caption, author[i].name);
  texts_[3]->setValidator(new QRegularExpressionValidator(QRegularExpression(u("[0-9]*")), texts_[3]));
  static_cast<QGridLayout*>(pages[1]->layout())->setRowStretch(7, 1);
  password_ = addBox(pages[2], 0, "请输入密码:", names::密码编辑框1);
  passwordAgain_ = addBox(pages[2], 1, "重复输入:", names::密码编辑框2);
  for (QLineEdit* box : {password_, passwordAgain_}) {
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(u("lineedit-password-character: 42"));  // every character as "*"
  }
  static_cast<QGridLayout*>(pages[2]->layout())->setRowStretch(2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  const struct {
    platform::ControlName name;
    const char* text;
  } buttonTexts[] = {{names::确认, "确定(&O)"}, {names::取消, "取消(&C)"}, {names::帮助, "帮助(&H)"}};
  for (const auto& b : buttonTexts) {
    auto* button = new QPushButton(u(b.text), this);
    platform::named(button, b.name);
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  connect(platform::findControl<QPushButton>(*this, names::确认), &QPushButton::clicked, this,
          [this] { confirm(); });
  connect(platform::findControl<QPushButton>(*this, names::取消), &QPushButton::clicked, this,
          [this] { reject(); });
  connect(platform::findControl<QPushButton>(*this, names::帮助), &QPushButton::clicked, this, [this] {
    if (hooks_.help) hooks_.help("/jqcz/1.htm");
  });
}

void LabelPropertiesWindow::fillFromHeader() {
  platform::SuppressControlEvents writing;
  for (int i = 0; i < 9; ++i)
    if (i != kDescription) texts_[i]->setText(platform::toQString(*headerText(header_, i)));
  description_->setPlainText(platform::toQString(header_.workDescription));
  // So that an unchanged password passes the comparison.
  password_->setText(platform::toQString(header_.password));
  passwordAgain_->setText(platform::toQString(header_.password));
  created_->setText(platform::toQString(header_.createdTime));
  modified_->setText(platform::toQString(header_.modifiedTime));
  showTip_->setChecked(header_.showTipOnOpen == 1);
}

void LabelPropertiesWindow::confirm() {
  if (!passwordsAgree(typed(password_), typed(passwordAgain_))) {
    platform::dialogs().message(
        {platform::toQString(text::translated(platform::gbk("重复输入的密码不相同！"))), u("Quilbar:"),
         platform::MessageIcon::Stop, platform::MessageButtons::Ok});
    return;
  }
  document::DesignHeader edited;
  for (int i = 0; i < 9; ++i)
    if (i != kDescription) *headerText(edited, i) = typed(texts_[i]);
  edited.workDescription = platform::fromQString(description_->toPlainText());
  document::DesignHeaderFields f;
  f.workName = edited.workName;
  f.workDescription = edited.workDescription;
  f.author = edited.author;
  f.postcode = edited.postcode;
  f.address = edited.address;
  f.phone = edited.phone;
  f.fax = edited.fax;
  f.email = edited.email;
  f.homePage = edited.homePage;
  f.showTipOnOpen = showTip_->isChecked() ? 1 : 0;
  f.buildStamp = document::kBuildStamp;
  f.password = labelPassword(typed(password_));
  document::setDesignHeaderFields(header_, f);
  if (hooks_.takeSnapshot) hooks_.takeSnapshot();
  accept();
}

}  // namespace qb::newlabel
