#pragma once
// A job once the server has it whole: CUPS accepts a job before its filters
// or its printer have seen it, and a printer that refuses it (a paper it
// cannot print, options it does not take) makes CUPS cancel or abort it
// afterwards. The job's state is followed, over the job's own connection,
// until its printer has taken it or CUPS has given it up, so that a job that
// never printed is not reported as printed.
//
// Taken means: completed with a page counted (a queue whose pages nothing
// counts: completed); or printing, with a page of it counted by the queue's
// filters or its printer (a printer that refuses a job refuses it before
// its first page); or waiting behind other jobs of a busy printer (its
// verdict may be hours away, and another job's wait is no fault of this
// one). Given up means: stopped, cancelled or aborted, waiting on a stopped
// queue, or completed with no page counted (CUPS completes a job whose
// printer refused its document). Not started means: still pending on an
// idle printer after the server's deadline, or printing with no page while
// its printer still says why (a device it cannot reach) at the deadline.
// A job not taken is cancelled, and its cancelling confirmed, so that what
// was reported as not printed does not print later; one whose cancelling
// the server does not confirm is said to be one that may still print. A
// held job (the queue's hold, a hold until a later time, one waiting for
// its user's password) is neither: it is said as held, and left to its
// release.
//
// A job being printed whose printer counts no page until it has finished
// (a slow filter, a printer that takes the whole job first) is followed
// for the deadline counted from its handing over, whatever new it shows
// meanwhile: one that then says nothing against it is the printer's to
// finish: taken, and left to print; one that still says why it is not
// getting on has not started.

#include <cups/cups.h>

#include <string>

#include "platform/print/cups_module/server_connection.h"

namespace qb::platform::gdi {

// Follows job `id` of `queue` (as the server names it) until its printer
// has taken it: Printed; otherwise `error` (UTF-8) says why and what became
// of the job (the connection's wait says how the server failed, when it
// did). `pagesCounted`: whether CUPS counts the pages of the queue's
// printer. A user who stops (the wait's keepWaiting) while the job is
// followed has it cancelled; one who stopped before it was handed over
// (what was drawn is printed) leaves it to the queue.
CupsJobEnd followJob(ServerConnection& server, const char* queue, int id, bool pagesCounted,
                     std::string& error);

// Cancels job `id` of `queue` and asks the server until it says the job is
// cancelled or ended, over connections of its own (a server that failed
// the job's wait is tried again), for at most the deadline of the job's
// connection `followed` (a few seconds once its user stopped it): whether
// it said so (a job it says ended with no page counted needs no cancel).
bool cancelForCertain(const ServerConnection& followed, const char* queue, int id);

// What a job not taken has become, said after why (UTF-8): cancelled, or
// not surely so.
CupsJobEnd cancelledEnd(bool confirmed, int id, std::string& error);

}  // namespace qb::platform::gdi
