#include "platform/gdi/fonts/font_postscript_name.h"

#include <QByteArray>
#include <cstdint>

namespace qb::platform::gdi {
namespace {

constexpr uint16_t kPostScriptNameId = 6;
constexpr uint16_t kPlatformMac = 1, kPlatformWindows = 3;
constexpr size_t kMaxNameBytes = 63;
constexpr int kHeaderBytes = 6, kRecordBytes = 12;

uint16_t u16(const QByteArray& table, qsizetype at) {
  if (at < 0 || at + 2 > table.size()) return 0;
  return static_cast<uint16_t>((uint8_t(table[at]) << 8) | uint8_t(table[at + 1]));
}

bool allowed(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '+';
}

}  // namespace

std::string fontPostScriptName(const QRawFont& font) {
  // The table comes from a font file on the system: every offset is
  // checked against its size.
  const QByteArray table = font.fontTable("name");
  const uint16_t count = u16(table, 2), storage = u16(table, 4);
  std::string best;
  for (uint16_t i = 0; i < count; ++i) {
    const qsizetype record = kHeaderBytes + qsizetype{i} * kRecordBytes;
    if (record + kRecordBytes > table.size()) break;
    const uint16_t platform = u16(table, record), nameId = u16(table, record + 6);
    const uint16_t length = u16(table, record + 8), offset = u16(table, record + 10);
    if (nameId != kPostScriptNameId || (platform != kPlatformMac && platform != kPlatformWindows)) continue;
    const qsizetype start = qsizetype{storage} + offset;
    if (start + length > table.size()) continue;
    // Windows names are UTF-16BE, Mac names single bytes; a PostScript
    // name is ASCII either way.
    const int step = platform == kPlatformWindows ? 2 : 1;
    std::string name;
    for (qsizetype at = start + step - 1; at < start + length && name.size() < kMaxNameBytes; at += step)
      if (allowed(table[at]) && (step == 1 || table[at - 1] == 0)) name += table[at];
    if (name.size() > best.size()) best = name;
  }
  return best;
}

}  // namespace qb::platform::gdi
