#pragma once
// A window's table of control names against the window the program built:
// every declared name is a control there, and no control of it carries a
// name the table lacks.
#include <QWidget>
#include <span>

namespace qb::apptest {

void expectTableMatches(const QWidget& window, std::span<const char* const> names);

}  // namespace qb::apptest
