#pragma once
// Faults of the program's own wiring: a command that nothing registered, a
// name that no table declares, a control name no window has. They are
// reported here instead of being ignored: a debug build stops at the first
// one, a release build writes each distinct message once to the log (the
// user's work goes on), and the test programs turn every one into a failure
// of the running test.
#include <functional>
#include <string>

namespace qb::platform {

void reportProgrammingError(const std::string& message);

using ProgrammingErrorHandler = std::function<void(const std::string& message)>;

// Puts `handler` in place of the standard reporting for its lifetime.
class ProgrammingErrorScope {
 public:
  explicit ProgrammingErrorScope(ProgrammingErrorHandler handler);
  ~ProgrammingErrorScope();
  ProgrammingErrorScope(const ProgrammingErrorScope&) = delete;
  ProgrammingErrorScope& operator=(const ProgrammingErrorScope&) = delete;

 private:
  ProgrammingErrorHandler previous_;
};

// Replaces the standard reporting for the rest of the process (the tests'
// main does this once).
void setProgrammingErrorHandler(ProgrammingErrorHandler handler);

// A notice about a known gap (a command whose window is not built yet):
// once per message to the log category "qb.gaps" (off by default), never a
// failure.
void reportKnownGap(const std::string& message);

}  // namespace qb::platform
