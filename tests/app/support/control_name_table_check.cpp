#include "support/control_name_table_check.h"

#include <set>
#include <string>

#include "app/print_windows/spinner_buttons.h"
#include "support/control_name_checks.h"

namespace qb::apptest {
namespace {

// A spinner button of a declared box, named after it.
bool spinnerOf(const std::set<std::string>& table, const std::string& name) {
  for (const char* suffix : app::kSpinnerSuffixes) {
    const std::string tail(suffix);
    if (name.size() > tail.size() && name.ends_with(tail) &&
        table.count(name.substr(0, name.size() - tail.size())))
      return true;
  }
  return false;
}

}  // namespace

void expectTableMatches(const QWidget& window, test::ControlNames names) {
  std::set<std::string> table;
  for (platform::ControlName name : names) table.emplace(name.utf8());
  std::set<std::string> built = test::namedControls(window);
  test::expectEveryNameBuilt(built, names);
  std::erase_if(built, [&](const std::string& name) { return spinnerOf(table, name); });
  test::expectEveryControlDeclared(built, {names});
}

}  // namespace qb::apptest
