#pragma once
// Database work of a data-source window run on a worker thread while the
// window goes on answering: meanwhile every control of the window but 取消
// is disabled, the wait cursor shows and the status bar says what runs. A
// server that does not answer therefore never freezes the designer: 取消
// leaves the work behind (it ends by the engine's own deadline, on its
// thread, and its result is dropped) and closes the window. The work gets
// no widget: it reads through a backend it holds itself and answers plain
// values that the window then shows.

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace qb::app {

class SourceStatusBar;

class SourceWork {
 public:
  explicit SourceWork(QDialog* window) : window_(window) {}
  // The window's 取消, left enabled, and its status bar.
  void setControls(QWidget* cancelButton, SourceStatusBar* status) {
    cancelButton_ = cancelButton;
    status_ = status;
  }

  // Runs `job` off the window's thread and answers its result; nothing when
  // the window was cancelled meanwhile (then the caller returns at once).
  template <typename R>
  std::optional<R> run(const QString& busyText, std::function<R()> job) {
    auto result = std::make_shared<std::optional<R>>();
    const bool finished = runJob(busyText, [result, job = std::move(job)] { *result = job(); });
    if (!finished) return std::nullopt;
    return std::move(*result);
  }

  bool busy() const { return depth_ > 0; }
  // 取消 while busy: the waiting stops and the work is left behind.
  void abandon();
  // Whether work was left behind: the connection it uses is not closed here.
  bool abandoned() const { return abandoned_; }

 private:
  bool runJob(const QString& busyText, std::function<void()> job);

  QDialog* window_;
  QWidget* cancelButton_ = nullptr;
  SourceStatusBar* status_ = nullptr;
  int depth_ = 0;
  bool abandoned_ = false;
};

}  // namespace qb::app
