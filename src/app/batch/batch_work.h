#pragma once
// One piece of the batch window's work (a generation, a file read or
// written, an import, an export) while it runs: the window's busy flag is
// set, so that its buttons and its close box do nothing; the wait cursor
// shows; and work that lasts more than a moment shows a progress window
// whose 取消 stops it. The window keeps painting meanwhile.

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>

#include "data/batch/batch_progress.h"

class QProgressDialog;
class QWidget;

namespace qb::app {

// The busy flag raised for one scope and put back as it was found.
class BatchBusy {
 public:
  explicit BatchBusy(bool& busy) : busy_(busy), was_(busy) { busy_ = true; }
  ~BatchBusy() { busy_ = was_; }
  BatchBusy(const BatchBusy&) = delete;
  BatchBusy& operator=(const BatchBusy&) = delete;

 private:
  bool& busy_;
  bool was_;
};

// Work that ends sooner than this shows no progress window.
inline constexpr std::chrono::milliseconds kBatchProgressAfter{400};

class BatchWork {
 public:
  // `caption` is shown in the progress window (UTF-8, translated here),
  // from the first report after `progressAfter`.
  BatchWork(bool& busy, QWidget* window, const char* caption, std::chrono::milliseconds progressAfter);
  ~BatchWork();
  BatchWork(const BatchWork&) = delete;
  BatchWork& operator=(const BatchWork&) = delete;

  // The callback the work reports to; it answers false once 取消 was pressed.
  data::BatchProgress progress();
  bool cancelled() const { return cancelled_; }

 private:
  bool report(std::int64_t done, std::int64_t total);
  void showProgressWindow();

  BatchBusy busy_;
  QWidget* window_;
  QString caption_;
  std::chrono::milliseconds progressAfter_;
  QElapsedTimer clock_;
  qint64 lastPump_ = 0;
  QPointer<QProgressDialog> dialog_;
  bool cancelled_ = false;
};

}  // namespace qb::app
