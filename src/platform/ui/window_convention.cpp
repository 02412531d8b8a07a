#include "platform/ui/window_convention.h"

#include "platform/ui/accessible_names.h"

namespace qb::platform {
namespace {

WindowConvention& installed() {
  static WindowConvention convention;
  return convention;
}

}  // namespace

void setWindowConvention(WindowConvention convention) { installed() = std::move(convention); }

void applyWindowConvention(QWidget* window) {
  if (installed())
    installed()(window);
  else
    nameUnnamedControls(window);
}

}  // namespace qb::platform
