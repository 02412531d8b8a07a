#include "platform/settings.h"

#include <cstdint>
#include <filesystem>

#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::platform {
namespace {

// How many parts of the path, from its start, the file system holds.
int existingDepth(const std::string& modelPath) {
  std::filesystem::path path = toNativePath(modelPath);
  std::error_code error;
  int depth = static_cast<int>(std::distance(path.begin(), path.end()));
  for (; depth > 0 && !std::filesystem::exists(path, error); --depth) path = path.parent_path();
  return depth;
}

}  // namespace

std::string settingText(const Setting& setting, const ProfileFile& file) {
  return textFromGbkOrUtf8(file.readString(setting.section, setting.key, setting.defaultValue));
}

std::string settingPath(const Setting& setting, const ProfileFile& file) {
  const std::string stored = file.readString(setting.section, setting.key, setting.defaultValue);
  if (!isValidUtf8(stored)) return stored;
  const std::string utf8Reading = utf8ToGbk(stored);
  if (utf8Reading == stored || !isWholeModelText(stored)) return utf8Reading;
  return existingDepth(stored) > existingDepth(utf8Reading) ? stored : utf8Reading;
}

bool settingUnreadable(const Setting& setting, const ProfileFile& file) {
  const std::string stored = file.readString(setting.section, setting.key, setting.defaultValue);
  return !isWholeModelText(stored) && !isValidUtf8(stored);
}

double settingNumber(const Setting& setting, const ProfileFile& file) {
  return file.readNumber(setting.section, setting.key, setting.defaultValue);
}

namespace {

// A colour code is a 32-bit number: one the file gives beyond that range
// (or none at all) is no colour of the program's.
bool isColourCode(double number) { return number >= 0 && number <= double(UINT32_MAX); }

}  // namespace

std::uint32_t settingColour(const Setting& setting, const ProfileFile& file) {
  const double number = settingNumber(setting, file);
  return isColourCode(number) ? static_cast<std::uint32_t>(number) : defaultColour(setting);
}

bool settingFlag(const Setting& setting, const ProfileFile& file) {
  const std::string text = settingText(setting, file);
  return setting.type == SettingType::FlagUnlessZero ? text != "0" : text == "1";
}

std::uint32_t defaultColour(const Setting& setting) {
  const double number = leadingNumber(setting.defaultValue);
  return isColourCode(number) ? static_cast<std::uint32_t>(number) : 0;
}

bool storeSetting(const Setting& setting, std::string_view value, const ProfileFile& file) {
  return file.writeString(setting.section, setting.key, value);
}

bool storeSettingFlag(const Setting& setting, bool on, const ProfileFile& file) {
  return storeSetting(setting, on ? "1" : "0", file);
}

bool storeSettingDefault(const Setting& setting, const ProfileFile& file) {
  return storeSetting(setting, setting.defaultValue, file);
}

}  // namespace qb::platform
