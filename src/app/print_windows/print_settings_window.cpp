#include "app/print_windows/print_settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/common/colour_picker.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/print_service.h"
#include "app/print_windows/print_settings_window_names.h"
#include "data/field_choice.h"
#include "data/run/print_quantity.h"
#include "data/run/record_count.h"
#include "data/sources/source_lists.h"
#include "document/content_modes.h"
#include "newlabel/paper_tables.h"
#include "platform/numbers.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "print/layout/page_layout.h"
#include "print/output/printer_access.h"
#include "print/run/print_command.h"
#include "print/windows/print_settings_layout.h"

namespace qb::app {

namespace names = print_settings_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }

constexpr const char* kLandscapeRefusal = "不支持标签横向的<页眉、页码>打印！";
constexpr const char* kNoRecords = "连接的数据源可打印记录数为0，请检查数据源是否连接正常！";

QString twoDecimals(double value) { return QString::fromStdString(platform::formatFixed(value, 2)); }

// The cut-line style radios in style order.
constexpr platform::ControlName kCutLineRadios[] = {
    names::裁切线_无, names::裁切线_定位点, names::裁切线_边框, names::裁切线_裁切线1, names::裁切线_裁切线2};

}  // namespace

PrintSettingsWindow::PrintSettingsWindow(document::LabelDocument& document, print::PrintRun& run,
                                         PrintSettingsHooks hooks, QWidget* parent)
    : QDialog(parent),
      document_(document),
      run_(run),
      hooks_(std::move(hooks)),
      edit_(document.labelSettings) {
  buildControls();
  const bool offerRun = document_.documentOpen != 0 && !hooks_.fromPreview;
  platform::findControl<QPushButton>(*this, names::预览)->setVisible(offerRun);
  platform::findControl<QPushButton>(*this, names::打印)->setVisible(offerRun);
  if (!fillPrintSettingsWindow()) return;
  fillDataSources();
  if (edit_.quantity.quantityFromField == 1) {
    SuppressControlEvents writing;
    radio(names::字段数量单选框)->setChecked(true);
    box(names::单条复制编辑框)->setEnabled(false);
    platform::findControl<QWidget>(*this, names::数据库外形框)->setEnabled(true);
    document::LabelDocument probe = document_;
    probe.labelSettings = edit_;
    const std::int32_t sum = data::computeQuantityFromSource(probe);
    if (sum == -1 || sum == -2) {
      edit_.quantity.quantityFromField = 0;
    } else {
      windowQuantity_ = sum;
      box(names::标签数量编辑框)->setText(QString::number(sum));
      QComboBox* sources = combo(names::数据源组合框);
      sources->setCurrentIndex(sources->findText(platform::toQString(edit_.quantity.sourceName)));
      sourceSelected();
      QComboBox* fields = combo(names::字段组合框);
      fields->setCurrentIndex(fields->findText(platform::toQString(edit_.quantity.fieldName)));
    }
  }
  if (edit_.quantity.quantityFromField != 1) {
    SuppressControlEvents writing;
    platform::findControl<QWidget>(*this, names::数据库外形框)->setEnabled(false);
    radio(names::单条复制单选框)->setChecked(true);
    box(names::单条复制编辑框)->setEnabled(true);
    box(names::单条复制编辑框)->setText(QString::number(edit_.quantity.copiesPerLabel));
  }
  if (edit_.quantity.internalSerial == 1) {
    SuppressControlEvents writing;
    check(names::打印内部流水选择框)->setChecked(true);
    internalSerialClicked();
    QComboBox* serials = combo(names::内部流水图层组合框);
    const int found = serials->findText(platform::toQString(edit_.quantity.serialObjectName));
    if (found >= 0) serials->setCurrentIndex(found);
  } else {
    combo(names::内部流水图层组合框)->setEnabled(false);
  }
  filled_ = true;
  refreshPrintLayout();
}

QLineEdit* PrintSettingsWindow::box(platform::ControlName name) const {
  return platform::findControl<QLineEdit>(*this, name);
}
QRadioButton* PrintSettingsWindow::radio(platform::ControlName name) const {
  return platform::findControl<QRadioButton>(*this, name);
}
QCheckBox* PrintSettingsWindow::check(platform::ControlName name) const {
  return platform::findControl<QCheckBox>(*this, name);
}
QComboBox* PrintSettingsWindow::combo(platform::ControlName name) const {
  return platform::findControl<QComboBox>(*this, name);
}
bool PrintSettingsWindow::chosen(platform::ControlName radioName) const {
  return radio(radioName)->isChecked();
}

std::int32_t PrintSettingsWindow::boundRecordCount() const {
  if (data::hasDataBoundObjects(document_) == 0) return 0;
  document::LabelDocument probe = document_;
  probe.labelSettings = edit_;
  return print::countPrintableRecords(probe);
}

bool PrintSettingsWindow::fillPrintSettingsWindow() {
  SuppressControlEvents writing;
  document::LabelSettings& s = edit_;
  const bool labelPrinter = s.printerKind != 0;
  radio(names::普通打印机单选框)->setChecked(!labelPrinter);
  radio(names::标签打印机单选框)->setChecked(labelPrinter);
  box(names::垂直间距编辑框)->setEnabled(!labelPrinter);
  box(names::打印起始位置编辑框)->setEnabled(!labelPrinter);
  for (platform::ControlName name :
       {names::水平排列单选框, names::垂直排列单选框, names::裁切线_裁切线1, names::裁切线_裁切线2})
    radio(name)->setEnabled(!labelPrinter);
  for (platform::ControlName name : {names::线长编辑框, names::线宽编辑框, names::裁切出血编辑框})
    box(name)->setEnabled(!labelPrinter);
  if (labelPrinter) {
    check(names::自动计算选择框)->setEnabled(false);
    box(names::打印起始位置编辑框)->setText(u("1"));
    if (s.cutLineStyle > 2) s.cutLineStyle = 0;
  } else {
    box(names::打印起始位置编辑框)->setText(QString::number(s.startPosition));
  }
  box(names::裁切出血编辑框)->setText(twoDecimals(s.bleed));
  box(names::线长编辑框)->setText(twoDecimals(s.cutLineLength));
  box(names::线宽编辑框)->setText(twoDecimals(s.cutLineWidth));
  cutColour_->setColour(static_cast<std::uint32_t>(s.cutLineColour));
  for (platform::ControlName name : kCutLineRadios) {
    radio(name)->setAutoExclusive(false);
    radio(name)->setChecked(false);
    radio(name)->setAutoExclusive(true);
  }
  if (s.cutLineStyle >= 0 && s.cutLineStyle <= 4) {
    radio(kCutLineRadios[s.cutLineStyle])->setChecked(true);
    if (s.cutLineStyle <= 2) applyCutLineRule(s.cutLineStyle);
  }
  showPrinter();
  int dpiItem = newlabel::classifyPrinterDpi(s.designDpi);
  if (s.designDpi == 0) dpiItem = newlabel::classifyPrinterDpi(print::printerNominalDpi());
  combo(names::打印机分辨率组合框)->setCurrentIndex(dpiItem);
  radio(names::像素驱动单选框)->setChecked(s.pixelDriver == 1);
  radio(names::标准驱动单选框)->setChecked(s.pixelDriver != 1);
  combo(names::打印机分辨率组合框)->setEnabled(s.pixelDriver == 1);
  QComboBox* papers = combo(names::纸张组合框);
  papers->setCurrentIndex(s.paperIndex >= 0 && s.paperIndex < papers->count() ? s.paperIndex : -1);
  box(names::纸张宽度编辑框)->setText(twoDecimals(s.paperWidth));
  box(names::纸张高度编辑框)->setText(twoDecimals(s.paperHeight));
  const bool customPaper = papers->currentIndex() == papers->count() - 1;
  box(names::纸张宽度编辑框)->setEnabled(customPaper);
  box(names::纸张高度编辑框)->setEnabled(customPaper);
  box(names::水平间距编辑框)->setText(twoDecimals(s.horizontalGap));
  box(names::垂直间距编辑框)->setText(twoDecimals(s.verticalGap));
  box(names::顶边位置编辑框)->setText(twoDecimals(s.topMargin));
  box(names::左边位置编辑框)->setText(twoDecimals(s.leftMargin));
  radio(names::纵向单选框)->setChecked(s.orientation == 0 || labelPrinter);
  radio(names::横向单选框)->setChecked(s.orientation == 1 && !labelPrinter);
  radio(names::水平排列单选框)->setChecked(s.arrangement == 0);
  radio(names::垂直排列单选框)->setChecked(s.arrangement == 1);
  const std::int32_t records = boundRecordCount();
  if (records == -1) {
    showMessage(kNoRecords, platform::MessageIcon::Exclamation);
    return false;
  }
  QLineEdit* quantity = box(names::标签数量编辑框);
  quantity->setText(QString::number(records != 0 ? records : s.labelQuantity));
  quantity->setEnabled(records == 0);
  check(names::打印镜像选择框)->setChecked(s.mirror != 0);
  check(names::自动计算选择框)->setChecked(s.autoFit != 0);
  const bool unsetRoll = s.rollColumns == 0 || s.rollColumns >= print::kRollColumnsLimit;
  if (unsetRoll) s.rollColumns = 1;
  showFitCounts();
  if (unsetRoll) box(names::打印列数)->setText(u("1"));
  check(names::打印页码)->setChecked(s.printPageNumbers == 1);
  check(names::打印页眉)->setChecked(s.printHeader == 1);
  platform::findControl<QPushButton>(*this, names::页码设置按钮)->setEnabled(s.printPageNumbers == 1);
  platform::findControl<QPushButton>(*this, names::页眉设置按钮)->setEnabled(s.printHeader == 1);
  box(names::水平校正编辑框)->setText(twoDecimals(s.skewCorrectionX));
  box(names::垂直校正编辑框)->setText(twoDecimals(s.skewCorrectionY));
  box(names::水平间距校正编辑框)->setText(twoDecimals(s.gapCorrectionX));
  box(names::垂直间距校正编辑框)->setText(twoDecimals(s.gapCorrectionY));
  showMarginCaption();
  return true;
}

void PrintSettingsWindow::fillDataSources() {
  SuppressControlEvents writing;
  QComboBox* sources = combo(names::数据源组合框);
  sources->clear();
  for (std::size_t i = 0; i < document_.objectList.size(); ++i)
    if (document_.objectList[i].object.objectType() == document::ObjectType::DataSource)
      sources->addItem(platform::toQString(document_.objectList[i].name), static_cast<int>(i + 1));
  sources->setCurrentIndex(-1);
}

void PrintSettingsWindow::applyCutLineRule(int style) {
  box(names::线长编辑框)->setEnabled(style >= 3);
  box(names::裁切出血编辑框)->setEnabled(style >= 3);
  box(names::线宽编辑框)->setEnabled(style >= 2);
}

void PrintSettingsWindow::showMarginCaption() {
  marginCaption_->setText(
      translateText(check(names::打印镜像选择框)->isChecked() ? u("右边留空:") : u("左边留空:")));
}

void PrintSettingsWindow::showPrinter() {
  // The default printer and its resolution from one listing of CUPS.
  const platform::gdi::PrinterListScope printers;
  const std::string printer = print::getDefaultPrinterName();
  // The printer shown here is the one the labels go to from now on.
  setShownPrinter(printer);
  const int dpi = print::normalizePrinterResolution(print::getPrinterPrintQuality(printer));
  QString text = translateText(u("打印机：")) + platform::toQString(printer);
  if (dpi > 0) text += QString::fromUtf8("（%1 DPI）").arg(dpi);
  printerCaption_->setText(text);
}

void PrintSettingsWindow::sheetPrinterClicked() {
  box(names::垂直间距编辑框)->setEnabled(true);
  box(names::打印起始位置编辑框)->setEnabled(true);
  radio(names::标准驱动单选框)->setChecked(true);
  combo(names::打印机分辨率组合框)->setEnabled(false);
  {
    SuppressControlEvents writing;
    box(names::顶边位置编辑框)->setText(u("4.00"));
    box(names::左边位置编辑框)->setText(u("5.00"));
    combo(names::纸张组合框)->setCurrentIndex(newlabel::kA4PaperItem);
    box(names::纸张宽度编辑框)->setText(u("210.00"));
    box(names::纸张高度编辑框)->setText(u("297.00"));
    box(names::纸张宽度编辑框)->setEnabled(false);
    box(names::纸张高度编辑框)->setEnabled(false);
    check(names::自动计算选择框)->setChecked(true);
    check(names::自动计算选择框)->setEnabled(true);
    edit_.autoFit = 1;
    box(names::打印列数)->setEnabled(false);
    box(names::打印行数)->setEnabled(false);
    for (platform::ControlName name :
         {names::水平排列单选框, names::垂直排列单选框, names::裁切线_裁切线1, names::裁切线_裁切线2})
      radio(name)->setEnabled(true);
  }
  refreshPrintLayout();
}

void PrintSettingsWindow::labelPrinterClicked() {
  if ((check(names::打印页眉)->isChecked() || check(names::打印页码)->isChecked()) &&
      chosen(names::横向单选框)) {
    showMessage(kLandscapeRefusal, platform::MessageIcon::Exclamation);
    check(names::打印页眉)->setChecked(false);
    check(names::打印页码)->setChecked(false);
    platform::findControl<QPushButton>(*this, names::页眉设置按钮)->setEnabled(false);
    platform::findControl<QPushButton>(*this, names::页码设置按钮)->setEnabled(false);
  }
  box(names::垂直间距编辑框)->setEnabled(false);
  radio(names::标准驱动单选框)->setChecked(true);
  combo(names::打印机分辨率组合框)->setEnabled(false);
  {
    SuppressControlEvents writing;
    for (platform::ControlName name : {names::垂直间距编辑框, names::顶边位置编辑框, names::左边位置编辑框})
      box(name)->setText(u("0.00"));
    radio(names::水平排列单选框)->setEnabled(false);
    radio(names::垂直排列单选框)->setEnabled(false);
    check(names::自动计算选择框)->setChecked(false);
    check(names::自动计算选择框)->setEnabled(false);
    autoFitClicked();
    box(names::打印列数)->setText(u("1"));
    box(names::打印起始位置编辑框)->setText(u("1"));
    box(names::打印起始位置编辑框)->setEnabled(false);
    if (chosen(names::裁切线_裁切线1) || chosen(names::裁切线_裁切线2) || chosen(names::裁切线_定位点)) {
      radio(names::裁切线_无)->setChecked(true);
      applyCutLineRule(0);
    }
    radio(names::裁切线_裁切线1)->setEnabled(false);
    radio(names::裁切线_裁切线2)->setEnabled(false);
  }
  refreshPrintLayout();
}

void PrintSettingsWindow::autoFitClicked() {
  const bool ticked = check(names::自动计算选择框)->isChecked();
  box(names::打印列数)->setEnabled(!ticked);
  box(names::打印行数)->setEnabled(!ticked);
  edit_.autoFit = ticked ? 1 : 0;
  if (ticked) refreshPrintLayout();
  SuppressControlEvents writing;
  const bool labelPrinter = chosen(names::标签打印机单选框);
  box(names::打印列数)->setText(QString::number(labelPrinter ? edit_.rollColumns : edit_.columns));
  box(names::打印行数)->setText(labelPrinter ? u("1") : QString::number(edit_.rows));
  if (labelPrinter) box(names::打印行数)->setEnabled(false);
}

void PrintSettingsWindow::paperSelected(int item) {
  QComboBox* papers = combo(names::纸张组合框);
  const bool custom = item == papers->count() - 1;
  box(names::纸张宽度编辑框)->setEnabled(custom);
  box(names::纸张高度编辑框)->setEnabled(custom);
  if (custom) return;
  {
    SuppressControlEvents writing;
    const newlabel::PaperItem& paper = newlabel::paperItems()[static_cast<std::size_t>(item)];
    box(names::纸张宽度编辑框)->setText(u(paper.width));
    box(names::纸张高度编辑框)->setText(u(paper.height));
  }
  refreshPrintLayout();
}

bool PrintSettingsWindow::refusesLandscapeHeader() {
  return (check(names::打印页眉)->isChecked() || check(names::打印页码)->isChecked()) &&
         chosen(names::横向单选框) && chosen(names::标签打印机单选框);
}

void PrintSettingsWindow::landscapeClicked() {
  if (refusesLandscapeHeader()) {
    showMessage(kLandscapeRefusal, platform::MessageIcon::Exclamation);
    radio(names::纵向单选框)->setChecked(true);
    return;
  }
  refreshPrintLayout();
}

void PrintSettingsWindow::headerClicked() {
  QCheckBox* header = check(names::打印页眉);
  if (chosen(names::横向单选框) && chosen(names::标签打印机单选框)) {
    showMessage(kLandscapeRefusal, platform::MessageIcon::Exclamation);
    header->setChecked(false);
    return;
  }
  platform::findControl<QPushButton>(*this, names::页眉设置按钮)->setEnabled(header->isChecked());
  edit_.printHeader = header->isChecked() ? 1 : 0;
}

void PrintSettingsWindow::pageNumbersClicked() {
  QCheckBox* numbers = check(names::打印页码);
  if (chosen(names::横向单选框) && chosen(names::标签打印机单选框)) {
    showMessage(kLandscapeRefusal, platform::MessageIcon::Exclamation);
    numbers->setChecked(false);
    return;
  }
  platform::findControl<QPushButton>(*this, names::页码设置按钮)->setEnabled(numbers->isChecked());
  if (!numbers->isChecked()) {
    edit_.printPageNumbers = 0;
    return;
  }
  edit_.printPageNumbers = 1;
  document::PageNumberSettings& p = edit_.pageNumbers;
  if (p.alignment <= 0) p.alignment = 1;
  if (p.startNumber <= 0) p.startNumber = 1;
  if (p.edgeMargin <= 0.0f) p.edgeMargin = 5.0f;
}

void PrintSettingsWindow::copiesModeClicked() {
  box(names::单条复制编辑框)->setEnabled(true);
  platform::findControl<QWidget>(*this, names::数据库外形框)->setEnabled(false);
  edit_.quantity.quantityFromField = 0;
  edit_.quantity.copiesPerLabel = print::boxCount(typed(box(names::单条复制编辑框)));
  const std::int32_t records = boundRecordCount();
  if (records == -1) {
    showMessage(kNoRecords, platform::MessageIcon::Exclamation);
    return;
  }
  QLineEdit* quantity = box(names::标签数量编辑框);
  if (records > 0) edit_.labelQuantity = records;
  {
    SuppressControlEvents writing;
    quantity->setText(QString::number(edit_.labelQuantity));
  }
  quantity->setEnabled(records == 0);
  windowQuantity_ = print::boxCount(typed(quantity));
  refreshPrintLayout();
  combo(names::数据源组合框)->setCurrentIndex(-1);
  combo(names::字段组合框)->setCurrentIndex(-1);
}

void PrintSettingsWindow::fieldModeClicked() {
  box(names::单条复制编辑框)->setEnabled(false);
  platform::findControl<QWidget>(*this, names::数据库外形框)->setEnabled(true);
}

void PrintSettingsWindow::sourceSelected() {
  QComboBox* fields = combo(names::字段组合框);
  fields->clear();
  for (const std::string& name :
       data::chosenFieldNames(document_, platform::fromQString(combo(names::数据源组合框)->currentText())))
    fields->addItem(platform::toQString(name));
  fields->setCurrentIndex(-1);
}

void PrintSettingsWindow::fieldSelected() {
  QComboBox* fields = combo(names::字段组合框);
  if (fields->count() == 0 || fields->currentIndex() < 0) return;
  const std::string sourceName = platform::fromQString(combo(names::数据源组合框)->currentText());
  if (data::findDataSourceObject(document_, sourceName) < 1) {
    showMessage("数据源丢失，请检查！", platform::MessageIcon::Stop);
    return;
  }
  edit_.quantity.sourceName = sourceName;
  edit_.quantity.fieldName = platform::fromQString(fields->currentText());
  edit_.quantity.fieldNumber = data::fieldNumberForChoice(document_, sourceName, fields->currentIndex());
  document::LabelDocument probe = document_;
  probe.labelSettings = edit_;
  probe.labelSettings.quantity.quantityFromField = 1;
  const std::int32_t sum = data::computeQuantityFromSource(probe);
  if (sum < 1) {
    showMessage("所选字段的数量总和小于0或溢出！请确认字段类型是否为数值型！", platform::MessageIcon::Stop);
    edit_.quantity.sourceName.clear();
    edit_.quantity.fieldName.clear();
    return;
  }
  edit_.quantity.quantityFromField = 1;
  windowQuantity_ = sum;
  QLineEdit* quantity = box(names::标签数量编辑框);
  quantity->setEnabled(false);
  {
    SuppressControlEvents writing;
    quantity->setText(QString::number(sum));
  }
  refreshPrintLayout();
}

void PrintSettingsWindow::internalSerialClicked() {
  QComboBox* serials = combo(names::内部流水图层组合框);
  serials->setEnabled(check(names::打印内部流水选择框)->isChecked());
  serials->clear();
  serials->addItem(u("----- ") + translateText(u("请选择图形")) + u(" -----"));
  using document::ObjectType;
  for (const document::LayerEntry& entry : document_.objectList) {
    const document::LabelObject& o = entry.object;
    const bool counts =
        (o.objectType() == ObjectType::Barcode &&
         o.barcode().contentMode == static_cast<std::int32_t>(document::BarcodeContentMode::Serial)) ||
        (o.objectType() == ObjectType::Text &&
         o.text().contentMode == static_cast<std::int32_t>(document::TextContentMode::Serial)) ||
        (o.objectType() == ObjectType::Code2D &&
         o.code2d().contentMode == static_cast<std::int32_t>(document::Code2DContentMode::Serial));
    if (!counts) continue;
    QString text = platform::toQString(entry.name);
    if (!o.alias.empty() && o.alias != entry.name) text += u("(") + platform::toQString(o.alias) + u(")");
    serials->addItem(text);
  }
  serials->setCurrentIndex(0);
}

bool PrintSettingsWindow::givesPages(const char* tooSmall) {
  document::LabelSettings probe = edit_;
  const int pages = countPages(probe);
  if (pages > 0) return true;
  showMessage(pages < 0 ? "打印数量无效！" : tooSmall, platform::MessageIcon::Stop);
  return false;
}

void PrintSettingsWindow::confirm() {
  QCoreApplication::processEvents();
  if (refusesLandscapeHeader()) {
    showMessage(kLandscapeRefusal, platform::MessageIcon::Exclamation);
    return;
  }
  applySettingsFromWindow();
  // The preview shows the stored settings at once: they must give pages.
  if (hooks_.fromPreview && !givesPages("纸张页面尺寸小于标签尺寸！")) return;
  storeIntoDocument();
  outcome_ = Outcome::Stored;
  accept();
}

void PrintSettingsWindow::runPrintPath(Outcome mode) {
  if (refusesLandscapeHeader()) {
    showMessage(kLandscapeRefusal, platform::MessageIcon::Exclamation);
    return;
  }
  applySettingsFromWindow();
  if (!givesPages("纸张尺寸小于标签尺寸！")) return;
  storeIntoDocument();
  outcome_ = mode;
  accept();
}

void PrintSettingsWindow::storeIntoDocument() {
  if (hooks_.setPaperSize)
    hooks_.setPaperSize(static_cast<float>(print::boxNumber(typed(box(names::纸张宽度编辑框)))),
                        static_cast<float>(print::boxNumber(typed(box(names::纸张高度编辑框)))));
  if (edit_ == document_.labelSettings) return;
  // What the window fits for itself (the grid, a sheet's roll columns) is
  // kept, as after a print, without marking the label: no user changed it.
  const bool changed = print::settingsChangedByUser(document_.labelSettings, edit_);
  document_.labelSettings = edit_;
  if (changed) document_.documentModified = 1;
  if (hooks_.takeSnapshot) hooks_.takeSnapshot();
  if (hooks_.redrawCanvas) hooks_.redrawCanvas();
}

}  // namespace qb::app
