#include "app/data_sources/source_work.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QThreadPool>
#include <QTimer>
#include <vector>

#include "app/data_sources/held_buttons.h"
#include "app/data_sources/source_window_frame.h"

namespace qb::app {

namespace {

// How often the waiting window looks whether the work is done.
constexpr int kPollMilliseconds = 15;

// Every control a user could start something with, 取消 left out.
std::vector<QWidget*> operableControls(QDialog* window, QWidget* keep) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w == keep) continue;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractItemView*>(w))
      controls.push_back(w);
  }
  return controls;
}

struct JobState {
  std::atomic<bool> done{false};
};

}  // namespace

void SourceWork::abandon() {
  if (busy()) abandoned_ = true;
}

bool SourceWork::runJob(const QString& busyText, std::function<void()> job) {
  if (abandoned_) return false;
  auto state = std::make_shared<JobState>();
  ++depth_;
  {
    const HeldButtons held(operableControls(window_, cancelButton_));
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (status_ && !busyText.isEmpty()) status_->setMessage(busyText);
    // The job holds its own copies of what it reads; nothing of the window.
    QThreadPool::globalInstance()->start([state, job = std::move(job)] {
      job();
      state->done = true;
    });
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(kPollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (state->done || abandoned_) loop.quit();
    });
    poll.start();
    loop.exec();
    QApplication::restoreOverrideCursor();
  }
  --depth_;
  return state->done && !abandoned_;
}

}  // namespace qb::app
