/*
 * Replaces password prompts with queued answers and the clock with one constant time.
 */
#include "label_fixtures.h"

namespace qb::file::testing {

bool ScriptedPrompts::askPassword(const std::string& title, std::string& entered) {
  titles.push_back(title);
  // A null entry refuses one prompt and is used up; an exhausted queue keeps refusing.
  if (answers_.empty() || !answers_.front()) {
    if (!answers_.empty()) answers_.pop_front();
    return false;
  }
  entered = *answers_.front();
  answers_.pop_front();
  return true;
}

WriteOptions fixedClock() {
  WriteOptions options;
  options.now = [] { return LocalDateTime{2019, 3, 5, 14, 7, 0}; };
  return options;
}

}  // namespace qb::file::testing
