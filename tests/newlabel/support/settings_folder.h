#pragma once
// A program folder without a settings file for each test, and the
// settings written by a test as one table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qb::newlabeltest {

struct Setting {
  const char* section;
  const char* key;
  const char* value;
};

// Removes Qsystem.ini from the program folder ($QUILBAR_HOME) before each
// test, so that every test starts from the readers' defaults.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  static void write(const std::vector<Setting>& settings);
  // The stored text of a [Newsice] key; "<none>" when it is missing.
  static std::string stored(const char* key, const char* section = "Newsice");
};

}  // namespace qb::newlabeltest
