#pragma once
// The one application object of a test program, made by the test main
// before any case runs, as the designer makes its own at start-up. Which
// one a program gets is its folder's choice (cmake/QuilbarTests.cmake): a
// QApplication where windows are tested (support/widget_tests.cpp), a
// QGuiApplication for the model libraries, whose tests must not pull
// QtWidgets in (support/application/windowless_application.cpp).

namespace qb::test {

void ensureApplication();

// Before the application is made: on Qt's offscreen platform the tests get
// the smallest screen the designer is made for, 1024 x 768 at 96 dpi, so
// that a maximised window has the room a user's has and every program
// measures on the same screen.
void useTestScreen();

// The arguments every test program's application is made with: Qt keeps
// them for the application's lifetime.
struct ApplicationArguments {
  int& argc;
  char** argv;
};
ApplicationArguments applicationArguments();

}  // namespace qb::test
