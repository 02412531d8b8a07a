#pragma once
// A window's table of control names against the window the program built:
// the names its controls carry, every declared name among them, and every
// one of them declared, each failure naming the control.
#include <initializer_list>
#include <set>
#include <span>
#include <string>

#include "platform/ui/control_names.h"

class QObject;
class QWidget;

namespace qb::test {

using ControlNames = std::span<const platform::ControlName>;

// The object names below `window`, without those the toolkit gives the parts
// of its own widgets (qt_…, a tab bar's scroll buttons), the step buttons a
// spin box names after its box (…_上, …_下), and whatever lies within
// `apart` (a window the window holds, checked against its own table).
std::set<std::string> namedControls(const QWidget& window, const QObject* apart = nullptr);

// Each name of `table` is a control of `built`.
void expectEveryNameBuilt(const std::set<std::string>& built, ControlNames table);
// Each control of `built` is declared in one of `tables`.
void expectEveryControlDeclared(const std::set<std::string>& built,
                                std::initializer_list<ControlNames> tables);

}  // namespace qb::test
