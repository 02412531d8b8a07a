#pragma once
// Buttons held disabled while a window they opened runs its own event loop
// (a modal data-source window, a listing that pumps events), so that a
// second click cannot start the same work again; each gets its state back.
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <utility>
#include <vector>

namespace qb::app {

class HeldButtons {
 public:
  HeldButtons(std::initializer_list<QWidget*> buttons) { hold(buttons); }
  explicit HeldButtons(const std::vector<QWidget*>& buttons) { hold(buttons); }
  ~HeldButtons() {
    for (auto& [button, wasEnabled] : held_)
      if (button) button->setEnabled(wasEnabled);
  }
  HeldButtons(const HeldButtons&) = delete;
  HeldButtons& operator=(const HeldButtons&) = delete;

 private:
  template <typename List>
  void hold(const List& buttons) {
    for (QWidget* b : buttons)
      if (b) {
        // The button's own state, not its group's: a button inside a
        // disabled group comes back enabled once the group is.
        held_.emplace_back(b, !b->testAttribute(Qt::WA_ForceDisabled));
        b->setEnabled(false);
      }
  }
  std::vector<std::pair<QPointer<QWidget>, bool>> held_;
};

}  // namespace qb::app
