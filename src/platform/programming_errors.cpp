#include "platform/programming_errors.h"

#include <QLoggingCategory>
#include <QtGlobal>
#include <mutex>
#include <set>
#include <utility>

namespace qb::platform {
namespace {

// Off unless asked for (QT_LOGGING_RULES="qb.gaps.info=true"): print mode's
// standard error carries the job's own messages only.
Q_LOGGING_CATEGORY(knownGaps, "qb.gaps", QtWarningMsg)

std::mutex& reportMutex() {
  static std::mutex mutex;
  return mutex;
}

ProgrammingErrorHandler& installedHandler() {
  static ProgrammingErrorHandler handler;
  return handler;
}

// True the first time `message` is seen.
bool firstTime(const std::string& message) {
  static std::set<std::string> seen;
  const std::lock_guard lock(reportMutex());
  return seen.insert(message).second;
}

}  // namespace

void reportProgrammingError(const std::string& message) {
  if (const ProgrammingErrorHandler& handler = installedHandler()) {
    handler(message);
    return;
  }
#ifndef NDEBUG
  qFatal("programming error: %s", message.c_str());
#else
  if (firstTime(message)) qWarning("programming error: %s", message.c_str());
#endif
}

void reportKnownGap(const std::string& message) {
  if (firstTime(message)) qCInfo(knownGaps, "not built yet: %s", message.c_str());
}

void setProgrammingErrorHandler(ProgrammingErrorHandler handler) { installedHandler() = std::move(handler); }

ProgrammingErrorScope::ProgrammingErrorScope(ProgrammingErrorHandler handler)
    : previous_(std::exchange(installedHandler(), std::move(handler))) {}

ProgrammingErrorScope::~ProgrammingErrorScope() { installedHandler() = std::move(previous_); }

}  // namespace qb::platform
