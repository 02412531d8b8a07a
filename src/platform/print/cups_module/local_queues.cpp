#include "platform/print/cups_module/local_queues.h"

#include <chrono>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/print/cups_module/server_connection.h"

namespace qb::platform::gdi {
namespace {

using Clock = std::chrono::steady_clock;

// How often a queue being made is asked whether it is ready.
constexpr std::chrono::milliseconds kPollSpell{250};

const char* optionOf(const cups_dest_t& dest, const char* name) {
  return cupsGetOption(name, dest.num_options, dest.options);
}

std::string printerText(const cups_dest_t& dest) {
  return std::string("the network printer \"") + dest.name + "\"";
}

// Asks CUPS to make the destination's queue; the queue's address, empty
// when CUPS refused (its words in `why`).
std::string requestQueue(const cups_dest_t& dest, http_t* http, std::string& why) {
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_CREATE_LOCAL_PRINTER);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, optionOf(dest, "device-uri"));
  ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, dest.name);
  if (const char* info = optionOf(dest, "printer-info"))
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-info", nullptr, info);
  ipp_t* response = cupsDoRequest(http, request, "/");
  ipp_attribute_t* uri = ippFindAttribute(response, "printer-uri-supported", IPP_TAG_URI);
  std::string made;
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && uri != nullptr)
    made = ippGetString(uri, 0, nullptr);
  if (made.empty()) why = cupsLastErrorString();
  ippDelete(response);
  return made;
}

enum class QueueState { Ready, Making, Gone };

// How the destination's queue stands, with what CUPS says of it and, when
// there is one, its address.
QueueState stateOf(const cups_dest_t& dest, http_t* http, std::string& message, std::string& address) {
  static const char* const kAsked[] = {"printer-state", "printer-state-message", "printer-uri-supported"};
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const std::string uri = queueUri(dest.name);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(kAsked),
                nullptr, kAsked);
  ipp_t* response = cupsDoRequest(http, request, "/");
  QueueState state = QueueState::Gone;
  message = cupsLastErrorString();
  if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE) {
    ipp_attribute_t* stands = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    const char* said =
        ippGetString(ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT), 0, nullptr);
    message = said != nullptr ? said : "";
    const char* named =
        ippGetString(ippFindAttribute(response, "printer-uri-supported", IPP_TAG_URI), 0, nullptr);
    if (named != nullptr) address = named;
    // A queue being made is stopped until its PPD is there.
    state = stands != nullptr && ippGetInteger(stands, 0) == IPP_PSTATE_STOPPED ? QueueState::Making
                                                                                : QueueState::Ready;
  }
  ippDelete(response);
  return state;
}

struct QueueMade {
  cups_dest_t* dest;
  std::string uri;
  std::string message;  // what CUPS last said of it
};

std::string notReadyText(const QueueMade& made, double seconds) {
  std::ostringstream text;
  text << "CUPS made no queue of " << printerText(*made.dest) << " within " << seconds
       << " seconds: it could not read the printer's attributes";
  if (!made.message.empty()) text << " (" << made.message << ")";
  return text.str();
}

// Asks after every queue being made until each is ready, gone or the wait
// ends; why the last one that did not become ready did not.
std::string awaitQueues(std::vector<QueueMade> making, ServerConnection& server) {
  const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(server.seconds()));
  std::string why;
  while (!making.empty()) {
    for (auto made = making.begin(); made != making.end();) {
      const QueueState state = stateOf(*made->dest, server.http(), made->message, made->uri);
      if (state == QueueState::Making) {
        ++made;
        continue;
      }
      cups_dest_t& dest = *made->dest;
      if (state == QueueState::Ready)
        dest.num_options =
            cupsAddOption("printer-uri-supported", made->uri.c_str(), dest.num_options, &dest.options);
      else
        why = "CUPS gave up the queue it made of " + printerText(dest) + " (" + made->message + ")";
      made = making.erase(made);
    }
    if (making.empty() || server.serverFailed()) break;
    if (Clock::now() >= deadline || !server.userWaits()) return notReadyText(making.back(), server.seconds());
    std::this_thread::sleep_for(kPollSpell);
  }
  return why;
}

}  // namespace

bool isTemporaryDestination(const cups_dest_t& dest) {
  return optionOf(dest, "printer-uri-supported") == nullptr && optionOf(dest, "device-uri") != nullptr;
}

std::string makeLocalQueues(std::span<cups_dest_t> dests, ServerConnection& server) {
  // Never over libcups's default connection, whose waits have no end.
  if (server.http() == nullptr) return {};
  std::vector<QueueMade> making;
  std::string why;
  for (cups_dest_t& dest : dests) {
    if (!isTemporaryDestination(dest)) continue;
    // libcups lists a printer CUPS made a queue of for an earlier call as
    // it found it on the network: that queue is waited for, not asked for
    // again (CUPS refuses a second queue of the name).
    QueueMade made{&dest, "", ""};
    std::string refused;
    if (stateOf(dest, server.http(), made.message, made.uri) == QueueState::Gone && !server.serverFailed())
      made.uri = requestQueue(dest, server.http(), refused);
    if (server.serverFailed()) return "the print server did not answer";
    if (!made.uri.empty()) {
      making.push_back(std::move(made));
      continue;
    }
    why = "CUPS could not make a queue of " + printerText(dest) + ": " + refused;
  }
  if (std::string notMade = awaitQueues(std::move(making), server); !notMade.empty()) why = notMade;
  return why;
}

}  // namespace qb::platform::gdi
