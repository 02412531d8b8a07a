#pragma once
// A window with one table of control names, checked both ways by the shared
// checks of support/control_name_checks.h; the step buttons the print
// windows name after their boxes count as declared with the box.
#include <QWidget>

#include "support/control_name_checks.h"

namespace qb::apptest {

void expectTableMatches(const QWidget& window, test::ControlNames names);

}  // namespace qb::apptest
