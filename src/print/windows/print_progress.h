#pragma once
// The printing-progress window's logic: the page and copy captions, the stop
// button's request that the job polls before every slot and copy, and the
// window's place in the job's hooks.

#include <string>

#include "print/run/print_hooks.h"

namespace qb::print {

class PrintProgressHost {
 public:
  virtual ~PrintProgressHost() = default;
  virtual void showWindow() = 0;
  virtual void showCounts(const std::string& page, const std::string& copies) = 0;
  virtual void closeWindow() = 0;
  // Lets the stop button's click through while the job runs.
  virtual void processEvents() = 0;
};

class PrintProgress {
 public:
  explicit PrintProgress(PrintProgressHost& host) : host_(host) {}

  // Opens the window for a new job; an earlier stop request is forgotten.
  // Opening it while it is open changes nothing.
  void open();
  void showPage(int page);
  void close();
  // The stop button.
  void requestStop() { stopRequested_ = true; }
  // Passes the window's events, then answers whether stop was pressed.
  bool stopRequested();
  bool isOpen() const { return open_; }
  // The printer's copy count shown beside the page.
  void setCopies(int copies) { copies_ = copies; }

  // Routes the job's progress, page and stop hooks here.
  void attach(PrintHooks& hooks);

 private:
  PrintProgressHost& host_;
  bool open_ = false;
  bool stopRequested_ = false;
  int copies_ = 1;
};

}  // namespace qb::print
