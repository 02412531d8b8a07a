#include "platform/print/print_server_wait.h"

#include <utility>

#include "platform/numbers.h"
#include "platform/print/cups_client_config.h"
#include "platform/settings_table.h"
#include "platform/text.h"

namespace qb::platform::gdi {
namespace {

// The deadlines a setting may ask for: a fraction of a second gives a
// server no time to answer at all, and a day is no deadline.
constexpr double kShortestWait = 1;
constexpr double kLongestWait = 86400;

}  // namespace

CupsWait printServerWait(std::function<bool()> keepWaiting) {
  CupsWait wait;
  const double seconds = settingNumber(setting::kPrintServerTimeout);
  if (seconds >= kShortestWait && seconds <= kLongestWait) wait.seconds = seconds;
  wait.keepWaiting = std::move(keepWaiting);
  return wait;
}

std::string printServerFailureText(const CupsWait& wait) {
  const std::string server = "the print server " + utf8ToGbk(askedCupsServer());
  switch (wait.end) {
    case CupsWaitEnd::Unreachable:
      return server + " could not be reached";
    case CupsWaitEnd::Silent:
      return server + " did not answer for " + formatG(wait.seconds, 6) + " seconds";
    case CupsWaitEnd::Stopped:
      return "the job was stopped while " + server + " did not answer";
    case CupsWaitEnd::Lost:
      return server + " went away during the job";
    case CupsWaitEnd::Answered:
      break;
  }
  return server + " answered";
}

}  // namespace qb::platform::gdi
