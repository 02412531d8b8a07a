#include "export/batch_export_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "export/batch_export_confirm.h"
#include "export/batch_export_window_names.h"
#include "export/export_checks.h"
#include "export/export_file_names.h"
#include "export/export_messages.h"
#include "export/folder_chooser.h"
#include "export/window_controls.h"
#include "platform/text.h"
#include "platform/ui/window_convention.h"
#include "platform/ui/window_names.h"

namespace qb::exporting {

namespace names = batch_export_window;

namespace {

constexpr const char* kTypes[] = {"BMP位图", "JPG图片", "TIF图片", "矢量图片(EMF)"};
constexpr int kEmfItem = static_cast<int>(PictureType::Emf);
// How often the progress line changes while a batch runs.
constexpr qint64 kProgressIntervalMs = 100;

}  // namespace

BatchExportWindow::BatchExportWindow(print::PrintRun& run, render::DesignContext& design, QWidget* parent)
    : QDialog(parent), run_(run), design_(design) {
  platform::nameWindow(*this, platform::window::kBatchExportWindow);
  setWindowTitle(u("批量导出条码图片"));
  buildControls();
  platform::applyWindowConvention(this);
}

void BatchExportWindow::buildControls() {
  auto* tabs = named(new QTabWidget(this), names::高级选择夹);
  auto* page = new QWidget(tabs);
  tabs->addTab(page, u("导出设置"));
  folder_ = named(new QLineEdit(page), names::目录编辑框);
  auto* choose = named(new QPushButton(u("..."), page), names::选择目录);
  name_ = named(new QLineEdit(page), names::名称编辑框);
  extension_ = named(new QLabel(u(".emf"), page), names::标签9);
  nameByData_ = named(new QCheckBox(u("以条码为文件名"), page), names::以条码文件名选择框);
  type_ = named(new QComboBox(page), names::图片类型组合框);
  for (const char* item : kTypes) type_->addItem(u(item));
  type_->setCurrentIndex(kEmfItem);
  auto caption = [page](const char* text, platform::ControlName name, QWidget* buddy) {
    auto* label = named(new QLabel(u(text), page), name);
    label->setBuddy(buddy);
    return label;
  };
  auto* grid = new QGridLayout(page);
  grid->addWidget(caption("保存目录(&S):", names::标签5, folder_), 0, 0);
  grid->addWidget(folder_, 0, 1, 1, 3);
  grid->addWidget(choose, 0, 4);
  grid->addWidget(caption("起始名(&N):", names::标签4, name_), 1, 0);
  grid->addWidget(name_, 1, 1);
  grid->addWidget(extension_, 1, 2);
  grid->addWidget(nameByData_, 1, 3, 1, 2);
  grid->addWidget(caption("图片类型(&T):", names::标签3, type_), 2, 0);
  grid->addWidget(type_, 2, 1, 1, 2);
  grid->setColumnStretch(1, 1);

  progress_ = named(new QLabel(this), names::进度标签);
  auto* band = named(new QFrame(this), names::顶边标签1);
  band->setFrameShape(QFrame::HLine);
  confirm_ = named(new QPushButton(u("确定(&O)"), this), names::确认);
  auto* cancel = named(new QPushButton(u("取消(&C)"), this), names::取消);
  auto* help = named(new QPushButton(u("帮助(&H)"), this), names::帮助);
  // Enter in a box does not press a button by itself.
  for (QPushButton* b : {confirm_, cancel, help, choose}) b->setAutoDefault(false);
  auto* layout = new QGridLayout(this);
  layout->addWidget(tabs, 0, 0, 1, 4);
  layout->addWidget(band, 1, 0, 1, 4);
  layout->addWidget(progress_, 2, 0);
  layout->addWidget(confirm_, 2, 1);
  layout->addWidget(cancel, 2, 2);
  layout->addWidget(help, 2, 3);
  layout->setColumnStretch(0, 1);

  connect(choose, &QPushButton::clicked, this, [this] { folderClicked(); });
  connect(type_, &QComboBox::activated, this, [this](int index) { typeChosen(index); });
  connect(nameByData_, &QCheckBox::clicked, this, [this] { nameByDataClicked(); });
  connect(confirm_, &QPushButton::clicked, this, [this] { confirmClicked(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(help, &QPushButton::clicked, this, [this] {
    if (help_) help_();
  });
}

void BatchExportWindow::typeChosen(int index) {
  const bool known = index >= 0 && index <= kEmfItem;
  extension_->setText(u(pictureExtension(known ? static_cast<PictureType>(index) : PictureType::Emf)));
}

void BatchExportWindow::nameByDataClicked() { name_->setEnabled(!nameByData_->isChecked()); }

void BatchExportWindow::folderClicked() {
  const std::string chosen = chooseFolder(batchExportMemory().folder, uiText("请选择要保存的目录："));
  if (chosen.empty()) return;
  batchExportMemory().folder = folderWithSeparator(chosen);
  folder_->setText(platform::toQString(batchExportMemory().folder));
}

void BatchExportWindow::confirmClicked() {
  if (running_) return;
  BatchExportFields fields;
  fields.folderText = platform::fromQString(folder_->text());
  fields.nameText = platform::fromQString(name_->text());
  fields.nameByData = nameByData_->isChecked();
  const int index = type_->currentIndex();
  fields.type = index >= 0 && index <= kEmfItem ? static_cast<PictureType>(index) : PictureType::Emf;
  running_ = true;
  stopAsked_ = false;
  lastShown_ = 0;
  confirm_->setEnabled(false);
  progress_->clear();
  confirmBatchExport(run_, design_, fields, this);
  running_ = false;
  confirm_->setEnabled(true);
}

bool BatchExportWindow::stopRequested() {
  // The designer repaints and this window's 取消 is heard between pictures.
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return stopAsked_;
}

void BatchExportWindow::recordPassed(std::int64_t record, std::int64_t records) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (record != records && now - lastShown_ < kProgressIntervalMs) return;
  lastShown_ = now;
  progress_->setText(QString::number(record) + u(" / ") + QString::number(records));
  progress_->repaint();
}

void BatchExportWindow::reject() {
  if (running_) {
    stopAsked_ = true;
    return;
  }
  QDialog::reject();
}

void openBatchExportWindow(print::PrintRun& run, render::DesignContext& design, QWidget* parent,
                           std::function<void()> help) {
  if (const char* refusal = exportRefusal(design.document(), ExportUse::Batch)) {
    showMessage(refusal, platform::MessageIcon::Exclamation);
    return;
  }
  BatchExportWindow window(run, design, parent);
  window.setHelp(std::move(help));
  window.exec();
}

}  // namespace qb::exporting
