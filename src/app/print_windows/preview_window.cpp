/*
 * Shows the pages of a print run one at a time: PreviewPages draws a page onto the canvas, and
 * showPreviewZoom scales that canvas into the visible picture. Changing the zoom or the window
 * size reuses the canvas; changing the page draws it anew. The run is shared with real printing,
 * so after printing or a visit to the settings it is marked stale and prepared again before the
 * next page. The open page number is also kept outside the window, for shownPreviewPage.
 */
#include "app/print_windows/preview_window.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>

#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/barcode_check_prompt.h"
#include "app/print_windows/preview_window_names.h"
#include "data/run/record_count.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "print/run/print_run.h"
#include "print/windows/preview_geometry.h"
#include "print/windows/preview_pages.h"
#include "print/windows/preview_zoom.h"

namespace qb::app {

using platform::named;

namespace names = preview_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// One number for the whole program: 0 while no preview is open, otherwise the page counted from 1.
// The window sets it and its destructor clears it.
int& openPreviewPage() {
  static int page = 0;
  return page;
}

// The wait cursor for one scope.
struct WaitCursor {
  // Qt stacks override cursors, so each set needs its own restore; the destructor gives it on any
  // way out of the scope.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

int shownPreviewPage() { return openPreviewPage(); }

// Draws page 1 onto the canvas without showing it yet: the picture reaches the view through
// showPreviewZoom, which layoutPreviewWindow calls once the window is visible. The run and the
// design are held by reference and must outlive the window.
PreviewWindow::PreviewWindow(render::DesignContext& design, print::PrintRun& run, PreviewHooks hooks,
                             QWidget* parent)
    : QDialog(parent), design_(design), run_(run), document_(design.document()), hooks_(std::move(hooks)) {
  buildControls();
  run_.setPreviewCanvas({platform::fromQString(objectName()), "预览画板组件"});
  updatePreviewStatusBar();
  pageCount_ = run_.computePageCount(document_);
  previous_->setEnabled(false);
  next_->setEnabled(pageCount_ > 1);
  page_ = 1;
  openPreviewPage() = page_;
  setCaption();
  busy_->show();
  // A code that cannot print as asked is put to the user as printing puts it.
  print::PrintHooks pageHooks;
  // Questions appear over the parent here because this window is not on screen yet; showPage asks
  // over the window itself.
  pageHooks.barcodeCheck = barcodeCheckAskedOver(parent);
  print::PreviewPages(run_, design_).draw(canvas_, page_, pageHooks);
  busy_->hide();
  resize(1000, 720);
  setWindowState(windowState() | Qt::WindowMaximized);
}

PreviewWindow::~PreviewWindow() {
  openPreviewPage() = 0;
  if (hooks_.resetRun) hooks_.resetRun();
}

void PreviewWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kPreviewWindow);
  setWindowTitle(u("打印预览 - 共1页/ 第1页"));
  setSizeGripEnabled(true);
  auto* buttons = new QWidget(this);
  buttons->setGeometry(5, 10, 900, 40);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(17, 0, 0, 0);
  zoom_ = named(new QComboBox(buttons), names::缩放组合框);
  // The item order must match the values of print::PreviewZoom, as the index is cast to it.
  for (const char* item : {"居中显示", "实际大小", "150%", "200%"}) zoom_->addItem(u(item));
  zoom_->setAccessibleName(u("缩放"));
  row->addWidget(zoom_);
  const struct {
    platform::ControlName name;
    const char* text;
  } captions[] = {{names::上一页按钮3, "上一页(&V)"},    {names::下一页按钮2, "下一页(&N)"},
                  {names::到指定页按钮, "到指定页(&V)"}, {names::设置按钮2, "打印设置(&U)"},
                  {names::打印按钮1, "打印(&P)"},        {names::关闭按钮4, "关闭(&C)"}};
  for (const auto& c : captions) {
    auto* button = named(new QPushButton(u(c.text), buttons), c.name);
    // Push buttons in a QDialog are auto-default, so Enter would otherwise press one of them.
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  row->addStretch();
  busy_ = named(new QLabel(u("正在生成预览图片…"), buttons), names::标签1);
  busy_->hide();
  row->addWidget(busy_);
  // The loop keeps no pointers, so the buttons that are enabled and disabled later are looked up
  // by name.
  previous_ = platform::findControl<QPushButton>(*this, names::上一页按钮3);
  next_ = platform::findControl<QPushButton>(*this, names::下一页按钮2);
  close_ = platform::findControl<QPushButton>(*this, names::关闭按钮4);

  background_ = named(new QLabel(this), names::背景标签);
  background_->setGeometry(5, 55, 900, 600);
  background_->setFrameShape(QFrame::StyledPanel);
  frame_ = named(new QWidget(this), names::图片框2);
  frame_->setGeometry(22, 60, 800, 500);
  frame_->setAutoFillBackground(true);
  QPalette grey = frame_->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  frame_->setPalette(grey);
  // As a child of the grey frame the picture is clipped to it, so scrolling is just moving this
  // label.
  view_ = named(new QLabel(frame_), names::图片框1);
  view_->setAccessibleName(u("预览"));
  view_->setFocusPolicy(Qt::StrongFocus);
  view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  vertical_ = named(new QScrollBar(Qt::Vertical, this), names::纵向滚动条);
  horizontal_ = named(new QScrollBar(Qt::Horizontal, this), names::横向滚动条);
  status_ = named(new QStatusBar(this), names::状态条1);
  status_->setSizeGripEnabled(false);
  for (QLabel*& part : statusParts_) {
    part = new QLabel(status_);
    status_->addWidget(part, 1);
  }

  connect(zoom_, &QComboBox::activated, this, [this] { showPreviewZoom(); });
  connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
  connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
  connect(platform::findControl<QPushButton>(*this, names::到指定页按钮), &QPushButton::clicked, this,
          [this] { goToPage(); });
  connect(platform::findControl<QPushButton>(*this, names::设置按钮2), &QPushButton::clicked, this,
          [this] { openSettings(); });
  connect(platform::findControl<QPushButton>(*this, names::打印按钮1), &QPushButton::clicked, this,
          [this] { print(); });
  connect(close_, &QPushButton::clicked, this, [this] { reject(); });
  // With viewTop_ at 0, a bar position of 40 puts the label at y = -40. The other coordinate is
  // left alone, so the bars work independently.
  connect(vertical_, &QScrollBar::valueChanged, this,
          [this](int position) { view_->move(view_->x(), viewTop_ - position); });
  connect(horizontal_, &QScrollBar::valueChanged, this,
          [this](int position) { view_->move(viewLeft_ - position, view_->y()); });
}

void PreviewWindow::setCaption() {
  setWindowTitle(platform::toQString(
      print::previewCaption(pageCount_, page_, [](std::string_view gbk) { return translateText(gbk); })));
}

// Pages outside 1 to pageCount_ are ignored, which lets the previous and next buttons pass page_ -
// 1 and page_ + 1 unchecked.
void PreviewWindow::showPage(int page) {
  if (page < 1 || page > pageCount_) return;
  WaitCursor wait;
  // The run must be ready before drawing; the flag spares preparing it again on each page turn.
  if (runStale_) {
    if (hooks_.prepareRun) hooks_.prepareRun();
    runStale_ = false;
  }
  page_ = page;
  openPreviewPage() = page_;
  busy_->show();
  // Painted at once, since the drawing that follows holds up the normal repaint.
  busy_->repaint();
  print::PrintHooks hooks;
  hooks.pumpEvents = [] { QCoreApplication::processEvents(); };
  hooks.barcodeCheck = barcodeCheckAskedOver(this);
  print::PreviewPages(run_, design_).draw(canvas_, page_, hooks);
  showPreviewZoom();
  previous_->setEnabled(page_ > 1);
  next_->setEnabled(page_ < pageCount_);
  setCaption();
  busy_->hide();
}

void PreviewWindow::goToPage() {
  platform::InputRequest request;
  request.title = translateText(u("请输入欲跳转的页号:"));
  request.mode = platform::InputMode::WholeNumber;
  const std::optional<QString> typed = platform::dialogs().input(request);
  if (!typed) return;
  const int page = platform::leadingInteger(platform::fromQString(*typed));
  if (page < 1 || page > pageCount_) return;
  showPage(page);
}

// Recounts the pages, as new settings can change how many there are, and shows the first. With no
// pages it returns early and the old picture stays. The caller has to prepare the run beforehand.
void PreviewWindow::restartFromFirstPage() {
  const int pages = run_.computePageCount(document_);
  if (pages < 1) return;
  // Drawing pumps events, so a click on the close button could otherwise be handled in the middle
  // of it.
  close_->setEnabled(false);
  pageCount_ = pages;
  page_ = 0;
  // Already prepared by the caller; left set, the flag would make showPage prepare the run a
  // second time.
  runStale_ = false;
  showPage(1);
  close_->setEnabled(true);
}

void PreviewWindow::openSettings() {
  if (document_.documentOpen == 0 || !hooks_.openSettings) return;
  if (hooks_.resetRun) hooks_.resetRun();
  // The run is released before the settings open. If nothing was stored, the current picture stays
  // and the run is prepared on the next page turn.
  const bool stored = hooks_.openSettings(this);
  updatePreviewStatusBar();
  // The reset closed the run's sources: the next page prepares it again.
  runStale_ = true;
  if (stored) {
    if (hooks_.prepareRun) hooks_.prepareRun();
    restartFromFirstPage();
  }
}

// Printing gets a freshly prepared run and releases it afterwards, so the preview has to prepare
// its own again, hence the stale flag.
void PreviewWindow::print() {
  if (hooks_.prepareRun) hooks_.prepareRun();
  runStale_ = false;
  if (hooks_.printPages) hooks_.printPages(this);
  if (hooks_.resetRun) hooks_.resetRun();
  runStale_ = true;
  activateWindow();
}

void PreviewWindow::updatePreviewStatusBar() {
  // The number of bound objects is shown when above 0: 3 gives "共有3处连接！", and 0 gives the text for
  // no connection.
  const std::int32_t bound = data::hasDataBoundObjects(document_);
  const QString parts[5] = {
      translateText(u("打印机: ")) + platform::toQString(hooks_.printerName),
      translateText(u("纸张: ")) + platform::toQString(print::pageSizeText(run_.layout())),
      translateText(u("标签: ")) + platform::toQString(print::labelSizeText(document_.labelPage)),
      bound > 0 ? translateText(u("数据库: ")) + translateText(u("共有")) + QString::number(bound) +
                      translateText(u("处连接！"))
                : translateText(u("数据库: ")) + translateText(u("未连接！")),
      translateText(document_.objectList.empty() ? u(" 空标签，无打印数据！") : u(" 准备就绪！"))};
  for (int i = 0; i < 5; ++i) statusParts_[i]->setText(parts[i]);
}

// Fits the canvas to the frame by the chosen zoom and returns the view to the top left. It reads
// the current sizes of frame and bars, so these must be laid out first.
void PreviewWindow::showPreviewZoom() {
  print::ZoomFrame frame;
  frame.pictureWidth = canvas_.widthPixels();
  frame.pictureHeight = canvas_.heightPixels();
  frame.frameWidth = frame_->width();
  frame.frameHeight = frame_->height();
  frame.verticalBarWidth = vertical_->width();
  frame.verticalBarHeight = vertical_->height();
  frame.horizontalBarWidth = horizontal_->width();
  frame.horizontalBarHeight = horizontal_->height();
  const print::ZoomView zoom =
      print::previewZoomView(static_cast<print::PreviewZoom>(zoom_->currentIndex()), frame);
  setUpdatesEnabled(false);
  viewLeft_ = zoom.left;
  viewTop_ = zoom.top;
  {
    // Without the blockers, setting the bars would run their slots and move the label before its
    // new geometry is in place.
    const QSignalBlocker v(vertical_), h(horizontal_);
    vertical_->setValue(0);
    horizontal_->setValue(0);
    vertical_->setMaximum(zoom.verticalMaximum);
    horizontal_->setMaximum(zoom.horizontalMaximum);
  }
  vertical_->setEnabled(zoom.scrolls);
  horizontal_->setEnabled(zoom.scrolls);
  // At least one pixel each way: a pixmap with a zero side is null and cannot be painted on.
  view_->setGeometry(zoom.left, zoom.top, std::max(1, zoom.width), std::max(1, zoom.height));
  QPixmap shown(std::max(1, zoom.width), std::max(1, zoom.height));
  shown.fill(zoom.scrolls ? Qt::white : QColor(128, 128, 128));
  if (zoom.pictureWidth > 0) {
    QPainter painter(&shown);
    const QRect place(zoom.pictureLeft, zoom.pictureTop, zoom.pictureWidth, zoom.pictureHeight);
    // Made smaller, every pixel of the page counts: a painter would sample
    // one in a few and drop thin outlines and the strokes of small digits.
    if (place.size() == canvas_.image().size()) {
      painter.drawImage(place, canvas_.image());
    } else {
      painter.drawImage(
          place, canvas_.image().scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }
  view_->setPixmap(shown);
  setUpdatesEnabled(true);
  // Takes the focus off the zoom box, where the arrow keys would change the selection.
  view_->setFocus();
}

// Gives the picture as shown, with the zoom and any grey surround, not the canvas at full size.
QImage PreviewWindow::viewPicture() const { return view_->pixmap().toImage(); }

// Places the parts by hand, as no layout manages them. For a width of 1000 and bars 16 wide, the
// background is 990, the frame 990 - 32 - 9 = 949, and the vertical bar starts at 22 + 949 = 971.
void PreviewWindow::layoutPreviewWindow() {
  const int statusHeight = status_->sizeHint().height();
  status_->setGeometry(0, height() - statusHeight, width(), statusHeight);
  background_->resize(std::max(1, width() - 10), std::max(1, height() - background_->y() - 1 - statusHeight));
  const int barWidth = vertical_->sizeHint().width();
  const int barHeight = horizontal_->sizeHint().height();
  frame_->setGeometry(22, 60, std::max(1, background_->width() - 2 * barWidth - 9),
                      std::max(1, background_->height() - 2 * barHeight - 20));
  vertical_->setGeometry(frame_->x() + frame_->width(), frame_->y(), barWidth, frame_->height() + 17);
  horizontal_->setGeometry(frame_->x(), frame_->y() + frame_->height(), frame_->width() + 7, barHeight);
  // Comes last because the zoom is computed from the sizes just set; before the window is shown
  // there is nothing to scale for.
  if (isVisible()) showPreviewZoom();
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  layoutPreviewWindow();
}

}  // namespace qb::app
