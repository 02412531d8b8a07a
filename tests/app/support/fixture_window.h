#pragma once
// The real main window at 1024 × 768 over the fixture document (one object
// of every type), its view as opening the label leaves it, and an undo
// history that starts from it.
#include <memory>

#include "app/shell/main_window.h"
#include "support/app_fixture.h"

namespace qb::apptest {

class FixtureWindowTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::unique_ptr<app::MainWindow> window;
};

}  // namespace qb::apptest
