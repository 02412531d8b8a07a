#pragma once
// The user at the designer's print window: once `ready` says the moment has
// come, 终止打印 is pressed every half second while a print window shows it,
// until the presser is stopped or goes.

#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

namespace qb::apptest {

class StopPresser {
 public:
  explicit StopPresser(std::function<bool()> ready);
  ~StopPresser() { stop(); }
  StopPresser(const StopPresser&) = delete;
  StopPresser& operator=(const StopPresser&) = delete;

  void stop() { timer_.stop(); }
  // When 终止打印 was first pressed; none while no print window showed it.
  std::optional<std::chrono::steady_clock::time_point> firstPressed() const { return pressed_; }

 private:
  QTimer timer_;
  std::optional<std::chrono::steady_clock::time_point> pressed_;
};

}  // namespace qb::apptest
