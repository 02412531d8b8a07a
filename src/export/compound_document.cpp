#include "export/compound_document.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/metafile/record_bytes.h"

namespace qb::exporting {

namespace {

constexpr size_t kSector = 512;
constexpr size_t kMiniStreamCutoff = 4096;
constexpr size_t kEntriesPerFatSector = kSector / 4;
constexpr size_t kHeaderFatSlots = 109;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

using platform::gdi::RecordBytes;

void zeros(RecordBytes& b, size_t n) {
  for (size_t i = 0; i < n; ++i) b.u8(0);
}

void fillTo(RecordBytes& b, size_t size, std::uint8_t v = 0) {
  while (b.size() < size) b.u8(v);
}

size_t sectorsFor(size_t bytes) { return (bytes + kSector - 1) / kSector; }

// One 128-byte directory entry.
void directoryEntry(RecordBytes& b, const std::u16string& name, std::uint8_t type, std::uint32_t child,
                    std::uint32_t start, std::uint32_t size) {
  for (char16_t c : name) b.u16(static_cast<std::uint16_t>(c));
  zeros(b, 64 - 2 * name.size());
  b.u16(static_cast<std::uint16_t>(2 * (name.size() + 1)));
  b.u8(type);
  b.u8(1);  // black
  b.u32(kNoStream);
  b.u32(kNoStream);
  b.u32(child);
  zeros(b, 16 + 4 + 16);  // class id, state bits, times
  b.u32(start);
  b.u32(size);
  b.u32(0);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> compoundDocument(const std::u16string& streamName,
                                                          std::vector<std::uint8_t> stream) {
  if (streamName.size() > 31) return std::nullopt;
  if (stream.size() < kMiniStreamCutoff) stream.resize(kMiniStreamCutoff, 0);
  const size_t streamSectors = sectorsFor(stream.size());
  const size_t directorySectors = 1;
  size_t fatSectors = 1;
  while (fatSectors * kEntriesPerFatSector < fatSectors + streamSectors + directorySectors) ++fatSectors;
  if (fatSectors > kHeaderFatSlots) return std::nullopt;
  // Sectors: the sector table, then the stream, then the directory.
  const auto firstStream = static_cast<std::uint32_t>(fatSectors);
  const auto directory = static_cast<std::uint32_t>(fatSectors + streamSectors);

  RecordBytes b;
  for (std::uint8_t c : kSignature) b.u8(c);
  zeros(b, 16);
  b.u16(0x003E);  // minor version
  b.u16(0x0003);  // major version 3
  b.u16(0xFFFE);  // little-endian
  b.u16(9);       // 512-byte sectors
  b.u16(6);       // 64-byte small sectors
  zeros(b, 6);
  b.u32(0);  // directory sectors (version 3)
  b.u32(static_cast<std::uint32_t>(fatSectors));
  b.u32(directory);
  b.u32(0);
  b.u32(static_cast<std::uint32_t>(kMiniStreamCutoff));
  b.u32(kEndOfChain);  // no small-sector table
  b.u32(0);
  b.u32(kEndOfChain);  // no further sector-table list
  b.u32(0);
  for (size_t i = 0; i < kHeaderFatSlots; ++i)
    b.u32(i < fatSectors ? static_cast<std::uint32_t>(i) : kFreeSector);

  for (size_t i = 0; i < fatSectors; ++i) b.u32(kFatSector);
  for (size_t i = 0; i < streamSectors; ++i)
    b.u32(i + 1 < streamSectors ? static_cast<std::uint32_t>(firstStream + i + 1) : kEndOfChain);
  b.u32(kEndOfChain);  // the directory's one sector
  fillTo(b, kSector * (1 + fatSectors), 0xFF);

  b.bytes(stream);
  fillTo(b, kSector * (1 + fatSectors + streamSectors));

  directoryEntry(b, u"Root Entry", 5, 1, kEndOfChain, 0);
  directoryEntry(b, streamName, 2, kNoStream, firstStream, static_cast<std::uint32_t>(stream.size()));
  for (int unused = 0; unused < 2; ++unused) {
    zeros(b, 64 + 2 + 2);
    b.u32(kNoStream);
    b.u32(kNoStream);
    b.u32(kNoStream);
    zeros(b, 16 + 4 + 16 + 4 + 4 + 4);
  }
  return b.take();
}

}  // namespace qb::exporting
