#pragma once
// Hand-built label files of earlier format versions. The bytes are written
// value by value as the layout tables of each version list them; only the
// frame around the objects (header, view state, label page, guide lines,
// trailer) is shared, and the settings block has a plain all-off form.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "file/codec_buffer.h"

namespace qb::file::testing {

// Values appended in file order; texts are given as UTF-8 and stored GBK.
class Bytes {
 public:
  Bytes& i32(std::int32_t value);
  Bytes& f32(float value);
  Bytes& b32(std::int32_t value);
  Bytes& byte(std::uint8_t value);
  Bytes& text(std::string_view utf8);
  Bytes& raw(std::string_view bytes);
  const std::string& str() const { return out_.bytes(); }

 private:
  WriteBuffer out_;
};

struct OldLabel {
  float version = 9.0f;
  std::int32_t objectCount = 0;
  std::string objects;   // the entries, one after another
  std::string settings;  // empty: the all-off settings of the version
  std::vector<std::pair<std::int32_t, float>> guides;
  std::int32_t cornerPixels = 0;  // label page corner of files before 9
};

// The whole file, trailer included.
std::string oldLabelImage(const OldLabel& label);

// Settings with every switch off, in the layout of `version`.
std::string plainSettings(float version);

// The fields of an object entry before its type block, and the flag after
// it, in the layout of `version`.
Bytes entryHead(float version, std::int32_t type, std::string_view name, std::string_view alias = "");
void entryTail(Bytes& bytes, float version, std::int32_t interfaceVariable = 0);

}  // namespace qb::file::testing
