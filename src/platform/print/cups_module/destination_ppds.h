#pragma once
// The PPDs a destination's jobs are printed with. A queue's own; a class
// has none of its own: CUPS hands each of its jobs to whichever of its
// printers is free, which prints it with its own PPD (the server serves a
// class's first printer's PPD as the class's, which says nothing of the
// others). So a class is described by every one of its printers' PPDs,
// fetched over the job's own connection.

#include <cups/cups.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/print/cups_module/job_options.h"
#include "platform/print/cups_module/queue_ppd.h"
#include "platform/print/cups_module/server_connection.h"

namespace qb::platform::gdi {

struct PrinterPpd {
  std::string printer;  // the queue it is the PPD of (UTF-8)
  std::unique_ptr<QueuePpd> ppd;
};

// The destination's PPD, or each of a class's printers' PPDs, with
// `options` marked; none when any of them has none (a raw queue, a printer
// only met on the network) or the server did not send it.
std::vector<PrinterPpd> destinationPpds(const cups_dest_t& dest, const CupsOptions& options,
                                        ServerConnection& server);

}  // namespace qb::platform::gdi
