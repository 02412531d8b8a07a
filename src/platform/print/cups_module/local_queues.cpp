#include "platform/print/cups_module/local_queues.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

#include "platform/print/cups_module/printer_wake.h"
#include "platform/print/cups_module/server_connection.h"
#include "platform/print/print_messages.h"

namespace qb::platform::gdi {
namespace {

using Clock = std::chrono::steady_clock;

// How often the job's thread looks at the clock and the user's stop while
// libcups makes the queue, and how often the maker's own reads do.
constexpr std::chrono::milliseconds kPollSpell{250};

const char* optionOf(const cups_dest_t& dest, const char* name) {
  return cupsGetOption(name, dest.num_options, dest.options);
}

std::string printerText(const cups_dest_t& dest) {
  return print_text::fillIn(print_text::kNetworkPrinter, {dest.name});
}

// One making of a queue, shared by the thread that makes it and the job's
// thread that waits for it: whichever ends last frees it.
struct QueueMaking {
  cups_dest_t* dest = nullptr;  // the maker's own copy of the destination
  std::atomic<bool> abandoned = false;
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  std::string uri;  // the queue's address once it is made
  std::string why;  // libcups's words when it is not

  ~QueueMaking() {
    if (dest != nullptr) cupsFreeDests(1, dest);
  }
};

// The maker's connection gives up its reads once the job no longer waits
// for it; the wait libcups keeps over a connection of its own (until CUPS
// has the queue's PPD) ends when CUPS ends it.
int makerKeepsWaiting(http_t* /*http*/, void* making) {
  return static_cast<QueueMaking*>(making)->abandoned ? 0 : 1;
}

// What lp's job does before it is created: the destination's information
// from the server it was listed by (this thread's default server, as the
// environment and client.conf name it), which makes its queue.
void makeOnThisThread(const std::shared_ptr<QueueMaking>& making, int connectMs) {
  http_t* http =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, nullptr);
  if (http != nullptr) {
    httpSetTimeout(http, std::chrono::duration<double>(kPollSpell).count(), makerKeepsWaiting, making.get());
    cupsFreeDestInfo(cupsCopyDestInfo(http, making->dest));
  }
  const std::lock_guard<std::mutex> lock(making->mutex);
  if (const char* uri = optionOf(*making->dest, "printer-uri-supported")) making->uri = uri;
  if (making->uri.empty()) making->why = http != nullptr ? cupsLastErrorString() : print_text::kNoConnection;
  if (http != nullptr) httpClose(http);
  making->done = true;
  making->ended.notify_all();
}

std::string secondsText(double seconds) {
  std::ostringstream number;
  number << seconds;
  return number.str();
}

// CUPS drops a temporary queue a minute after its state last changed, when
// no job holds it; a job after that has it made anew.
constexpr int kTemporaryQueueKeptSeconds = 60;

// What the server says of the queue named: whether it is a temporary one,
// and in how many seconds CUPS drops it if it stays as it is (0 when it
// does not say).
struct QueueState {
  bool answered = false;
  bool temporary = false;
  int dropsInSeconds = 0;
};

QueueState queueState(http_t* http, const char* name) {
  static const char* const kAsked[] = {"printer-is-temporary", "printer-state-change-time",
                                       "printer-up-time"};
  constexpr int kAskedCount = static_cast<int>(std::size(kAsked));
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const std::string uri = queueUri(name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", kAskedCount, nullptr,
                kAsked);
  ipp_t* answer = cupsDoRequest(http, request, "/");
  QueueState state;
  state.answered = answer != nullptr && cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
  if (state.answered) {
    state.temporary =
        ippGetBoolean(ippFindAttribute(answer, "printer-is-temporary", IPP_TAG_BOOLEAN), 0) != 0;
    ipp_attribute_t* changed = ippFindAttribute(answer, "printer-state-change-time", IPP_TAG_INTEGER);
    ipp_attribute_t* now = ippFindAttribute(answer, "printer-up-time", IPP_TAG_INTEGER);
    if (changed != nullptr && now != nullptr)
      state.dropsInSeconds =
          std::max(1, ippGetInteger(changed, 0) + kTemporaryQueueKeptSeconds - ippGetInteger(now, 0));
  }
  ippDelete(answer);
  return state;
}

// The printer did not answer within the job's deadline, and CUPS has a
// queue of it half made (or none): when to try again.
std::string notAnsweredText(const cups_dest_t& dest, ServerConnection& server) {
  const QueueState state = server.http() != nullptr ? queueState(server.http(), dest.name) : QueueState{};
  const std::string printer = printerText(dest);
  const std::string seconds = secondsText(server.seconds());
  if (!state.answered || !state.temporary)
    return print_text::fillIn(print_text::kNetworkPrinterSilent, {printer, seconds});
  if (state.dropsInSeconds <= 0)
    return print_text::fillIn(print_text::kQueueHalfMadeLater, {printer, seconds});
  return print_text::fillIn(print_text::kQueueHalfMade,
                            {printer, seconds, std::to_string(state.dropsInSeconds)});
}

// The user stopped the job; `text` says what it was waiting for then.
std::string stoppedText(const char* text, const cups_dest_t& dest, ServerConnection& server) {
  server.stopped();
  return print_text::fillIn(text, {printerText(dest)});
}

Clock::time_point deadlineOf(const ServerConnection& server) {
  return Clock::now() +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(server.seconds()));
}

// The printer woken and waited for until `deadline`: empty when it
// answered or cannot be asked from here (CUPS may reach it), else why not.
std::string wokenBy(cups_dest_t& dest, ServerConnection& server, Clock::time_point deadline) {
  switch (wakePrinter(dest, server, deadline)) {
    case WakeEnd::Stopped:
      // CUPS has not been asked yet: the printer is what was waited for.
      return stoppedText(print_text::kStoppedWhileWaking, dest, server);
    case WakeEnd::Silent:
      return notAnsweredText(dest, server);
    case WakeEnd::Awake:
    case WakeEnd::Unreached:
      break;
  }
  return {};
}

// Has libcups make the queue, waiting for it until `deadline`.
std::string madeBy(cups_dest_t& dest, ServerConnection& server, Clock::time_point deadline) {
  auto making = std::make_shared<QueueMaking>();
  cupsCopyDest(&dest, 0, &making->dest);
  if (making->dest == nullptr) return print_text::fillIn(print_text::kQueueNotMade, {printerText(dest)});
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  std::thread(makeOnThisThread, making,
              static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 1)))
      .detach();
  std::unique_lock<std::mutex> lock(making->mutex);
  while (!making->ended.wait_for(lock, kPollSpell, [&] { return making->done; })) {
    lock.unlock();
    const bool stopped = !server.userWaits();
    const bool late = Clock::now() >= deadline;
    lock.lock();
    if (making->done) break;
    if (!stopped && !late) continue;
    making->abandoned = true;
    lock.unlock();
    return stopped ? stoppedText(print_text::kStoppedWhileQueueMade, dest, server)
                   : notAnsweredText(dest, server);
  }
  if (making->uri.empty())
    return print_text::fillIn(print_text::kQueueNotMadeBecause, {printerText(dest), making->why});
  dest.num_options =
      cupsAddOption("printer-uri-supported", making->uri.c_str(), dest.num_options, &dest.options);
  return {};
}

}  // namespace

bool isTemporaryDestination(const cups_dest_t& dest) {
  return optionOf(dest, "printer-uri-supported") == nullptr && optionOf(dest, "device-uri") != nullptr;
}

std::string makeLocalQueue(cups_dest_t& dest, ServerConnection& server) {
  if (server.http() == nullptr) return print_text::kServerNoAnswer;
  const Clock::time_point deadline = deadlineOf(server);
  if (std::string why = wokenBy(dest, server, deadline); !why.empty()) return why;
  return madeBy(dest, server, deadline);
}

bool isHalfMadeQueue(const cups_dest_t& dest) {
  const char* accepting = optionOf(dest, "printer-is-accepting-jobs");
  const char* temporary = optionOf(dest, "printer-is-temporary");
  return accepting != nullptr && std::string_view(accepting) == "false" && temporary != nullptr &&
         std::string_view(temporary) == "true";
}

std::string awaitHalfMadeQueue(cups_dest_t*& dest, ServerConnection& server,
                               const std::function<cups_dest_t*()>& lookUp) {
  const Clock::time_point deadline = deadlineOf(server);
  // The queue's device is its printer's own address.
  if (std::string why = wokenBy(*dest, server, deadline); !why.empty()) return why;
  for (;;) {
    cups_dest_t* again = lookUp();
    if (again != nullptr && (isTemporaryDestination(*again) || !isHalfMadeQueue(*again))) {
      cupsFreeDests(1, dest);
      dest = again;
      // Dropped by CUPS: made anew, the printer now awake.
      return isTemporaryDestination(*dest) ? madeBy(*dest, server, deadline) : std::string();
    }
    if (again != nullptr) cupsFreeDests(1, again);
    if (!server.userWaits()) return stoppedText(print_text::kStoppedWhileQueueMade, *dest, server);
    if (again == nullptr || Clock::now() + kPollSpell >= deadline) return notAnsweredText(*dest, server);
    std::this_thread::sleep_for(kPollSpell);
  }
}

}  // namespace qb::platform::gdi
