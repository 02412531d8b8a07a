// The printers module's job submission: a whole file handed to a queue, with
// its paper and copies, as Qt's own CUPS jobs tell them.
#include <cups/cups.h>

#include "platform/print/cups_module.h"

extern "C" bool qb_cups_submit(const qb::platform::gdi::CupsSubmission& job, std::string& error) {
  cups_option_t* list = nullptr;
  int count = 0;
  if (!job.media.empty()) count = cupsAddOption("media", job.media.c_str(), count, &list);
  if (job.copies > 1) {
    count = cupsAddOption("copies", std::to_string(job.copies).c_str(), count, &list);
    count = cupsAddOption("Collate", "True", count, &list);
  }
  count = cupsAddOption("sides", "one-sided", count, &list);
  const int id = cupsPrintFile(job.queue.c_str(), job.file.c_str(), job.title.c_str(), count, list);
  cupsFreeOptions(count, list);
  if (id == 0) error = cupsLastErrorString();
  return id != 0;
}
