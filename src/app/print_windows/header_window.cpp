#include "app/print_windows/header_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/common/window_buttons.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/header_window_names.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "print/run/header_source_check.h"
#include "print/windows/print_settings_layout.h"

namespace qb::app {

using platform::named;

namespace names = header_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }
QString twoDecimals(double value) { return QString::fromStdString(platform::formatFixed(value, 2)); }
void setGrey(QLabel* label, bool grey) {
  label->setStyleSheet(grey ? u("color: #808080") : u("color: #000000"));
}

constexpr int kText = 0, kGraphic = 1, kFile = 2;

}  // namespace

HeaderWindow::HeaderWindow(document::HeaderSettings& record, const document::LabelDocument& document,
                           QWidget* parent)
    : QDialog(parent), record_(record), document_(document) {
  buildControls();
  fill();
}

void HeaderWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kHeaderWindow);
  setWindowTitle(u("页眉设置"));
  auto* outer = new QVBoxLayout(this);
  auto* tabs = named(new QTabWidget(this), names::页眉选择夹);
  auto* page = new QWidget;
  tabs->addTab(page, u("页眉设置"));
  outer->addWidget(tabs);
  auto* grid = new QGridLayout(page);
  int row = 0;
  kinds_[kText] = named(new QRadioButton(u("文字页眉:"), page), names::页眉_文字单选框);
  grid->addWidget(kinds_[kText], row++, 0, 1, 4);
  grid->addWidget(new QLabel(u("内容:"), page), row, 0);
  text_ = named(new QLineEdit(page), names::眉文字框);
  grid->addWidget(text_, row, 1, 1, 2);
  font_ = named(new QPushButton(u("字体"), page), names::眉字体设置);
  grid->addWidget(font_, row++, 3);
  kinds_[kGraphic] = named(new QRadioButton(u("图形页眉:"), page), names::页眉_图形单选框);
  grid->addWidget(kinds_[kGraphic], row++, 0, 1, 4);
  grid->addWidget(new QLabel(u("图形:"), page), row, 0);
  objects_ = named(new QComboBox(page), names::眉图层组合框);
  grid->addWidget(objects_, row, 1, 1, 2);
  skip_ = named(new QCheckBox(u("标签打印跳过"), page), names::眉打印跳过选择框);
  grid->addWidget(skip_, row++, 3);
  grid->addWidget(named(new QLabel(u("(注意:选择的图形在标签上不打印)"), page), names::标签3), row++, 1, 1,
                  3);
  kinds_[kFile] = named(new QRadioButton(u("文件页眉:"), page), names::页眉_文件单选框);
  grid->addWidget(kinds_[kFile], row++, 0, 1, 4);
  grid->addWidget(new QLabel(u("路径:"), page), row, 0);
  path_ = named(new QLineEdit(page), names::眉文件路径框);
  path_->installEventFilter(this);
  path_->setToolTip(translateText(u("可以给相对路径，表示与标签文件同一目录。")) + u("\r\n") +
                    translateText(u("如：")) + u("\"data.qbx\"") +
                    translateText(u("表示标签文件目录下的data.qbx文件。")) + u("\r\n") +
                    translateText(u("如：")) + u("\"aaa\\data.qbx\"") +
                    translateText(u("表示标签文件目录下aaa文件夹下的data.qbx文件。")));
  grid->addWidget(path_, row, 1, 1, 2);
  choose_ = named(new QPushButton(u("..."), page), names::眉文件选择);
  choose_->setAccessibleName(u("选择文件"));
  grid->addWidget(choose_, row++, 3);
  grid->addWidget(new QLabel(u("页眉位置:"), page), row, 0);
  position_ = named(new QComboBox(page), names::眉位置组合框);
  position_->addItems({u("页面顶部"), u("页面底部")});
  grid->addWidget(position_, row, 1);
  grid->addWidget(new QLabel(u("对齐方式:"), page), row, 2);
  alignment_ = named(new QComboBox(page), names::眉对齐组合框);
  alignment_->addItems({u("左侧"), u("居中"), u("右侧"), u("自定义")});
  grid->addWidget(alignment_, row++, 3);
  topCaption_ = named(new QLabel(u("顶边距:"), page), names::标签6);
  top_ = named(new QLineEdit(u("0.00"), page), names::眉顶边距编辑框);
  grid->addWidget(topCaption_, row, 0);
  grid->addWidget(top_, row, 1);
  grid->addWidget(named(new QLabel(u("毫米(mm)"), page), names::标签7), row++, 2);
  leftCaption_ = named(new QLabel(u("左边距:"), page), names::标签4);
  left_ = named(new QLineEdit(u("0.00"), page), names::眉左边距编辑框);
  leftUnit_ = named(new QLabel(u("毫米(mm)"), page), names::标签5);
  grid->addWidget(leftCaption_, row, 0);
  grid->addWidget(left_, row, 1);
  grid->addWidget(leftUnit_, row++, 2);
  for (QLineEdit* margin : {top_, left_}) margin->installEventFilter(this);

  const WindowButtons buttons =
      windowButtons(this, "/code/12.htm", {.helpFirst = false, .enterPressesOk = false});
  outer->addLayout(buttons.row);

  for (int kind : {kText, kGraphic, kFile})
    connect(kinds_[kind], &QRadioButton::clicked, this, [this, kind] { kindChosen(kind); });
  connect(choose_, &QPushButton::clicked, this, [this] { chooseFile(); });
  connect(position_, &QComboBox::activated, this, [this] { positionChosen(); });
  connect(alignment_, &QComboBox::activated, this, [this] { alignmentChosen(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void HeaderWindow::fill() {
  const document::HeaderSettings& r = record_;
  kindChosen(kText);
  for (QRadioButton* radio : kinds_) {
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
  if (r.kind == kText) {
    kinds_[kText]->setChecked(true);
    text_->setText(platform::toQString(r.text));
  } else if (r.kind == kGraphic) {
    kindChosen(kGraphic);
    kinds_[kGraphic]->setChecked(true);
    const int item = objects_->findData(platform::toQString(r.graphicName));
    if (item > 0) objects_->setCurrentIndex(item);
    skip_->setChecked(r.keepInLabels == 0);
  } else if (r.kind == kFile) {
    kindChosen(kFile);
    kinds_[kFile]->setChecked(true);
    path_->setText(platform::toQString(r.filePath));
  }
  position_->setCurrentIndex(r.position);
  alignment_->setCurrentIndex(r.alignment);
  top_->setText(twoDecimals(r.topMargin));
  left_->setText(twoDecimals(r.leftMargin));
  positionChosen();
  alignmentChosen();
}

void HeaderWindow::kindChosen(int kind) {
  text_->setEnabled(kind == kText);
  font_->setEnabled(kind == kText);
  objects_->setEnabled(kind == kGraphic);
  skip_->setEnabled(kind == kGraphic);
  path_->setEnabled(kind == kFile);
  choose_->setEnabled(kind == kFile);
  if (kind == kGraphic) refillObjects();
}

void HeaderWindow::refillObjects() {
  objects_->clear();
  objects_->addItem(u("--------- ") + translateText(u("请选择图形")) + u(" ---------"));
  const QString sourceWord = translateText(u("数据源"));
  for (const document::LayerEntry& entry : document_.objectList) {
    const QString name = platform::toQString(entry.name);
    if (name.contains(sourceWord)) continue;
    QString text = name;
    const std::string& alias = entry.object.alias;
    if (!alias.empty() && alias != entry.name) text += u("(") + platform::toQString(alias) + u(")");
    // The item shows the alias; the header stores the object's own name.
    objects_->addItem(text, name);
  }
  objects_->setCurrentIndex(0);
}

void HeaderWindow::positionChosen() {
  topCaption_->setText(translateText(position_->currentIndex() != 0 ? u("底边距:") : u("顶边距:")));
}

void HeaderWindow::alignmentChosen() {
  const int item = alignment_->currentIndex();
  leftCaption_->setText(translateText(item == 2 ? u("右边距:") : u("左边距:")));
  const bool centred = item == 1;
  if (centred) left_->setText(u("0.00"));
  left_->setEnabled(!centred);
  setGrey(leftCaption_, centred);
  setGrey(leftUnit_, centred);
}

void HeaderWindow::chooseFile() {
  platform::FileRequest request;
  request.title = translateText(u("页眉文件"));
  request.filter = translateText(u("标签文件 (*.qbx)"));
  if (const std::optional<QString> chosen = platform::dialogs().chooseFile(request)) path_->setText(*chosen);
}

bool HeaderWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && (watched == top_ || watched == left_)) {
    auto* edit = static_cast<QLineEdit*>(watched);
    edit->setText(QString::fromStdString(print::lengthBoxText(typed(edit), 0.0, 0)));
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == path_ && path_->isEnabled()) chooseFile();
  return QDialog::eventFilter(watched, event);
}

void HeaderWindow::confirm() {
  document::HeaderSettings edited = record_;
  if (kinds_[kText]->isChecked()) {
    edited.kind = kText;
    edited.text = typed(text_);
  } else if (kinds_[kGraphic]->isChecked()) {
    if (objects_->currentIndex() <= 0) {
      showMessage("请选择作为页眉的图形！", platform::MessageIcon::Exclamation);
      return;
    }
    const std::string name = platform::fromQString(objects_->currentData().toString());
    if (!print::checkHeaderSourceNotShared(document_, name)) {
      platform::dialogs().message({translateText(u("“")) + platform::toQString(name) + translateText(u("”")) +
                                       translateText(u("连接的数据源不能被其他图形连接，请设置为独享！")),
                                   QString::fromUtf8(kMessageTitle), platform::MessageIcon::Exclamation});
      return;
    }
    edited.kind = kGraphic;
    edited.graphicName = name;
    edited.keepInLabels = skip_->isChecked() ? 0 : 1;
  } else if (kinds_[kFile]->isChecked()) {
    edited.kind = kFile;
    edited.filePath = typed(path_);
  }
  edited.position = position_->currentIndex();
  edited.alignment = alignment_->currentIndex();
  edited.topMargin = static_cast<float>(print::boxNumber(typed(top_)));
  edited.leftMargin = static_cast<float>(print::boxNumber(typed(left_)));
  record_ = edited;
  accept();
}

}  // namespace qb::app
