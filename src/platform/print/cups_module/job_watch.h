#pragma once
// A job once the server has it whole: CUPS accepts a job before its filters
// or its printer have seen it, and a printer that refuses it (a paper it
// cannot print, options it does not take) makes CUPS cancel or abort it
// afterwards. The job's state is followed, over the job's own connection,
// until its printer has taken it or CUPS has given it up, so that a job that
// never printed is not reported as printed.
//
// Taken means: completed; or printing, with a page of it counted by the
// queue's filters or its printer (a printer that refuses a job refuses it
// before its first page); or waiting behind other jobs of a busy printer
// (its verdict may be hours away, and another job's wait is no fault of
// this one); or held on purpose. Given up means: stopped, cancelled or
// aborted, or waiting on a stopped queue. Not started means: still pending
// on an idle printer after the server's deadline, or printing with no page
// while its printer has said the same why (a device it cannot reach) for
// the whole deadline. A job not taken is cancelled, so that what was
// reported as not printed does not print later.
//
// A job being printed whose printer counts no page until it has finished
// (a slow filter, a printer that takes the whole job first) is followed
// for as long as it shows something new: no deadline gives up a job that
// is printing. One that has shown nothing new for the deadline and says
// nothing against it is the printer's to finish: taken, and left to print.

#include <cups/cups.h>

#include <string>

#include "platform/print/cups_module/server_connection.h"

namespace qb::platform::gdi {

// Follows job `id` of `queue` (as the server names it) until its printer
// has taken it: true; false with `error` (UTF-8) saying why when it was not
// taken or the server stopped answering (the connection's wait then says
// how). The user's stop (the wait's keepWaiting) ends the following: the
// job, handed over whole, is left to the queue.
bool followJob(ServerConnection& server, const char* queue, int id, std::string& error);

}  // namespace qb::platform::gdi
