#pragma once
// The designer started as the executable starts it (the program's commands,
// printing and main window through app::DesignerStart), on the program
// folder as the test left it, with the test's dialogs answering. A plain
// start asks for the first label in the new-label window "新建标签"; the
// user's 确定 there is given.
#include <memory>
#include <string>
#include <vector>

#include "app/frame/main_window.h"
#include "app/frame/startup.h"

namespace qb::apptest {

class StartedProgram {
 public:
  explicit StartedProgram(std::vector<std::string> args = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  // The main window once the start-up is over; null (and a test failure)
  // when it did not come.
  app::MainWindow* window() const;

 private:
  std::unique_ptr<app::DesignerStart> start_;
};

}  // namespace qb::apptest
