#include "app/batch/batch_work.h"

#include <QApplication>
#include <QProgressDialog>

#include "app/language/translation.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace {

// How often the window is let paint while the work runs.
constexpr qint64 kPumpEveryMs = 50;
constexpr int kProgressSteps = 1000;

}  // namespace

BatchWork::BatchWork(bool& busy, QWidget* window, const char* caption,
                     std::chrono::milliseconds progressAfter)
    : busy_(busy),
      window_(window),
      caption_(translateText(QString::fromUtf8(caption))),
      progressAfter_(progressAfter) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  clock_.start();
}

BatchWork::~BatchWork() {
  delete dialog_.data();
  QApplication::restoreOverrideCursor();
}

data::BatchProgress BatchWork::progress() {
  return [this](std::int64_t done, std::int64_t total) { return report(done, total); };
}

bool BatchWork::report(std::int64_t done, std::int64_t total) {
  const qint64 now = clock_.elapsed();
  // The window shows at the first report after its time, and paints at once.
  const bool showNow = !dialog_ && now >= progressAfter_.count();
  if (!showNow && now - lastPump_ < kPumpEveryMs) return !cancelled_;
  lastPump_ = now;
  if (showNow) showProgressWindow();
  if (dialog_ && total > 0) dialog_->setValue(int(done * kProgressSteps / total));
  QApplication::processEvents();
  return !cancelled_;
}

void BatchWork::showProgressWindow() {
  dialog_ =
      new QProgressDialog(caption_, translateText(QString::fromUtf8("取消")), 0, kProgressSteps, window_);
  platform::nameWindow(*dialog_, platform::window::kBatchProgressWindow);
  dialog_->setWindowTitle(caption_);
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(0);
  dialog_->setAutoReset(false);
  dialog_->setAutoClose(false);
  // Wide enough for its caption in the title bar as well.
  dialog_->setMinimumWidth(360);
  QObject::connect(dialog_, &QProgressDialog::canceled, [this] { cancelled_ = true; });
  dialog_->show();
}

}  // namespace qb::app
