#include "platform/print/cups_module/job_watch.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

#include "platform/print/print_messages.h"

namespace qb::platform::gdi {
namespace {

using Clock = std::chrono::steady_clock;

// How often the job is asked after: often at first, when most jobs are
// taken or refused, then less.
constexpr std::chrono::milliseconds kFirstAsk{50};
constexpr std::chrono::milliseconds kLongestAsk{250};
// How long the cancelling of a job the user stopped is tried.
constexpr double kStoppedCancelSeconds = 2;

// What an answer says of the job or of its printer: its state, why (the
// state's reasons, none left out), what the printer says, and the pages
// counted.
struct Said {
  int state = 0;
  std::string reasons;
  std::string message;
  int pages = 0;
};

std::string keywords(ipp_t* answer, const char* name) {
  std::string text;
  ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_KEYWORD);
  for (int i = 0; attribute != nullptr && i < ippGetCount(attribute); ++i) {
    const char* keyword = ippGetString(attribute, i, nullptr);
    if (keyword == nullptr || std::string_view(keyword) == "none") continue;
    text += (text.empty() ? "" : ", ") + std::string(keyword);
  }
  return text;
}

std::string textOf(ipp_t* answer, const char* name) {
  const char* text = ippGetString(ippFindAttribute(answer, name, IPP_TAG_TEXT), 0, nullptr);
  return text != nullptr ? text : "";
}

int integerOf(ipp_t* answer, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_INTEGER);
  return attribute != nullptr ? ippGetInteger(attribute, 0) : 0;
}

// Asks the server; false when it did not answer (the connection's wait
// says how) or does not know what was asked.
bool ask(ServerConnection& server, ipp_op_t operation, const char* queue, int id, Said& said) {
  ipp_t* request = ippNewRequest(operation);
  const std::string uri = queueUri(queue);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  if (id != 0) ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ipp_t* answer = cupsDoRequest(server.http(), request, "/");
  const bool answered = answer != nullptr && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  if (answered && id != 0) {
    said = {ippGetInteger(ippFindAttribute(answer, "job-state", IPP_TAG_ENUM), 0),
            keywords(answer, "job-state-reasons"), textOf(answer, "job-printer-state-message"),
            std::max(integerOf(answer, "job-impressions-completed"),
                     integerOf(answer, "job-media-sheets-completed"))};
  } else if (answered) {
    said = {ippGetInteger(ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM), 0),
            keywords(answer, "printer-state-reasons"), textOf(answer, "printer-state-message"), 0};
  }
  ippDelete(answer);
  return answered;
}

// What became of the job, as far as its following goes: printing is a job
// its printer is taking but has counted no page of yet.
// Nothing taken is a job CUPS completed with no page counted, on a queue
// whose pages are counted: its printer refused the document.
enum class Verdict { Waiting, Printing, Taken, GivenUp, QueueStopped, NothingTaken, Held };

Verdict verdictOf(const Said& printer, const Said& job, bool pagesCounted) {
  switch (job.state) {
    case IPP_JSTATE_COMPLETED:
      return job.pages > 0 || !pagesCounted ? Verdict::Taken : Verdict::NothingTaken;
    case IPP_JSTATE_HELD:
      return Verdict::Held;
    case IPP_JSTATE_PROCESSING:
      if (job.pages > 0) return Verdict::Taken;
      return printer.state == IPP_PSTATE_STOPPED ? Verdict::QueueStopped : Verdict::Printing;
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
      return Verdict::GivenUp;
    default:
      break;
  }
  // Pending: the printer (asked before the job) busy then is busy with
  // another job.
  if (printer.state == IPP_PSTATE_PROCESSING) return Verdict::Taken;
  return printer.state == IPP_PSTATE_STOPPED ? Verdict::QueueStopped : Verdict::Waiting;
}

// Whether the printer of a job says why it is not getting on: a message
// or a reason of its own (a device it cannot reach, one it waits for).
bool saysWhy(const Said& printer, const Said& job) {
  return !job.message.empty() || !printer.message.empty() || !printer.reasons.empty();
}

std::string why(const std::string& what, const Said& said) {
  std::string text = what;
  if (!said.reasons.empty()) text = print_text::fillIn(print_text::kWithReasons, {text, said.reasons});
  if (!said.message.empty()) text = print_text::fillIn(print_text::kWithMessage, {text, said.message});
  return text;
}

std::string givenUpText(const Said& job) {
  switch (job.state) {
    case IPP_JSTATE_STOPPED:
      return why(print_text::kCupsStoppedJob, job);
    case IPP_JSTATE_CANCELED:
      return why(print_text::kCupsCancelledJob, job);
    default:
      return why(print_text::kCupsAbortedJob, job);
  }
}

// Why a job that did not start within the deadline did not: the job's own
// message, else the printer's.
std::string notStartedText(double seconds, const Said& printer, const Said& job) {
  return why(print_text::fillIn(print_text::kJobNotStarted, {std::to_string(static_cast<int>(seconds))}),
             job.message.empty() ? Said{0, job.reasons, printer.message, 0} : job);
}

// CUPS's and the printer's own words of a job, quoted: its reasons and
// its printer's message; empty when it says neither.
std::string quotedWords(const Said& said) {
  if (said.reasons.empty() && said.message.empty()) return "";
  std::string text = "（" + said.reasons;
  if (!said.message.empty()) text += (said.reasons.empty() ? "“" : "：“") + said.message + "”";
  return text + "）";
}

std::string jobName(const char* queue, int id) { return std::string(queue) + "-" + std::to_string(id); }

// A job the queue holds: why, and that it prints once released.
std::string heldText(const char* queue, int id, const Said& job) {
  return print_text::fillIn(print_text::kJobHeld, {jobName(queue, id), queue, quotedWords(job)});
}

std::string nothingTakenText(const char* queue, const Said& job) {
  return print_text::fillIn(print_text::kNothingTaken, {queue, quotedWords(job)});
}

// A job given up, or not taken in time; empty while it is followed on.
std::string notTakenText(Verdict verdict, const Said& printer, const Said& job, double seconds, bool late) {
  switch (verdict) {
    case Verdict::GivenUp:
      return givenUpText(job);
    case Verdict::QueueStopped:
      return why(print_text::kPrinterStopped, printer);
    case Verdict::Waiting:
      return late ? notStartedText(seconds, printer, job) : "";
    case Verdict::Printing:
      // A printer that still says why at the deadline, and has counted no
      // page, has not taken the job.
      return late && saysWhy(printer, job) ? notStartedText(seconds, printer, job) : "";
    case Verdict::Taken:
    case Verdict::NothingTaken:
    case Verdict::Held:
      break;
  }
  return "";
}

Clock::duration durationOf(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

bool cancelForCertain(const ServerConnection& followed, const char* queue, int id) {
  // A user who stopped the job waits no deadline more for its cancelling.
  const bool stopped = followed.wait().end == CupsWaitEnd::Stopped || !followed.userWaits();
  const double seconds = stopped ? std::min(followed.seconds(), kStoppedCancelSeconds) : followed.seconds();
  const Clock::time_point deadline = Clock::now() + durationOf(seconds);
  std::chrono::milliseconds pause = kFirstAsk;
  for (;;) {
    const std::chrono::duration<double> left = deadline - Clock::now();
    CupsWait wait;
    wait.seconds = std::max(left.count(), kFirstAsk.count() / 1000.0);
    ServerConnection server(wait);
    Said job;
    if (server.http() != nullptr) {
      cupsCancelJob2(server.http(), queue, id, 0);
      // Asked again whatever the cancel answered: a job that ended
      // meanwhile with nothing printed cannot be cancelled, and needs not be.
      if (ask(server, IPP_OP_GET_JOB_ATTRIBUTES, queue, id, job) &&
          (job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED ||
           (job.state == IPP_JSTATE_COMPLETED && job.pages == 0)))
        return true;
    }
    if (Clock::now() + pause >= deadline) return false;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestAsk);
  }
}

CupsJobEnd cancelledEnd(bool confirmed, int id, std::string& error) {
  const std::string end = confirmed
                              ? std::string(print_text::kJobCancelledForCertain)
                              : print_text::fillIn(print_text::kCancelNotConfirmed, {std::to_string(id)});
  error = error.empty() ? end : print_text::fillIn(print_text::kAlso, {error, end});
  return confirmed ? CupsJobEnd::NotPrinted : CupsJobEnd::MayPrint;
}

CupsJobEnd followJob(ServerConnection& server, const char* queue, int id, bool pagesCounted,
                     std::string& error) {
  const Clock::duration deadline = durationOf(server.seconds());
  const Clock::time_point start = Clock::now();
  std::chrono::milliseconds pause = kFirstAsk;
  Said printer, job;
  // A user who stopped before the job was handed over had what was drawn
  // printed; one who stops while it is followed does not want it.
  const bool stoppedBefore = !server.userWaits();
  for (;;) {
    if (!ask(server, IPP_OP_GET_PRINTER_ATTRIBUTES, queue, 0, printer) ||
        !ask(server, IPP_OP_GET_JOB_ATTRIBUTES, queue, id, job)) {
      // The server's failure is the reason (the wait says it); what became
      // of the job follows it.
      error.clear();
      server.serverFailed();
      // What a user who stopped had drawn is theirs to print: not cancelled.
      if (stoppedBefore) return cancelledEnd(false, id, error);
      return cancelledEnd(cancelForCertain(server, queue, id), id, error);
    }
    const Verdict verdict = verdictOf(printer, job, pagesCounted);
    if (verdict == Verdict::Taken) return CupsJobEnd::Printed;
    if (verdict == Verdict::Held) {
      error = heldText(queue, id, job);
      return CupsJobEnd::Held;
    }
    if (verdict == Verdict::NothingTaken) {
      error = nothingTakenText(queue, job);
      return CupsJobEnd::NotPrinted;
    }
    // A job is followed for one deadline from its handing over, whatever
    // it shows meanwhile: one its printer is then at work on, saying
    // nothing against it, is the printer's: left to print, not given up.
    const bool late = Clock::now() - start >= deadline;
    if (verdict == Verdict::Printing && late && !saysWhy(printer, job)) return CupsJobEnd::Printed;
    const std::string notTaken = notTakenText(verdict, printer, job, server.seconds(), late);
    if (!notTaken.empty()) {
      error = print_text::fillIn(print_text::kJobNotPrinted, {queue, notTaken});
      // A stopped job, or one waiting on a stopped queue, would print once
      // the queue goes on.
      if (job.state == IPP_JSTATE_CANCELED || job.state == IPP_JSTATE_ABORTED) return CupsJobEnd::NotPrinted;
      return cancelledEnd(cancelForCertain(server, queue, id), id, error);
    }
    if (!server.userWaits()) {
      if (stoppedBefore) return CupsJobEnd::Printed;
      error = print_text::fillIn(print_text::kStoppedBeforeTaken, {jobName(queue, id)});
      return cancelledEnd(cancelForCertain(server, queue, id), id, error);
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestAsk);
  }
}

}  // namespace qb::platform::gdi
