#pragma once
// The installer's fatal error: the box titled "错误", after which the
// installer ends with kFatalExitCode, so that a script sees the failure.
// Tests install a handler of their own; callers return after the call.
#include <functional>
#include <string>

namespace qb::installer {

inline constexpr int kFatalExitCode = 1;

using FatalErrorHandler = std::function<void(const std::string& utf8Message)>;

void showFatalError(const std::string& utf8Message);

// Installs a handler (empty: the box and the exit again); returns the old one.
FatalErrorHandler setFatalErrorHandler(FatalErrorHandler handler);

}  // namespace qb::installer
