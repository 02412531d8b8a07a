#pragma once
// Profile files: INI files of [section] headers and key=value lines, read and
// written one key at a time. Nothing is cached and nothing is held open: every
// read and every write goes to the file, so a value written is what the next
// read sees. Section and key names compare without regard to ASCII case;
// values are GBK bytes, passed through unchanged.

#include <filesystem>
#include <string>
#include <string_view>

namespace qb::platform {

class ProfileFile {
 public:
  explicit ProfileFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }

  // The value of a key: blanks around it and one pair of matching quotes (" or
  // ') removed; "" for a key present with an empty value; `defaultValue` when
  // the file, the section or the key is missing. The first of repeated
  // sections or keys counts.
  std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // readString read as a leading number (leadingNumber): 0 when it does not begin
  // with a number.
  double readNumber(std::string_view section, std::string_view key, std::string_view defaultValue) const;

  // Writes key=value: the key's line is replaced when the key exists, the key
  // is added at the end of its section when it does not, and the section is
  // added at the end of the file when it is missing (the file is created when
  // its folder exists). Every other line stays as it was. False when the file
  // could not be written, or when a name or the value holds a line break (or a
  // section name a "]", a key name a "="), which would add or change other keys.
  bool writeString(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::filesystem::path path_;
};

// Qsystem.ini in the program folder; the path is built anew at every call.
// Its keys are read and written through their rows (settings_table.h).
ProfileFile settingsFile();

}  // namespace qb::platform
