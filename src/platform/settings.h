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

// The key's value as model text, its default when the file lacks it. The
// program writes model text (GBK, GB18030 for what GBK cannot hold); a
// Linux editor writes UTF-8: a value that reads as UTF-8 and not as the
// program's own is taken as UTF-8 (textFromGbkOrUtf8).
std::string settingText(const Setting& setting, const ProfileFile& file = settingsFile());
// The same for a key that names a file or folder: where the bytes read both
// as UTF-8 and as the program's own text, the reading that names more of
// what the file system holds (a deeper existing folder) is taken, and UTF-8
// (what an editor writes) when neither does, so that a folder the user did
// not name is never made from the other reading, and a label of the recent
// files that is there is found.
std::string settingPath(const Setting& setting, const ProfileFile& file = settingsFile());
// True when the key's bytes are neither model text nor UTF-8: what they
// name cannot be known.
bool settingUnreadable(const Setting& setting, const ProfileFile& file = settingsFile());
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
