#include "app/print_windows/print_progress_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/language/translation.h"
#include "app/print_windows/print_progress_window_names.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

namespace names = print_progress_window;

PrintProgressWindow::PrintProgressWindow(print::PrintProgress& progress, FrameWindow* frame)
    : QDialog(parentWidgetOf(frame)), frame_(frame) {
  setWindowTitle(QStringLiteral("正在进行打印,请稍后......"));
  // The job does not wait in the window, but while it runs only the window
  // takes input: nothing can change the design under the job.
  setWindowModality(Qt::ApplicationModal);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  auto* stop = named(new QPushButton(QStringLiteral("终止打印(&P)"), this), names::终止打印按钮);
  page_ = named(new QLabel(QStringLiteral("1"), this), names::页号标签);
  copies_ = named(new QLabel(QStringLiteral("1"), this), names::份数标签);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("当前页号："), this), 0, 0);
  grid->addWidget(page_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("已打印份数："), this), 1, 0);
  grid->addWidget(copies_, 1, 1);
  grid->addWidget(stop, 0, 2, 2, 1);
  grid->setColumnStretch(1, 1);
  setFixedWidth(320);
  connect(stop, &QPushButton::clicked, this, [&progress] { progress.requestStop(); });
  coverDesign(true);
}

PrintProgressWindow::~PrintProgressWindow() { coverDesign(false); }

void PrintProgressWindow::coverDesign(bool cover) {
  if (frame_) frame_->coverDesign(cover);
}

void PrintProgressWindow::showCounts(const QString& page, const QString& copies) {
  page_->setText(page);
  copies_->setText(copies);
}

void PrintProgressWindow::closeByJob() {
  closing_ = true;
  close();
}

void PrintProgressWindow::closeEvent(QCloseEvent* event) {
  if (closing_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

PrintProgressWindows::~PrintProgressWindows() { progress_.close(); }

void PrintProgressWindows::showWindow() {
  window_ = std::make_unique<PrintProgressWindow>(progress_, frame_);
  translateWindow(window_.get());
  window_->show();
}

void PrintProgressWindows::showCounts(const std::string& page, const std::string& copies) {
  if (window_) window_->showCounts(QString::fromStdString(page), QString::fromStdString(copies));
}

void PrintProgressWindows::closeWindow() {
  if (!window_) return;
  window_->closeByJob();
  window_.reset();
}

void PrintProgressWindows::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace qb::app
