#include "app/data_sources/data_source_wizard.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/data_sources/data_source_combos.h"
#include "app/data_sources/data_source_windows.h"
#include "app/data_sources/data_source_wizard_names.h"
#include "app/data_sources/held_buttons.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/label_history.h"
#include "app/language/translation.h"
#include "data/ui/binding_page.h"
#include "data/ui/wizard_finish.h"
#include "data/ui/wizard_flags.h"
#include "document/document_views.h"
#include "document/object_names.h"
#include "editor/panel/panel_text.h"
#include "editor/tools/tool_defaults.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = data_source_wizard;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The kinds on the kind page, in the order the next step tests them.
struct KindRadio {
  platform::ControlName name;
  const char* caption;
  int kind;
};

constexpr KindRadio kKindRadios[] = {
    {names::文本文件单选框, "文本文件(*.txt;*.csv)", 1},
    {names::Excel单选框, "Excel 文件(*.xls;*.xlsx)", 2},
    {names::Access单选框, "Access 数据库(*.mdb;*.accdb)", 3},
    {names::MySQL单选框, "MySQL 数据库", 4},
    {names::SQLServer单选框, "SQL Server 数据库", 5},
    {names::EDB单选框, "EDB 数据库(*.edb)", 6},
    {names::DBF单选框, "DBF 数据库(*.dbf)", 7},
    {names::Oracle单选框, "Oracle 数据库", 8},
    {names::Sqlite单选框, "Sqlite 数据库", 9},
    {names::DB2单选框, "IBM DB2 数据库", 10},
    {names::自定义单选框, "自定义连接...", 11},
};

constexpr const char* kExplanation =
    "    "
    "数据源是连接数据库的桥梁，可以创建多个数据源连接，将条码、图片、文字与数据源的字段连接，进行批量打印。\n"
    "    "
    "数据源允许连接“文本型”、“数值型”、“日期时间型”字段，图片以文件路径连接。数据源创建成功后，页面上会创建一"
    "个数据源"
    "图标，只在设计时可见，并不打印到标签上。";

QString translated(const char* utf8) { return translateText(u(utf8)); }

// The value a list item carries.
int valueOf(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : 0; }

// The banner down the wizard's left side: a stack of discs, the picture of a database.
QPixmap bannerPicture(QSize size) {
  QPixmap picture(size);
  picture.fill(QColor(0x2b, 0x57, 0x9a));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = size.width() * 3 / 5, x = (size.width() - w) / 2;
  for (int i = 2; i >= 0; --i) {
    const QRect disc(x, 40 + i * 34, w, 30);
    p.setPen(QPen(QColor(0xdd, 0xe6, 0xf3), 2));
    p.setBrush(QColor(0x5b, 0x8f, 0xd6));
    p.drawRect(disc.adjusted(0, 15, 0, 0));
    p.drawEllipse(disc.translated(0, 22));
    p.drawEllipse(disc);
  }
  return picture;
}

}  // namespace

WizardHooks frameWizardHooks(FrameWindow* frame) {
  WizardHooks hooks;
  // The wizard's button opens the kind's window as the panel's button and
  // the double click on the source do: the one command of the three.
  hooks.openKindWindow = [](int kind, QWidget*) { commands().run(Command::openDataSourceWindow, kind); };
  if (frame) hooks.objectCombo = frame->objectListCombo();
  hooks.translate = [](const std::string& gbk) { return translateText(gbk); };
  hooks.listsChanged = [frame] {
    if (frame) refillDataSourceCombos(frame->canvasHost(), false);
  };
  hooks.takeSnapshot = takeFrameSnapshot;
  hooks.showSelection = [frame] {
    if (frame) frame->documentViews().selectionChanged();
  };
  return hooks;
}

DataSourceWizard::DataSourceWizard(document::LabelDocument& document, WizardHooks hooks, QWidget* parent)
    : QDialog(parent), document_(document), hooks_(std::move(hooks)) {
  platform::nameWindow(*this, platform::window::kDataSourceWizard);
  setWindowTitle(platform::window::kDataSourceWizard.text());
  setModal(true);
  buildControls();
  translateNewWindow(this);
  open();
}

DataSourceWizard::~DataSourceWizard() { data::sourceWizardFlags().active = false; }

void DataSourceWizard::buildControls() {
  auto* banner = named(new QLabel(this), names::图片框1);
  banner->setFixedWidth(110);
  banner->setPixmap(bannerPicture(QSize(110, 330)));
  banner->setAlignment(Qt::AlignTop);
  pages_ = named(new QTabWidget(this), names::选择夹1);
  pages_->tabBar()->hide();
  pages_->addTab(buildKindPage(), QString());
  pages_->addTab(buildBindingPage(), QString());
  previous_ = named(new QPushButton(u("上一步(&B)"), this), names::上一步);
  next_ = named(new QPushButton(u("下一步(&N)"), this), names::下一步);
  cancel_ = named(new QPushButton(u("取消(&E)"), this), names::取消);
  next_->setDefault(true);
  auto* rule = named(new QFrame(this), names::外形框1);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  auto* top = new QHBoxLayout;
  top->addWidget(banner);
  top->addWidget(pages_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  buttons->addSpacing(12);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addWidget(rule);
  layout->addLayout(buttons);
  resize(600, 400);

  connect(next_, &QPushButton::clicked, this, [this] { nextClicked(); });
  connect(previous_, &QPushButton::clicked, this, [this] { previousClicked(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(objects_, &QListWidget::currentRowChanged, this, [this] {
    if (!filling_) objectSelected();
  });
  connect(fields_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!filling_) fieldTickChanged(item);
  });
}

QWidget* DataSourceWizard::buildKindPage() {
  auto* page = new QWidget;
  auto* prompt = named(new QLabel(u("请选择数据源类型:"), page), names::标签1);
  auto* grid = new QGridLayout;
  for (std::size_t i = 0; i < std::size(kKindRadios); ++i) {
    kinds_[i] = named(new QRadioButton(u(kKindRadios[i].caption), page), kKindRadios[i].name);
    grid->addWidget(kinds_[i], int(i % 6), int(i / 6));
  }
  auto* explanation = named(new QLabel(u(kExplanation), page), names::标签4);
  explanation->setWordWrap(true);
  explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(prompt);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addWidget(explanation, 1);
  return page;
}

QWidget* DataSourceWizard::buildBindingPage() {
  auto* page = new QWidget;
  auto* heading = named(new QLabel(u("标签图形与数据源字段连接:"), page), names::标签6);
  auto* fieldBox = named(new QGroupBox(u("数据源启用的字段:"), page), names::分组框2);
  fields_ = named(new QListWidget(fieldBox), names::字段列表框);
  (new QVBoxLayout(fieldBox))->addWidget(fields_);
  auto* objectBox = named(new QGroupBox(u("标签可连接数据库的图形:"), page), names::分组框1);
  objects_ = named(new QListWidget(objectBox), names::图形列表框);
  preview_ = named(new QLineEdit(u("*"), objectBox), names::内容预览编辑框);
  preview_->setReadOnly(true);
  auto* objectLayout = new QVBoxLayout(objectBox);
  objectLayout->addWidget(objects_, 1);
  objectLayout->addWidget(preview_);
  auto* lists = new QHBoxLayout;
  lists->addWidget(fieldBox, 1);
  lists->addWidget(objectBox, 1);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(heading);
  layout->addLayout(lists, 1);
  return page;
}

bool DataSourceWizard::editMode() const { return data::sourceWizardFlags().editMode == 1; }

bool DataSourceWizard::sourceHasFields() const {
  const int index = document_.currentObject;
  if (index < 1 || index > int(document_.objectList.size())) return false;
  return !document_.objectList[std::size_t(index - 1)].object.dataSource().fieldNames.empty();
}

void DataSourceWizard::open() {
  kinds_[0]->setChecked(true);
  previous_->setEnabled(false);
  if (!editMode()) return;
  if (sourceHasFields()) {
    showBindingPage(false);
    objectSelected();
  } else {
    checkKindOfSource();
  }
}

void DataSourceWizard::checkKindOfSource() {
  const int index = document_.currentObject;
  int kind = 1;
  if (index >= 1 && index <= int(document_.objectList.size()))
    kind = document_.objectList[std::size_t(index - 1)].object.dataSource().kind;
  if (kind < 2 || kind > int(std::size(kKindRadios))) kind = 1;
  // The radios are one group; checking one unchecks the others.
  kinds_[kind - 1]->setChecked(true);
}

int DataSourceWizard::checkedKind() const {
  for (std::size_t i = 0; i < std::size(kKindRadios); ++i)
    if (kinds_[i]->isChecked()) return kKindRadios[i].kind;
  return 0;
}

void DataSourceWizard::nextClicked() {
  if (busy_) return;
  if (tag_.isEmpty()) {
    tag_ = u("1");
    advanceToBindingPage();
  } else if (tag_ == u("1")) {
    finish();
  }
}

void DataSourceWizard::previousClicked() {
  if (busy_) return;
  showKindPage();
  if (editMode())
    checkKindOfSource();
  else
    withdrawWizardSource();
}

void DataSourceWizard::showKindPage() {
  pages_->setCurrentIndex(0);
  previous_->setEnabled(false);
  tag_.clear();
  next_->setText(translated("下一步(&N)"));
}

void DataSourceWizard::showBindingPage(bool previousEnabled) {
  pages_->setCurrentIndex(1);
  previous_->setEnabled(previousEnabled);
  tag_ = u("1");
  next_->setText(translated("完成(&F)"));
  fillBindingPage();
}

void DataSourceWizard::appendNewSource() {
  document::LayerEntry entry;
  entry.name = document::makeUniqueObjectName(document_.objectList, document::ObjectType::DataSource, "",
                                              hooks_.translate);
  entry.object.setKind(document::ObjectType::DataSource);
  entry.object.dataSource() = editor::emptiedDataSourceDef();
  if (hooks_.objectCombo) {
    savedLayerSelection_ = hooks_.objectCombo->currentIndex();
    hooks_.objectCombo->insertItem(0, editor::fromGbk(entry.name));
    hooks_.objectCombo->setCurrentIndex(0);
  }
  appendedName_ = entry.name;
  document_.objectList.push_back(std::move(entry));
  savedCurrentObject_ = document_.currentObject;
  document_.currentObject = int(document_.objectList.size());
  appended_ = true;
}

void DataSourceWizard::withdrawWizardSource() {
  if (!appended_) return;
  appended_ = false;
  if (hooks_.objectCombo) {
    hooks_.objectCombo->removeItem(0);
    hooks_.objectCombo->setCurrentIndex(savedLayerSelection_);
  }
  if (!document_.objectList.empty() && document_.objectList.back().name == appendedName_)
    document_.objectList.pop_back();
  document_.currentObject = savedCurrentObject_;
}

void DataSourceWizard::advanceToBindingPage() {
  data::sourceWizardFlags().active = true;
  if (!editMode()) appendNewSource();
  if (const int kind = checkedKind(); kind > 0 && hooks_.openKindWindow) {
    // The kind window runs its own event loop: nothing here may start twice meanwhile.
    busy_ = true;
    {
      HeldButtons held{previous_, next_, cancel_};
      hooks_.openKindWindow(kind, this);
    }
    busy_ = false;
  }
  if (data::sourceWizardFlags().active && sourceHasFields()) {
    showBindingPage(true);
    return;
  }
  showKindPage();
  if (!editMode()) withdrawWizardSource();
}

void DataSourceWizard::fillBindingPage() {
  filling_ = true;
  const int source = document_.currentObject;
  fields_->clear();
  fields_->setEnabled(true);
  for (const data::FieldItem& field : data::bindingPageFields(document_, source)) {
    auto* item = new QListWidgetItem(editor::fromGbk(field.name), fields_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, field.number);
  }
  if (fields_->count() > 0) {
    fields_->setCurrentRow(0);
  } else {
    fields_->addItem(translated("★数据源没有启用的字段！"));
    fields_->setEnabled(false);
  }
  objects_->clear();
  objects_->setEnabled(true);
  for (const data::BindingChoiceItem& object : data::bindingPageObjects(document_, source)) {
    auto* item = new QListWidgetItem(editor::fromGbk(object.objectText), objects_);
    item->setData(Qt::UserRole, object.choice);
  }
  if (objects_->count() > 0) {
    objects_->setCurrentRow(0);
    const int index = data::findObjectIndexByName(document_, editor::toGbk(objects_->item(0)->text()));
    preview_->setText(editor::fromGbk(data::objectPreviewText(document_, index)));
  } else {
    objects_->addItem(translated("★没有与数据源连接的图形！"));
    objects_->setEnabled(false);
  }
  filling_ = false;
}

void DataSourceWizard::objectSelected() {
  QListWidgetItem* object = objects_->currentItem();
  if (!objects_->isEnabled() || !object) return;
  filling_ = true;
  const int choice = valueOf(object);
  for (int i = 0; i < fields_->count(); ++i) {
    QListWidgetItem* field = fields_->item(i);
    if (field->flags() & Qt::ItemIsUserCheckable)
      field->setCheckState(valueOf(field) == choice ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
  const int index = data::findObjectIndexByName(document_, editor::toGbk(object->text()));
  preview_->setText(editor::fromGbk(data::objectPreviewText(document_, index)));
}

void DataSourceWizard::fieldTickChanged(QListWidgetItem* item) {
  if (!item) return;
  // The ticked field becomes the current one, and at most one stays ticked.
  filling_ = true;
  fields_->setCurrentItem(item);
  for (int i = 0; i < fields_->count(); ++i)
    if (QListWidgetItem* other = fields_->item(i); other != item && other->checkState() == Qt::Checked)
      other->setCheckState(Qt::Unchecked);
  filling_ = false;
  if (!objects_->isEnabled()) return;
  if (!objects_->currentItem()) {
    filling_ = true;
    objects_->setCurrentRow(0);
    filling_ = false;
  }
  QListWidgetItem* object = objects_->currentItem();
  if (!object) return;
  const int choice =
      item->checkState() == Qt::Checked
          ? valueOf(item)
          : data::choiceWithoutField(document_, editor::toGbk(object->text()), document_.currentObject);
  object->setData(Qt::UserRole, choice);
}

void DataSourceWizard::finish() {
  data::WizardFinish finish;
  finish.editMode = editMode();
  if (objects_->isEnabled())
    for (int i = 0; i < objects_->count(); ++i)
      finish.choices.push_back({editor::toGbk(objects_->item(i)->text()), valueOf(objects_->item(i))});
  if (fields_->isEnabled())
    for (int i = 0; i < fields_->count(); ++i)
      finish.fields.push_back({editor::toGbk(fields_->item(i)->text()), valueOf(fields_->item(i))});
  finish.listsChanged = hooks_.listsChanged;
  finish.takeSnapshot = hooks_.takeSnapshot;
  finish.closeWizard = [this] {
    // The source stays: nothing is withdrawn when the window closes now.
    appended_ = false;
    accept();
  };
  finish.showSelection = hooks_.showSelection;
  data::finishSourceWizard(document_, finish);
}

void DataSourceWizard::done(int result) {
  data::sourceWizardFlags().active = false;
  QDialog::done(result);
}

void DataSourceWizard::reject() {
  if (busy_) return;
  withdrawWizardSource();
  QDialog::reject();
}

}  // namespace qb::app
