#include "platform/print/cups_module/job_watch.h"

#include <algorithm>
#include <chrono>
#include <set>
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
enum class Verdict { Waiting, Printing, Taken, GivenUp, QueueStopped };

Verdict verdictOf(const Said& printer, const Said& job) {
  switch (job.state) {
    case IPP_JSTATE_COMPLETED:
    case IPP_JSTATE_HELD:
      return Verdict::Taken;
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

// What a printing job has shown of itself so far: each state, reason and
// message the job and its printer said, once. Something not said before
// is progress; a backend that says the same things over and over while it
// retries a printer it cannot reach makes none.
class Progress {
 public:
  // Whether `printer` and `job` say anything not said before.
  bool news(const Said& printer, const Said& job) {
    const std::string said = std::to_string(job.state) + '\n' + job.reasons + '\n' + job.message + '\n' +
                             std::to_string(job.pages) + '\n' + printer.reasons + '\n' + printer.message;
    return seen_.insert(said).second;
  }

 private:
  std::set<std::string> seen_;
};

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

// A job given up, or not taken in time; empty while it is followed on.
// `quiet` is how long a printing job has shown nothing new.
std::string notTakenText(Verdict verdict, const Said& printer, const Said& job, double seconds, bool late,
                         bool quiet) {
  switch (verdict) {
    case Verdict::GivenUp:
      return givenUpText(job);
    case Verdict::QueueStopped:
      return why(print_text::kPrinterStopped, printer);
    case Verdict::Waiting:
      return late ? notStartedText(seconds, printer, job) : "";
    case Verdict::Printing:
      // A printer that has said the same why for the whole deadline, and
      // counted no page, has not taken the job.
      return quiet && saysWhy(printer, job) ? notStartedText(seconds, printer, job) : "";
    case Verdict::Taken:
      break;
  }
  return "";
}

}  // namespace

bool followJob(ServerConnection& server, const char* queue, int id, std::string& error) {
  const auto deadline =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(server.seconds()));
  const Clock::time_point start = Clock::now();
  Clock::time_point lastNews = start;
  std::chrono::milliseconds pause = kFirstAsk;
  Said printer, job;
  Progress progress;
  for (;;) {
    if (!ask(server, IPP_OP_GET_PRINTER_ATTRIBUTES, queue, 0, printer) ||
        !ask(server, IPP_OP_GET_JOB_ATTRIBUTES, queue, id, job)) {
      error = cupsLastErrorString();
      server.serverFailed();
      return false;
    }
    const Verdict verdict = verdictOf(printer, job);
    if (verdict == Verdict::Taken) return true;
    const Clock::time_point now = Clock::now();
    if (progress.news(printer, job)) lastNews = now;
    const bool quiet = now - lastNews >= deadline;
    // A job its printer is quietly at work on, with nothing new to show
    // for the deadline, is the printer's: it is left to print, not given up.
    if (verdict == Verdict::Printing && quiet && !saysWhy(printer, job)) return true;
    const std::string notTaken =
        notTakenText(verdict, printer, job, server.seconds(), now - start >= deadline, quiet);
    if (!notTaken.empty()) {
      // A stopped job, or one waiting on a stopped queue, would print once
      // the queue goes on.
      if (job.state != IPP_JSTATE_CANCELED && job.state != IPP_JSTATE_ABORTED)
        cupsCancelJob2(server.http(), queue, id, 0);
      error = print_text::fillIn(print_text::kJobNotPrinted, {queue, notTaken});
      return false;
    }
    // The user's stop ends the following, not the job.
    if (!server.userWaits()) return true;
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, kLongestAsk);
  }
}

}  // namespace qb::platform::gdi
