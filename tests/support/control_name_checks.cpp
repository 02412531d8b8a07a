#include "support/control_name_checks.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

namespace qb::test {
namespace {

bool toolkitPart(const QString& name) {
  static const QRegularExpression parts(
      QStringLiteral("^(qt_.*|ScrollLeftButton|ScrollRightButton|.*_[上下])$"));
  return parts.match(name).hasMatch();
}

bool within(const QObject* object, const QObject* ancestor) {
  for (; object; object = object->parent()) {
    if (object == ancestor) return true;
  }
  return false;
}

}  // namespace

std::set<std::string> namedControls(const QWidget& window, const QObject* apart) {
  std::set<std::string> built;
  for (const QObject* child : window.findChildren<QObject*>()) {
    const QString name = child->objectName();
    if (name.isEmpty() || toolkitPart(name) || (apart && within(child, apart))) continue;
    built.insert(name.toStdString());
  }
  return built;
}

void expectEveryNameBuilt(const std::set<std::string>& built, ControlNames table) {
  for (platform::ControlName name : table)
    EXPECT_TRUE(built.count(std::string(name.utf8()))) << "declared, not built: " << name.utf8();
}

void expectEveryControlDeclared(const std::set<std::string>& built,
                                std::initializer_list<ControlNames> tables) {
  std::set<std::string> declared;
  for (ControlNames table : tables)
    for (platform::ControlName name : table) declared.emplace(name.utf8());
  for (const std::string& name : built) EXPECT_TRUE(declared.count(name)) << "built, not declared: " << name;
}

}  // namespace qb::test
