#pragma once
// The names of the program's windows, declared once in window_table.inc: a
// window takes its objectName as a WindowName constant, window::<constant>,
// and the registry finds it by the same constant, so that a misspelt or
// literal name does not compile and the flags that go with a name (whether
// the window holds the canvas keys back) cannot part from it.
#include <QString>
#include <span>

class QWidget;

namespace qb::platform {

class WindowName {
 public:
  constexpr WindowName(const char* utf8, bool blocksKeys, bool blocksDrops)
      : utf8_(utf8), blocksKeys_(blocksKeys), blocksDrops_(blocksDrops) {}

  const char* utf8() const { return utf8_; }
  QString text() const { return QString::fromUtf8(utf8_); }
  bool blocksKeys() const { return blocksKeys_; }
  bool blocksDrops() const { return blocksDrops_; }

 private:
  const char* utf8_;
  bool blocksKeys_;
  bool blocksDrops_;
};

namespace window {
#define QB_WINDOW(constant, name, blocksKeys, blocksDrops) \
  inline constexpr WindowName constant{name, blocksKeys, blocksDrops};
#include "platform/ui/window_table.inc"
#undef QB_WINDOW
}  // namespace window

// Every window of the table, in its order.
inline constexpr WindowName kWindowNames[] = {
#define QB_WINDOW(constant, name, blocksKeys, blocksDrops) window::constant,
#include "platform/ui/window_table.inc"
#undef QB_WINDOW
};

// Gives `widget` the window's name as its objectName.
void nameWindow(QWidget& widget, const WindowName& name);

}  // namespace qb::platform
