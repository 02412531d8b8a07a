// The print settings window's layout refresh: the paper of the printer
// kind, the controls copied into the edited settings, the layout handed to
// the print run, the status line, the start slot's limit, the thumbnail and the
// fitted counts.
#include "print/windows/print_settings_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <algorithm>

#include "app/common/colour_picker.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/print_settings_window.h"
#include "app/print_windows/print_settings_window_names.h"
#include "newlabel/paper_tables.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "print/windows/layout_thumbnail.h"

namespace qb::app {

namespace names = print_settings_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }
float length(const QLineEdit* edit) { return static_cast<float>(print::boxNumber(typed(edit))); }

}  // namespace

int PrintSettingsWindow::countPages(document::LabelSettings& settings) {
  // The run's own derivation resets a sheet's roll columns; the window
  // keeps what the user typed.
  document::LabelSettings derived = settings;
  run_.setPageLayout(print::deriveRunLayout(derived, document_.labelPage, settings.labelQuantity));
  print::QuantityFromSource fromField;
  if (settings.quantity.quantityFromField == 1) fromField = [this] { return windowQuantity_; };
  return run_.computePageCount(settings, fromField);
}

void PrintSettingsWindow::refreshPrintLayout() {
  if (controlEventsSuppressed() || !filled_) return;
  updatePaperFieldsForPrinterKind();
  applySettingsFromWindow();
  SuppressControlEvents writing;
  const bool labelPrinter = edit_.printerKind != 0;
  QLineEdit* start = box(names::打印起始位置编辑框);
  const std::int32_t columns = print::boxCount(typed(box(names::打印列数)));
  const std::int32_t rows = print::boxCount(typed(box(names::打印行数)));
  if (labelPrinter && (box(names::打印列数)->text() == u("1") || print::boxCount(typed(start)) > columns))
    start->setText(u("1"));
  const int pages = countPages(edit_);
  if (!labelPrinter) {
    const std::int64_t pageSlots = std::int64_t{columns} * rows;
    if (edit_.startPosition > pageSlots && pageSlots > 0) start->setText(QString::number(pageSlots));
    edit_.startPosition = print::boxCount(typed(start));
  }
  const print::PageCount& count = run_.pageCount();
  if (pages > 0 || pages == print::kNothingFits) windowQuantity_ = count.totalLabels;
  const std::string status =
      print::layoutStatusText(pages, count.labelsAcross, count.labelsDown, count.totalLabels, labelPrinter,
                              [](std::string_view gbk) { return translateText(gbk); });
  // Columns and rows typed beyond the paper are said below the counts.
  std::string overflow;
  if (pages > 0) {
    document::LabelSettings derived = edit_;
    const print::PageLayout layout =
        print::deriveRunLayout(derived, document_.labelPage, edit_.labelQuantity);
    overflow = print::sheetOverflowText(print::sheetOverflow(layout, count.labelsAcross, count.labelsDown),
                                        count.labelsAcross, count.labelsDown,
                                        [](std::string_view gbk) { return translateText(gbk); });
  }
  status_->setText(platform::toQString(overflow.empty() ? status : status + "\n" + overflow));
  status_->setStyleSheet(overflow.empty() ? QString() : u("color: red"));
  if (pages < 0 || count.totalLabels == print::kNegativeTotal) return;
  if (pages > 0) startLimit_ = count.labelsAcross * count.labelsDown;
  QCoreApplication::processEvents();
  drawLayoutThumbnail();
  showFitCounts();
}

void PrintSettingsWindow::updatePaperFieldsForPrinterKind() {
  QComboBox* papers = combo(names::纸张组合框);
  const int last = papers->count() - 1;
  if (chosen(names::普通打印机单选框)) {
    papers->setEnabled(true);
    box(names::纸张宽度编辑框)->setEnabled(papers->currentIndex() == last);
    box(names::纸张高度编辑框)->setEnabled(papers->currentIndex() == last);
    return;
  }
  papers->setCurrentIndex(last);
  papers->setEnabled(false);
  box(names::纸张宽度编辑框)->setEnabled(false);
  box(names::纸张高度编辑框)->setEnabled(false);
  SuppressControlEvents writing;
  const print::PaperSize paper =
      print::labelPrinterPaperSize(document_.labelPage, print::boxCount(typed(box(names::打印列数))),
                                   length(box(names::水平间距编辑框)), chosen(names::横向单选框));
  box(names::纸张宽度编辑框)->setText(QString::fromStdString(platform::formatFixed(paper.width, 2)));
  box(names::纸张高度编辑框)->setText(QString::fromStdString(platform::formatFixed(paper.height, 2)));
}

void PrintSettingsWindow::applySettingsFromWindow() {
  document::LabelSettings& s = edit_;
  s.printerKind = chosen(names::普通打印机单选框) ? 0 : 1;
  s.paperIndex = combo(names::纸张组合框)->currentIndex();
  s.paperWidth = length(box(names::纸张宽度编辑框));
  s.paperHeight = length(box(names::纸张高度编辑框));
  s.horizontalGap = length(box(names::水平间距编辑框));
  s.verticalGap = length(box(names::垂直间距编辑框));
  s.topMargin = length(box(names::顶边位置编辑框));
  s.leftMargin = length(box(names::左边位置编辑框));
  s.startPosition = s.printerKind != 0 ? 1 : print::boxCount(typed(box(names::打印起始位置编辑框)));
  s.arrangement = chosen(names::水平排列单选框) ? 0 : 1;
  s.quantity.copiesPerLabel = std::max(1, print::boxCount(typed(box(names::单条复制编辑框))));
  s.labelQuantity = print::boxCount(typed(box(names::标签数量编辑框)));
  QComboBox* serials = combo(names::内部流水图层组合框);
  s.quantity.internalSerial =
      check(names::打印内部流水选择框)->isChecked() && serials->currentIndex() > 0 ? 1 : 0;
  if (s.quantity.internalSerial == 1)
    s.quantity.serialObjectName = platform::fromQString(serials->currentText());
  s.orientation = chosen(names::纵向单选框) ? 0 : 1;
  s.mirror = check(names::打印镜像选择框)->isChecked() ? 1 : 0;
  s.columns = print::boxCount(typed(box(names::打印列数)));
  // A sheet has no roll: its run takes one roll column whatever is stored,
  // so the stored value stays and a sheet's settings do not read as changed.
  if (s.printerKind != 0) s.rollColumns = s.columns;
  s.rows = print::boxCount(typed(box(names::打印行数)));
  s.autoFit = check(names::自动计算选择框)->isChecked() ? 1 : 0;
  s.printPageNumbers = check(names::打印页码)->isChecked() ? 1 : 0;
  s.printHeader = check(names::打印页眉)->isChecked() ? 1 : 0;
  s.skewCorrectionX = length(box(names::水平校正编辑框));
  s.skewCorrectionY = length(box(names::垂直校正编辑框));
  s.gapCorrectionX = length(box(names::水平间距校正编辑框));
  s.gapCorrectionY = length(box(names::垂直间距校正编辑框));
  s.pixelDriver = chosen(names::像素驱动单选框) ? 1 : 0;
  s.designDpi =
      s.pixelDriver == 1 ? newlabel::resolutionOfItem(combo(names::打印机分辨率组合框)->currentIndex()) : 0;
  s.bleed = length(box(names::裁切出血编辑框));
  s.cutLineColour = static_cast<std::int32_t>(cutColour_->colour());
  s.cutLineLength = length(box(names::线长编辑框));
  s.cutLineWidth = length(box(names::线宽编辑框));
  const platform::ControlName styles[] = {names::裁切线_无, names::裁切线_定位点, names::裁切线_边框,
                                          names::裁切线_裁切线1, names::裁切线_裁切线2};
  for (int style = 0; style < 5; ++style)
    if (chosen(styles[style])) {
      s.cutLineStyle = style;
      break;
    }
}

void PrintSettingsWindow::drawLayoutThumbnail() {
  print::ThumbnailRun run;
  run.across = run_.getLabelsAcross();
  run.down = run_.getLabelsDown();
  run.quantity = windowQuantity_;
  // Scaled to the control as the window is designed; the control then
  // takes the picture's size inside its frame, so that a tall sheet is not
  // cut (the scale follows the designed size, not the last picture's).
  run.controlWidth = print::kThumbnailWidth;
  run.controlHeight = print::kThumbnailHeight;
  print::drawLayoutThumbnail(thumbnail_, edit_, document_.labelPage, run);
  const QPixmap sheet = QPixmap::fromImage(thumbnail_.image());
  const int frame = 2 * canvas_->frameWidth();
  canvas_->setFixedSize(std::max(sheet.width(), print::kThumbnailWidth) + frame,
                        std::max(sheet.height(), print::kThumbnailHeight) + frame);
  canvas_->setPixmap(sheet);
}

void PrintSettingsWindow::showFitCounts() {
  SuppressControlEvents writing;
  const bool autoFit = edit_.autoFit != 0;
  check(names::自动计算选择框)->setChecked(autoFit);
  box(names::打印列数)->setEnabled(!autoFit);
  box(names::打印行数)->setEnabled(!autoFit);
  if (edit_.printerKind != 0) {
    box(names::打印列数)->setText(QString::number(edit_.rollColumns));
    box(names::打印行数)->setText(u("1"));
    box(names::打印行数)->setEnabled(false);
  } else {
    box(names::打印列数)->setText(QString::number(edit_.columns));
    box(names::打印行数)->setText(QString::number(edit_.rows));
  }
}

}  // namespace qb::app
