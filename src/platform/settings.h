#pragma once
// The keys of the settings file Qsystem.ini, read and written only through
// their rows in settings_table.h: each row holds the section, the key, what
// the value is and the value read when the file lacks the key, so that a key
// and its default are spelt once.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace qb::platform {

enum class SettingType {
  Text,    // stored as typed
  Number,  // read as its leading number
  Flag,    // "1" on, any other value off
  // "0" off, any other value on: the keys whose readers have always taken
  // every value but "0" as on. A row says which of the two its key is, so
  // that every reader of one key takes the same values as on.
  FlagUnlessZero,
  Colour,  // a Windows RGB integer
};

struct Setting {
  std::string_view section;
  std::string_view key;
  SettingType type;
  std::string_view defaultValue;
  // Where two parts of the program read one key with different defaults, the
  // second one; the row's comment says which reader takes it and why.
  std::string_view alternateDefault = {};

  // The same key read with the alternate default.
  constexpr Setting alternate() const { return {section, key, type, alternateDefault, {}}; }
};

// The key's value, its default when the file lacks it.
std::string settingText(const Setting& setting, const ProfileFile& file = settingsFile());
// settingText read as a leading number: 0 when it does not begin with one.
double settingNumber(const Setting& setting, const ProfileFile& file = settingsFile());
// settingNumber as a Windows RGB integer.
std::uint32_t settingColour(const Setting& setting, const ProfileFile& file = settingsFile());
// A Flag or FlagUnlessZero row read as its type says.
bool settingFlag(const Setting& setting, const ProfileFile& file = settingsFile());
// The colour a row's default holds.
std::uint32_t defaultColour(const Setting& setting);
// Writes the key; false when the file could not be written.
bool storeSetting(const Setting& setting, std::string_view value, const ProfileFile& file = settingsFile());
// Writes a flag as "1" or "0".
bool storeSettingFlag(const Setting& setting, bool on, const ProfileFile& file = settingsFile());
// Writes the key's default back.
bool storeSettingDefault(const Setting& setting, const ProfileFile& file = settingsFile());

}  // namespace qb::platform
