#include "support/settings_folder.h"

#include <filesystem>

#include "platform/files.h"
#include "platform/ini.h"

namespace qb::newlabeltest {

void SettingsTest::SetUp() {
  const std::filesystem::path folder = platform::programFolderPath();
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / "Qsystem.ini");
}

void SettingsTest::write(const std::vector<Setting>& settings) {
  for (const Setting& s : settings)
    ASSERT_TRUE(platform::settingsFile().writeString(s.section, s.key, s.value)) << s.key;
}

std::string SettingsTest::stored(const char* key, const char* section) {
  return platform::settingsFile().readString(section, key, "<none>");
}

}  // namespace qb::newlabeltest
