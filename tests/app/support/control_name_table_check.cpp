#include "support/control_name_table_check.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <set>
#include <string>

#include "app/print_windows/spinner_buttons.h"

namespace qb::apptest {
namespace {

// Names the toolkit gives the parts of its own widgets, and the step
// buttons a spin box names after its box.
bool toolkitPart(const QString& name) {
  static const QRegularExpression parts(
      QStringLiteral("^(qt_.*|ScrollLeftButton|ScrollRightButton|.*_[上下])$"));
  return parts.match(name).hasMatch();
}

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

void expectTableMatches(const QWidget& window, std::span<const char* const> names) {
  const std::set<std::string> table(names.begin(), names.end());
  for (const char* name : names)
    EXPECT_NE(window.findChild<QWidget*>(QString::fromUtf8(name)), nullptr)
        << "declared, not built: " << name;
  for (const QObject* child : window.findChildren<QObject*>()) {
    const QString name = child->objectName();
    if (!name.isEmpty() && !toolkitPart(name)) {
      const std::string utf8 = name.toStdString();
      EXPECT_TRUE(table.count(utf8) || spinnerOf(table, utf8)) << "built, not declared: " << utf8;
    }
  }
}

}  // namespace qb::apptest
