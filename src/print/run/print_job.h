#pragma once
// A print job: prints a prepared run (print_run.h) to its output (a
// printer, page images). It walks the label slots of every page in fill
// order, reads each label's data row once, settles every copy and each
// page's number, header and cut lines into the page's plan, and has the
// plans drawn for its output on the job's thread or on page workers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/run/source_cache.h"
#include "document/label_document.h"
#include "print/layout/page_layout.h"
#include "print/layout/page_plan.h"
#include "print/output/page_output.h"
#include "print/run/print_hooks.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::print {

enum class JobEnd {
  NotStarted,      // nothing to print, or the printer did not start
  Finished,        // every slot passed; the serials were advanced
  Stopped,         // the stop button: what was drawn is printed
  Cancelled,       // a printer resolution declined, the printer failed, the
                   // input-and-print window or the barcode-check prompt ended
                   // it, or the job was cancelled
  DataStopped,     // a data source failed (a stop marker): nothing is printed
  ContentRefused,  // an object's content passed the run's bound: nothing is printed
  Failed,          // the printer or its file failed (a full disk): nothing is printed
};

struct JobReport {
  JobEnd end = JobEnd::NotStarted;
  int labelsDrawn = 0;      // copies drawn on printed pages
  int pagesStarted = 0;     // printer pages begun
  int cycles = 0;           // printer documents of the input-and-print loop that ran
  bool inputEnded = false;  // the input-and-print window was ended without printing
  // A job that failed is still at the printer's queue (held, or not surely
  // cancelled): it may yet print, and `error` says so.
  bool mayStillPrint = false;
  // What the user must be told (GBK): why the printer failed, or the
  // messages the data sources gave during the job (also when it finished).
  std::string error;
  // A label of the pixel driver not printed on a printer of another
  // resolution: the two resolutions and the printer (GBK); 0 otherwise.
  int declinedDesignDpi = 0;
  int declinedPrinterDpi = 0;
  std::string declinedPrinter;
  // A page the printer has no paper for, not printed: why (UTF-8).
  std::string declinedPaper;
  // A code that holds its data's own bytes printed a character outside GBK
  // (gbk_only_codes.h): what the user is told of it, once a job (GBK).
  std::string notice;
};

class PrintJob {
 public:
  // A job of `run` for the design's document on `output`, asking `hooks`.
  PrintJob(PrintRun& run, render::DesignContext& design, PageOutput& output, PrintHooks hooks = {});

  // Prints the run. With `filterPages` only the listed pages print. With
  // objects that take input at print time every document is preceded by the
  // input-and-print window, and the job runs again (a new document, every
  // page, the slots going on where the last one stopped) while that window
  // asks to keep showing. The design's document is printed in its driver,
  // which a printer of another resolution may change for the run.
  JobReport print(std::vector<int> pageList, bool filterPages);

 private:
  struct Cycle;
  JobReport printCycle(std::vector<int> pageList, bool filterPages);
  bool startCycle(JobReport& report);
  bool startDocument(JobReport& report);
  bool checkPaper(JobReport& report);
  bool checkResolution(JobReport& report);
  JobEnd runSlots(Cycle& cycle, std::vector<int>& pageList, bool filterPages);
  bool beginSlot(Cycle& cycle, std::vector<int>& pageList, bool filterPages, bool runStart);
  // Begins the plan of the printed page the job passes.
  bool openPlan(Cycle& cycle);
  // Ends the printed page: its marks settled, its plan drawn; false when
  // the output failed.
  bool finishPage(Cycle& cycle, bool withCutLines);
  // The threads that draw this job's pages besides its own (none: the
  // job's own thread draws them).
  int pageWorkers() const;
  // Gives the open page's plan, as it stands, to be drawn.
  bool submitPlan(Cycle& cycle);
  JobEnd dataStopped(Cycle& cycle, const data::SourceCache& cache, JobEnd end = JobEnd::DataStopped);
  JobEnd stoppedByUser(Cycle& cycle);
  JobEnd cancelledByUser(Cycle& cycle);
  JobEnd failed(Cycle& cycle);
  // The open page dropped, and the pages before it finished when the
  // output keeps them, before the document is cancelled.
  void dropOpenPage(Cycle& cycle);

  PrintRun& run_;
  render::DesignContext& design_;
  PageOutput& output_;
  const PrintHooks hooks_;
  // Where the next label goes on its page, and every copy placed (skipped
  // slots included): a later cycle of the input-and-print loop goes on
  // from there.
  int row_ = 0;
  int col_ = 0;
  std::int64_t slotsUsed_ = 0;
  // The page's paper was accepted (no question, or the user's Yes).
  bool paperAccepted_ = false;
};

}  // namespace qb::print
