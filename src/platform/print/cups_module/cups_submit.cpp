// The printers module's job submission: a whole file handed to a queue with
// the job's options.
#include <cups/cups.h>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/job_options.h"

extern "C" bool qb_cups_submit(const qb::platform::gdi::CupsSubmission& job, std::string& error) {
  qb::platform::gdi::CupsOptions options;
  addJobOptions(job, options);
  const int id =
      cupsPrintFile(job.queue.c_str(), job.file.c_str(), job.title.c_str(), options.count(), options.list());
  if (id == 0) error = cupsLastErrorString();
  return id != 0;
}
