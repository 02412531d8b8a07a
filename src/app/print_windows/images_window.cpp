#include "app/print_windows/images_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/common/window_buttons.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/barcode_check_prompt.h"
#include "app/print_windows/images_window_names.h"
#include "document/label_document.h"
#include "export/export_file_names.h"
#include "export/folder_chooser.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "print/images/document_images.h"
#include "print/run/print_run.h"

namespace qb::app {

using platform::named;

namespace names = images_window;

namespace {

// The help page of the picture types and resolutions.
constexpr const char* kHelpTopic = "/jqcz1/DPI.htm";

struct DepthItem {
  const char* text;
  int formatCode;
};
constexpr DepthItem kDepths[] = {{"单色位图 (*.bmp)", 1},
                                 {"16色位图 (*.bmp)", 4},
                                 {"256色位图 (*.bmp)", 8},
                                 {"24位位图 (*.bmp)", 24},
                                 {"32位位图 (*.bmp)", 32},
                                 {"JPEG 图片 (*.jpg)", print::kImageFormatJpeg},
                                 {"TIFF 图片 (*.tif)", print::kImageFormatTiff}};

constexpr const char* kResolutions[] = {"自定义...", "96 × 96",   "200 × 200", "200 × 360", "300 × 300",
                                        "300 × 360", "360 × 360", "360 × 180", "400 × 360", "400 × 400",
                                        "600 × 360", "600 × 600", "720 × 360", "720 × 720"};

}  // namespace

ImagesWindow::ImagesWindow(ImagesRunSource& source, QWidget* parent)
    : QDialog(parent), controller_(*this, source) {
  platform::nameWindow(*this, platform::window::kImagesWindow);
  setWindowTitle(platform::window::kImagesWindow.text());
  buildControls();
}

void ImagesWindow::buildControls() {
  auto* tabs = named(new QTabWidget(this), names::高级选择夹);
  auto* page = new QWidget(tabs);
  tabs->addTab(page, QStringLiteral(" 保存设置"));
  auto* grid = new QGridLayout(page);
  folder_ = named(new QLineEdit(page), names::目录编辑框);
  auto* choose = named(new QPushButton(QStringLiteral("..."), page), names::选择目录);
  prefix_ = named(new QLineEdit(page), names::名称编辑框);
  zeroPad_ = named(new QCheckBox(QStringLiteral("名称长度对齐"), page), names::长度对齐选择框);
  depth_ = named(new QComboBox(page), names::位深度组合框);
  for (const DepthItem& item : kDepths) depth_->addItem(QString::fromUtf8(item.text), item.formatCode);
  extension_ = named(new QLabel(QStringLiteral(".bmp"), page), names::标签9);
  resolution_ = named(new QComboBox(page), names::分辨率组合框);
  for (const char* text : kResolutions) resolution_->addItem(QString::fromUtf8(text));
  dpiX_ = named(new QLineEdit(QStringLiteral("300"), page), names::分辨率编辑框1);
  dpiY_ = named(new QLineEdit(QStringLiteral("300"), page), names::分辨率编辑框2);
  // Each caption is the label of the box beside it, so its mnemonic reaches the box.
  auto caption = [page](const char* text, platform::ControlName name, QWidget* buddy) {
    auto* label = named(new QLabel(QString::fromUtf8(text), page), name);
    label->setBuddy(buddy);
    return label;
  };
  grid->addWidget(caption("保存目录(&D):", names::目录标签, folder_), 0, 0);
  grid->addWidget(folder_, 0, 1, 1, 2);
  grid->addWidget(choose, 0, 3);
  grid->addWidget(caption("起始名(&N):", names::标签4, prefix_), 1, 0);
  grid->addWidget(prefix_, 1, 1);
  grid->addWidget(zeroPad_, 1, 2, 1, 2);
  grid->addWidget(caption("位图类型(&T):", names::标签3, depth_), 2, 0);
  grid->addWidget(depth_, 2, 1, 1, 2);
  grid->addWidget(extension_, 2, 3);
  grid->addWidget(caption("分辨率(DPI):", names::标签8, resolution_), 3, 0);
  grid->addWidget(resolution_, 3, 1, 1, 3);
  grid->addWidget(caption("横向:", names::标签6, dpiX_), 4, 0);
  grid->addWidget(dpiX_, 4, 1);
  grid->addWidget(named(new QLabel(QStringLiteral("像素/英寸"), page), names::标签7), 4, 2);
  grid->addWidget(caption("纵向:", names::标签1, dpiY_), 5, 0);
  grid->addWidget(dpiY_, 5, 1);
  grid->addWidget(named(new QLabel(QStringLiteral("像素/英寸"), page), names::标签2), 5, 2);

  count_ = named(new QLabel(this), names::进度数量);
  status_ = named(new QLabel(this), names::提示标签);
  const WindowButtons buttons = windowButtons(this, kHelpTopic, {.helpFirst = false});
  auto* layout = new QGridLayout(this);
  layout->addWidget(tabs, 0, 0, 1, 4);
  layout->addWidget(count_, 1, 0);
  layout->addWidget(status_, 1, 1, 1, 3);
  layout->addLayout(buttons.row, 2, 0, 1, 4);

  connect(choose, &QPushButton::clicked, this, [this] { folderClicked(); });
  connect(resolution_, &QComboBox::activated, this, [this](int index) { resolutionChosen(index); });
  connect(depth_, &QComboBox::activated, this, [this](int index) { depthChosen(index); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { controller_.confirm(fields()); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { controller_.cancel(); });
}

void ImagesWindow::resolutionChosen(int index) {
  const bool custom = index == 0;
  dpiX_->setEnabled(custom);
  dpiY_->setEnabled(custom);
  if (custom) return;
  const QStringList parts = resolution_->itemText(index).split(QStringLiteral(" × "));
  if (parts.size() != 2) return;
  dpiX_->setText(parts[0]);
  dpiY_->setText(parts[1]);
}

void ImagesWindow::depthChosen(int index) {
  extension_->setText(index == 5   ? QStringLiteral(".jpg")
                      : index == 6 ? QStringLiteral(".tif")
                                   : QStringLiteral(".bmp"));
}

void ImagesWindow::folderClicked() {
  const std::string chosen = exporting::chooseFolder(ImagesController::lastImageFolder(),
                                                     translateText(platform::gbk("请选择要保存的目录：")));
  if (chosen.empty()) return;
  const std::string folder = exporting::folderWithSeparator(chosen);
  ImagesController::folderChosen(folder);
  folder_->setText(platform::toQString(folder));
}

ImagesWindowFields ImagesWindow::fields() const {
  return {platform::fromQString(folder_->text()),
          platform::fromQString(prefix_->text()),
          platform::fromQString(dpiX_->text()),
          platform::fromQString(dpiY_->text()),
          zeroPad_->isChecked(),
          depth_->currentData().toInt()};
}

std::string ImagesWindow::translate(const std::string& gbkText) { return translateText(gbkText); }

void ImagesWindow::showStatus(const std::string& gbkText) {
  status_->setText(platform::toQString(gbkText));
  status_->repaint();
}

void ImagesWindow::showCount(const std::string& text) {
  count_->setText(QString::fromStdString(text));
  count_->repaint();
}

void ImagesWindow::message(const std::string& gbkText, platform::MessageIcon icon) {
  platform::dialogs().message({platform::toQString(gbkText), QStringLiteral("Quilbar:"), icon});
}

void ImagesWindow::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents, 10); }

void ImagesWindow::closeWindow() { QDialog::reject(); }

// Esc and the title bar's close act as 取消: a running job is stopped and the
// window goes only once the job has returned.
void ImagesWindow::reject() { controller_.cancel(); }

void openPrintToImageWindow(render::DesignContext& design, print::PrintRun& run, QWidget* parent) {
  if (design.document().documentOpen != 1) return;
  print::DocumentImages source(run, design);
  ImagesWindow window(source, parent);
  source.barcodeCheck = barcodeCheckAskedOver(&window);
  translateWindow(&window);
  window.exec();
}

}  // namespace qb::app
