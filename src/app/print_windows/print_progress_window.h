#pragma once
// The printing-progress window ("正在进行打印,请稍后......"): the page and
// copy count of the running job and the stop button. The user cannot close
// it; while it is open the main window's transparent label covers the
// design so that it cannot be edited. Its logic is PrintProgress's.

#include <QDialog>
#include <memory>

#include "print/windows/print_progress.h"

class QLabel;

namespace qb::app {

class FrameWindow;

class PrintProgressWindow : public QDialog {
 public:
  // Over the main window `frame`, whose design it covers while it is open.
  explicit PrintProgressWindow(print::PrintProgress& progress, FrameWindow* frame = nullptr);
  ~PrintProgressWindow() override;

  void showCounts(const QString& page, const QString& copies);
  // Lets the job close the window.
  void closeByJob();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void coverDesign(bool cover);

  FrameWindow* frame_ = nullptr;
  QLabel* page_ = nullptr;
  QLabel* copies_ = nullptr;
  bool closing_ = false;
};

// The window as the job's progress host: made when a job opens it, gone
// when the job closes it.
class PrintProgressWindows : public print::PrintProgressHost {
 public:
  explicit PrintProgressWindows(FrameWindow* frame) : frame_(frame) {}
  ~PrintProgressWindows() override;
  print::PrintProgress& progress() { return progress_; }
  PrintProgressWindow* window() const { return window_.get(); }

  void showWindow() override;
  void showCounts(const std::string& page, const std::string& copies) override;
  void closeWindow() override;
  void processEvents() override;

 private:
  FrameWindow* frame_;
  print::PrintProgress progress_{*this};
  std::unique_ptr<PrintProgressWindow> window_;
};

}  // namespace qb::app
