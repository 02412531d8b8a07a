#include "platform/print/print_server_wait.h"

#include <utility>

#include "platform/numbers.h"
#include "platform/print/cups_client_config.h"
#include "platform/print/print_messages.h"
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
  using print_text::fillIn;
  const std::string server = utf8ToGbk(askedCupsServer());
  switch (wait.end) {
    case CupsWaitEnd::Unreachable:
      return fillIn(gbk(print_text::kServerUnreachable), {server});
    case CupsWaitEnd::Silent:
      return fillIn(gbk(print_text::kServerSilent), {server, formatG(wait.seconds, 6)});
    case CupsWaitEnd::Stopped:
      return fillIn(gbk(print_text::kServerStoppedWhileSilent), {server});
    case CupsWaitEnd::Lost:
      return fillIn(gbk(print_text::kServerLost), {server});
    case CupsWaitEnd::Answered:
      break;
  }
  return fillIn(gbk(print_text::kServerAnswered), {server});
}

}  // namespace qb::platform::gdi
