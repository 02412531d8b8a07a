#include "platform/settings.h"

#include <cstdint>

#include "platform/numbers.h"

namespace qb::platform {

std::string settingText(const Setting& setting, const ProfileFile& file) {
  return file.readString(setting.section, setting.key, setting.defaultValue);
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

std::uint32_t defaultColour(const Setting& setting) {
  const double number = leadingNumber(setting.defaultValue);
  return isColourCode(number) ? static_cast<std::uint32_t>(number) : 0;
}

bool storeSetting(const Setting& setting, std::string_view value, const ProfileFile& file) {
  return file.writeString(setting.section, setting.key, value);
}

bool storeSettingDefault(const Setting& setting, const ProfileFile& file) {
  return storeSetting(setting, setting.defaultValue, file);
}

}  // namespace qb::platform
