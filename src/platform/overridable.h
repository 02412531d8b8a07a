#pragma once
// A process-wide service with a standard implementation that tests can
// replace for a while (the clock, the random source).

#include <utility>

namespace qb::platform {

template <class Interface>
class Overridable {
 public:
  explicit Overridable(Interface& standard) : current_(&standard) {}
  Interface& current() const { return *current_; }

  // Puts a replacement in place for its lifetime, then restores the previous one.
  class Override {
   public:
    Override(Overridable& slot, Interface& replacement)
        : slot_(slot), previous_(std::exchange(slot.current_, &replacement)) {}
    ~Override() { slot_.current_ = previous_; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

   private:
    Overridable& slot_;
    Interface* previous_;
  };

 private:
  Interface* current_;
};

}  // namespace qb::platform
