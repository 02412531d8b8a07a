#pragma once
// The open prompts of the fuzz programs: a protected label is opened with
// the password "x" (so that most inputs stay refused) and errors are
// dropped.

#include <string>

#include "file/open_prompts.h"

namespace qb::fuzz {

class FixedAnswers : public qb::file::OpenPrompts {
 public:
  bool askPassword(const std::string&, std::string& entered) override {
    entered = "x";
    return true;
  }
  void showError(const std::string&) override {}
};

}  // namespace qb::fuzz
