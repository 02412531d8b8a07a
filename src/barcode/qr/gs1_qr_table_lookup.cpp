/*
 * Shifts the GS1 encoder's levels 1 to 4 onto the version table's indexes 0 to 3 and reads the
 * counts there; versions index directly, and neither argument is range-checked. Alignment
 * coordinates instead come from a second table, filled on first use and handed out as views.
 */
#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

const QrVersionInfo& info(int version) { return qrVersionTable[static_cast<size_t>(version)]; }
size_t levelIndex(int level) { return static_cast<size_t>(level - 1); }

// Annex E with its first coordinate, seven per version, as the GS1 encoder reads them.
struct AlignmentRows {
  std::array<std::array<int32_t, 7>, 41> positions{};
  std::array<int32_t, 41> counts{};
};

const AlignmentRows& alignmentRows() {
  // A function static lives until the program ends, which keeps the spans returned by
  // gs1QrAlignmentPositions valid.
  static const AlignmentRows rows = [] {
    AlignmentRows built;
    for (int v = 2; v <= kQrMaxVersion; ++v) {
      const auto& version = info(v);
      auto& row = built.positions[static_cast<size_t>(v)];
      // The shared table leaves out the leading 6, hence the shift by one and a count of
      // alignmentCount + 1.
      row[0] = 6;
      for (int a = 0; a < version.alignmentCount; ++a)
        row[static_cast<size_t>(a) + 1] = version.alignmentPositions[static_cast<size_t>(a)];
      built.counts[static_cast<size_t>(v)] = version.alignmentCount + 1;
    }
    return built;
  }();
  return rows;
}

}  // namespace

int32_t gs1QrDataCodewords(int level, int version) { return info(version).dataCodewords[levelIndex(level)]; }

int32_t gs1QrBlockCounts(int level, int version) {
  return info(version).firstGroup[levelIndex(level)].blockCount +
         info(version).secondGroup[levelIndex(level)].blockCount;
}

int32_t gs1QrSymbolSizes(int version) { return 4 * version + 17; }

int32_t gs1QrTotalCodewords(int version) { return info(version).totalCodewords; }

std::span<const int32_t> gs1QrAlignmentPositions(int version) {
  const auto& rows = alignmentRows();
  return {rows.positions[static_cast<size_t>(version)].data(),
          static_cast<size_t>(rows.counts[static_cast<size_t>(version)])};
}

}  // namespace qb::barcode
