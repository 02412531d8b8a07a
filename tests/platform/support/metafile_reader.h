#pragma once
// A small reader of the metafiles the layer writes, for the tests: it
// walks the records and checks the frame that holds them together.

#include <cstdint>
#include <string>
#include <vector>

namespace qb::platform::gdi::test {

struct MetaRecord {
  uint32_t type = 0;  // EMF record type or WMF function
  size_t offset = 0;
  size_t size = 0;  // bytes
};

struct EmfFile {
  std::string error;  // empty when the file is sound
  int32_t bounds[4] = {};
  int32_t frame[4] = {};
  uint32_t declaredRecords = 0;
  uint16_t handles = 0;
  std::u16string description;
  std::vector<MetaRecord> records;
};
EmfFile readEmf(const std::vector<uint8_t>& bytes);

struct WmfFile {
  std::string error;
  int16_t bbox[4] = {};
  uint16_t unitsPerInch = 0;
  uint16_t objects = 0;
  std::vector<MetaRecord> records;
};
WmfFile readWmf(const std::vector<uint8_t>& bytes);

// An EMR_EXTTEXTOUTW record: its reference point, code units, advances
// and options.
struct EmfTextRecord {
  int32_t x = 0, y = 0;
  std::u16string units;
  std::vector<int32_t> dx;
  uint32_t options = 0;
  bool rightToLeft() const { return (options & 0x80) != 0; }  // ETO_RTLREADING
  int64_t width() const;
};
// The text records of a sound file, in their order.
std::vector<EmfTextRecord> readEmfTexts(const std::vector<uint8_t>& bytes);

uint32_t le32At(const std::vector<uint8_t>& b, size_t at);
uint16_t le16At(const std::vector<uint8_t>& b, size_t at);

}  // namespace qb::platform::gdi::test
