#include "print/windows/print_progress.h"

namespace qb::print {

void PrintProgress::open() {
  // Open already (a wait on the print server or a network printer opened
  // it before the document started): a stop pressed meanwhile still counts.
  if (open_) return;
  stopRequested_ = false;
  open_ = true;
  host_.showCounts("1", std::to_string(copies_));
  host_.showWindow();
  host_.processEvents();
}

void PrintProgress::showPage(int page) {
  if (!open_) return;
  host_.showCounts(std::to_string(page), std::to_string(copies_));
}

void PrintProgress::close() {
  if (!open_) return;
  open_ = false;
  host_.closeWindow();
}

bool PrintProgress::stopRequested() {
  if (open_) host_.processEvents();
  if (!stopRequested_) return false;
  // The request is taken by the job that sees it.
  stopRequested_ = false;
  return true;
}

void PrintProgress::attach(PrintHooks& hooks) {
  hooks.progressOpened = [this] { open(); };
  hooks.progressClosed = [this] { close(); };
  hooks.pageStarted = [this](int page) { showPage(page); };
  hooks.stopRequested = [this] { return stopRequested(); };
}

}  // namespace qb::print
