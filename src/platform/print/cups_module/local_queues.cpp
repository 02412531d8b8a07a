#include "platform/print/cups_module/local_queues.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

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

std::string notMadeText(const cups_dest_t& dest, double seconds) {
  std::ostringstream number;
  number << seconds;
  return print_text::fillIn(print_text::kQueueNotMadeInTime, {printerText(dest), number.str()});
}

}  // namespace

bool isTemporaryDestination(const cups_dest_t& dest) {
  return optionOf(dest, "printer-uri-supported") == nullptr && optionOf(dest, "device-uri") != nullptr;
}

std::string makeLocalQueue(cups_dest_t& dest, ServerConnection& server) {
  if (server.http() == nullptr) return print_text::kServerNoAnswer;
  auto making = std::make_shared<QueueMaking>();
  cupsCopyDest(&dest, 0, &making->dest);
  if (making->dest == nullptr) return print_text::fillIn(print_text::kQueueNotMade, {printerText(dest)});
  const auto seconds = std::chrono::duration<double>(server.seconds());
  std::thread(makeOnThisThread, making, static_cast<int>(seconds.count() * 1000)).detach();
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(seconds);
  std::unique_lock<std::mutex> lock(making->mutex);
  while (!making->ended.wait_for(lock, kPollSpell, [&] { return making->done; })) {
    lock.unlock();
    const bool stopped = !server.userWaits();
    const bool late = Clock::now() >= deadline;
    lock.lock();
    if (making->done) break;
    if (!stopped && !late) continue;
    making->abandoned = true;
    if (stopped) {
      server.stopped();
      return print_text::fillIn(print_text::kStoppedWhileQueueMade, {printerText(dest)});
    }
    return notMadeText(dest, server.seconds());
  }
  if (making->uri.empty())
    return print_text::fillIn(print_text::kQueueNotMadeBecause, {printerText(dest), making->why});
  dest.num_options =
      cupsAddOption("printer-uri-supported", making->uri.c_str(), dest.num_options, &dest.options);
  return {};
}

}  // namespace qb::platform::gdi
