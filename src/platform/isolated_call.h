#pragma once
// Work on outside input that a system library does and that we cannot make
// safe ourselves (a reader that overruns its buffers on a malformed file):
// done in a child process, so that a crash, a hang or a corrupted heap there
// ends only the child, and the caller learns that the file did not read.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace qb::platform {

struct IsolatedLimits {
  // The child is killed when it has not finished by then.
  std::chrono::milliseconds time{std::chrono::seconds(60)};
  // A child that answers more than this is taken as failed.
  std::size_t maxAnswerBytes = std::size_t(1) << 30;
  // The address space the child may take beyond what it holds when it
  // starts (0: no bound): an allocation past it fails in the child, as
  // memory that runs out does, instead of taking the machine's. Builds
  // with AddressSanitizer, whose shadow memory is reserved address space,
  // set no bound.
  std::size_t addressSpaceBytes = 0;
};

// Runs `work` in a child process and answers the bytes it returned; nothing
// when the child crashed, threw, ran past the limits or could not be
// started. The child shares nothing with the caller after the fork: what
// `work` changes in memory is lost, only its answer comes back.
std::optional<std::string> runIsolated(const std::function<std::string()>& work,
                                       const IsolatedLimits& limits = {});

}  // namespace qb::platform
