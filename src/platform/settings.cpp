#include "platform/settings.h"

#include "platform/numbers.h"

namespace qb::platform {

std::string settingText(const Setting& setting, const ProfileFile& file) {
  return file.readString(setting.section, setting.key, setting.defaultValue);
}

double settingNumber(const Setting& setting, const ProfileFile& file) {
  return file.readNumber(setting.section, setting.key, setting.defaultValue);
}

std::uint32_t settingColour(const Setting& setting, const ProfileFile& file) {
  return static_cast<std::uint32_t>(settingNumber(setting, file));
}

bool settingFlag(const Setting& setting, const ProfileFile& file) {
  const std::string text = settingText(setting, file);
  return setting.type == SettingType::FlagUnlessZero ? text != "0" : text == "1";
}

std::uint32_t defaultColour(const Setting& setting) {
  return static_cast<std::uint32_t>(leadingNumber(setting.defaultValue));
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
