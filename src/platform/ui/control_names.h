#pragma once
// The name of a control of a window (its objectName), as a type of its own:
// every function that makes or reaches a control by name takes a
// ControlName, and only a window's names header declares one, so a name that
// is misspelt, or written as a string literal where a name is expected,
// does not compile.
//
// A window's header lists its controls as QB_CONTROLS(QB_CONTROL(name) …)
// and declares them with QB_DECLARE_CONTROLS inside the window's namespace:
// a constant `name` holding the name byte for byte for each, and
// kControlNames listing them in the list's order, which the tests check
// against the window the program builds.
#include <QString>
#include <compare>
#include <cstddef>
#include <string_view>

namespace qb::platform {

class ControlName {
 public:
  // Made by the names headers only (QB_CONTROL); the bytes are UTF-8 and
  // stay where the literal is, for the whole run.
  template <std::size_t N>
  static consteval ControlName declare(const char (&utf8)[N]) {
    return ControlName(std::string_view(utf8, N - 1));
  }
  // No name: where a table's row has no such control, or a control stays
  // unnamed.
  constexpr ControlName() = default;
  ControlName(std::nullptr_t) = delete;

  constexpr bool empty() const { return utf8_.empty(); }
  constexpr std::string_view utf8() const { return utf8_; }
  QString text() const { return QString::fromUtf8(utf8_.data(), static_cast<qsizetype>(utf8_.size())); }

  // Written to a stream (a test's failure message) as its text.
  template <typename Stream>
  requires requires(Stream& out, std::string_view text) { out << text; }
  friend Stream& operator<<(Stream& out, const ControlName& name) {
    out << name.utf8_;
    return out;
  }

  friend constexpr bool operator==(const ControlName& a, const ControlName& b) { return a.utf8_ == b.utf8_; }
  friend constexpr std::strong_ordering operator<=>(const ControlName& a, const ControlName& b) {
    return a.utf8_ <=> b.utf8_;
  }

 private:
  constexpr explicit ControlName(std::string_view utf8) : utf8_(utf8) {}

  std::string_view utf8_ = "";
};

}  // namespace qb::platform

#define QB_CONTROL_CONSTANT(name) \
  inline constexpr ::qb::platform::ControlName name = ::qb::platform::ControlName::declare(#name);
#define QB_CONTROL_LISTED(name) name,

#define QB_DECLARE_CONTROLS(list)                                                            \
  list(QB_CONTROL_CONSTANT) inline constexpr ::qb::platform::ControlName kControlNames[] = { \
      list(QB_CONTROL_LISTED)};
