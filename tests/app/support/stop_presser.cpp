#include "support/stop_presser.h"

#include <QApplication>
#include <QPushButton>
#include <utility>

#include "app/print_windows/print_progress_window_names.h"
#include "platform/ui/named_controls.h"
#include "support/program_windows.h"

namespace qb::apptest {

namespace {
constexpr int kPressEveryMs = 500;
}  // namespace

StopPresser::StopPresser(std::function<bool()> ready) {
  timer_.setInterval(kPressEveryMs);
  QObject::connect(&timer_, &QTimer::timeout, [this, ready = std::move(ready)] {
    if (!ready()) return;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* button =
              platform::findControl<QPushButton>(*window, app::print_progress_window::终止打印按钮);
          button && window->isVisible()) {
        if (!pressed_) pressed_ = std::chrono::steady_clock::now();
        clickButton(button);
      }
  });
  timer_.start();
}

}  // namespace qb::apptest
