#pragma once
// What a print job or a preview page asks of whoever runs it: the stop and
// cancel it polls, the windows it opens and tells, the input asked at print
// time, the barcode check's prompt, the driver's questions, the clock and
// the threads that draw its pages.

#include <functional>
#include <optional>

#include "print/run/driver_resolution.h"
#include "print/run/input_print.h"
#include "render/label_renderer.h"
#include "text/moment.h"

namespace qb::print {

struct PrintHooks {
  // Polled before every slot and every copy (the progress window's stop):
  // what was drawn is printed.
  std::function<bool()> stopRequested;
  // Polled likewise (the print-to-images window's cancel): the open page is
  // dropped, the pages before it end as the output ends them.
  std::function<bool()> cancelRequested;
  // A page starts printing (the progress window's page caption).
  std::function<void(int page)> pageStarted;
  // The progress window of a job without input at print time: opened once
  // the document has started, or earlier while the job waits on the print
  // server or a network printer; closed whichever way the job ends.
  std::function<void()> progressOpened;
  std::function<void()> progressClosed;
  // The input-and-print window; null prints the values the objects hold.
  InputAtPrint* input = nullptr;
  // Asked for linear barcodes whose data fails its check and for codes that
  // cannot print as asked, on every output (the printer, page images, the
  // preview); null prints the data unchecked.
  render::BarcodeCheck barcodeCheck;
  DriverHooks driver;
  std::function<text::Moment()> now;  // null: the platform clock
  // Lets pending window events through once a preview page is cleared.
  std::function<void()> pumpEvents;
  // Threads that draw the pages of a long job besides the job's own; none
  // given: as PageWorkers::threadsForJob says. 0 draws every page on the
  // job's thread.
  std::optional<int> pageWorkers;
};

}  // namespace qb::print
