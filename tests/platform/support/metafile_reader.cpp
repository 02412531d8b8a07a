/*
 * Reads EMF and WMF bytes into plain structures, stopping at the first check that fails. Both
 * readers test the header first, then walk the records by their sizes to the end of the bytes and
 * look for the closing record. On failure the error text is set and whatever was read by then
 * stays in the result. The text reader builds on the EMF walk and gives nothing for a file that
 * walk rejects.
 */
#include "support/metafile_reader.h"

namespace qb::platform::gdi::test {

// Doesn't check bounds, so callers test the size first. The top byte is widened before its shift,
// as a set high bit would not fit a signed int.
uint32_t le32At(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}
uint16_t le16At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

EmfFile readEmf(const std::vector<uint8_t>& b) {
  EmfFile f;
  if (b.size() < 108) return f.error = "too short", f;
  if (le32At(b, 0) != 1) return f.error = "no header record", f;
  if (le32At(b, 40) != 0x464D4520) return f.error = "no signature", f;
  if (le32At(b, 48) != b.size()) return f.error = "file size field differs", f;
  for (int i = 0; i < 4; ++i) {
    f.bounds[i] = static_cast<int32_t>(le32At(b, 8 + 4 * i));
    f.frame[i] = static_cast<int32_t>(le32At(b, 24 + 4 * i));
  }
  f.declaredRecords = le32At(b, 52);
  f.handles = le16At(b, 56);
  uint32_t nDesc = le32At(b, 60), offDesc = le32At(b, 64);
  if (nDesc && offDesc + 2 * nDesc <= b.size())
    for (uint32_t i = 0; i < nDesc; ++i) f.description += static_cast<char16_t>(le16At(b, offDesc + 2 * i));
  size_t at = 0;
  while (at < b.size()) {
    if (at + 8 > b.size()) return f.error = "truncated record", f;
    MetaRecord r{le32At(b, at), at, le32At(b, at + 4)};
    // The minimum of 8 bytes keeps the walk moving forward; a size of 0 would loop for ever.
    if (r.size < 8 || r.size % 4 || at + r.size > b.size()) return f.error = "bad record size", f;
    f.records.push_back(r);
    at += r.size;
  }
  if (f.records.size() != f.declaredRecords) return f.error = "record count differs", f;
  if (f.records.back().type != 14 || f.records.back().size != 20) return f.error = "no end record", f;
  return f;
}

int64_t EmfTextRecord::width() const {
  int64_t sum = 0;
  for (const int32_t d : dx) sum += d;
  return sum;
}

std::vector<EmfTextRecord> readEmfTexts(const std::vector<uint8_t>& b) {
  constexpr uint32_t kExtTextOutW = 84;
  std::vector<EmfTextRecord> texts;
  const EmfFile file = readEmf(b);
  if (!file.error.empty()) return texts;
  for (const MetaRecord& r : file.records) {
    // The last fixed field read, the offset of the advances, starts at 36 + 36 and ends at byte
    // 76.
    if (r.type != kExtTextOutW || r.size < 76) continue;
    // After the bounds, graphics mode and scales: the text itself.
    const size_t text = r.offset + 36;
    EmfTextRecord t;
    t.x = static_cast<int32_t>(le32At(b, text));
    t.y = static_cast<int32_t>(le32At(b, text + 4));
    const uint32_t count = le32At(b, text + 8), offString = le32At(b, text + 12),
                   offDx = le32At(b, text + 36);
    t.options = le32At(b, text + 16);
    // Both offsets count from the start of the record, and the sums are widened to size_t so that
    // they don't wrap at 32 bits. An advances offset of 0 means there are none, which leaves dx
    // empty.
    if (offString + 2 * size_t(count) > r.size || (offDx && offDx + 4 * size_t(count) > r.size)) continue;
    for (uint32_t i = 0; i < count; ++i)
      t.units += static_cast<char16_t>(le16At(b, r.offset + offString + 2 * i));
    if (offDx)
      for (uint32_t i = 0; i < count; ++i)
        t.dx.push_back(static_cast<int32_t>(le32At(b, r.offset + offDx + 4 * i)));
    texts.push_back(std::move(t));
  }
  return texts;
}

WmfFile readWmf(const std::vector<uint8_t>& b) {
  WmfFile f;
  if (b.size() < 22 + 18) return f.error = "too short", f;
  if (le32At(b, 0) != 0x9AC6CDD7) return f.error = "no placeable key", f;
  uint16_t sum = 0;
  // The checksum is the XOR of the ten 16-bit words before it.
  for (size_t i = 0; i < 20; i += 2) sum ^= le16At(b, i);
  if (sum != le16At(b, 20)) return f.error = "checksum differs", f;
  for (int i = 0; i < 4; ++i) f.bbox[i] = static_cast<int16_t>(le16At(b, 6 + 2 * i));
  f.unitsPerInch = le16At(b, 14);
  const size_t h = 22;
  if (le16At(b, h + 2) != 9) return f.error = "bad header size", f;
  // Sizes are in 16-bit words and leave out the 22-byte placeable header: a 46-byte file must say
  // 12.
  if (le32At(b, h + 6) * 2 != b.size() - h) return f.error = "size field differs", f;
  f.objects = le16At(b, h + 10);
  uint32_t maxRecord = le32At(b, h + 12);
  size_t at = h + 18;
  while (at < b.size()) {
    if (at + 6 > b.size()) return f.error = "truncated record", f;
    MetaRecord r{le16At(b, at + 4), at, size_t{le32At(b, at)} * 2};
    if (r.size < 6 || at + r.size > b.size()) return f.error = "bad record size", f;
    if (r.size / 2 > maxRecord) return f.error = "record above the declared maximum", f;
    f.records.push_back(r);
    at += r.size;
  }
  if (f.records.empty() || f.records.back().type != 0 || f.records.back().size != 6)
    return f.error = "no end record", f;
  return f;
}

}  // namespace qb::platform::gdi::test
