#include "data/db/xls_grid_claims.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/db/xls_records.h"

namespace qb::data::db {

namespace {

// Compound File Binary format (MS-CFB): a header, sectors chained by the
// file allocation table, a directory of streams; streams shorter than the
// cut-off live in 64-byte sectors of the mini stream.
constexpr std::string_view kSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
constexpr std::uint32_t kLastRealSector = 0xFFFFFFFA;
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kDirectoryEntryBytes = 128;
// BIFF records: DIMENSIONS of BIFF3-8 (32-bit rows in BIFF8, 16-bit
// before) and of BIFF2.
constexpr std::uint16_t kDimensions = 0x0200, kBiff2Dimensions = 0x0000;
// The BOF record of BIFF5 and BIFF8 and the versions it names.
constexpr std::uint16_t kBof = 0x0809, kBiff5 = 0x0500, kBiff8 = 0x0600;
// FreeXL's record buffer: BIFF8's longest record.
constexpr std::size_t kLargestRecordBytes = 8224;
// A sheet of 16,384 rows of 16 columns, whatever the file holds (4 MB of
// FreeXL's grid).
constexpr std::uint64_t kSmallSheetCells = std::uint64_t{1} << 18;

class CompoundFile {
 public:
  explicit CompoundFile(std::string_view file) : file_(file) {}

  // The workbook's stream ("Workbook", or "Book" of BIFF5); nothing when
  // the structure does not read.
  std::optional<std::string> workbookStream() {
    if (!file_.starts_with(kSignature) || file_.size() < 512) return std::nullopt;
    const std::uint16_t shift = biffU16(file_, 0x1E);
    if ((shift != 9 && shift != 12) || biffU16(file_, 0x20) != 6) return std::nullopt;
    sectorBytes_ = std::size_t{1} << shift;
    if (!readFat()) return std::nullopt;
    const std::optional<std::string> directory =
        chain(biffU32(file_, 0x30), fat_, sectorBytes_, std::nullopt);
    if (!directory) return std::nullopt;
    // The entries as FreeXL finds them: by name alone, in the directory's
    // first sector, the workbook the first entry of its name.
    std::optional<std::size_t> workbook, root;
    const std::size_t entries = std::min(directory->size(), sectorBytes_);
    for (std::size_t at = 0; at + kDirectoryEntryBytes <= entries && !workbook; at += kDirectoryEntryBytes) {
      const std::string_view entry(directory->data() + at, kDirectoryEntryBytes);
      if (named(entry, "Root Entry")) root = at;
      if (named(entry, "Workbook") || named(entry, "Book")) workbook = at;
    }
    if (!workbook) return std::nullopt;
    const std::string_view entry(directory->data() + *workbook, kDirectoryEntryBytes);
    const std::uint32_t start = biffU32(entry, 0x74), size = biffU32(entry, 0x78);
    // FreeXL takes the header's cut-off only from a file with a mini FAT.
    const std::uint32_t cutOff = biffU32(file_, 0x40) > 0 ? biffU32(file_, 0x38) : 0;
    if (size > cutOff) return chain(start, fat_, sectorBytes_, size);
    if (!root || !readMiniStream(std::string_view(directory->data() + *root, kDirectoryEntryBytes)))
      return std::nullopt;
    return chainIn(&miniStream_, start, miniFat_, 64, size);
  }

 private:
  // The entry's name, UTF-16 of ASCII letters, compared with `name`.
  static bool named(std::string_view entry, std::string_view name) {
    if (biffU16(entry, 0x40) != 2 * (name.size() + 1)) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (entry[2 * i] != name[i] || entry[2 * i + 1] != '\0') return false;
    return true;
  }

  std::size_t sectorCount() const { return file_.size() / sectorBytes_ - 1; }

  std::string_view sector(std::uint32_t index) const {
    const std::size_t at = (static_cast<std::size_t>(index) + 1) * sectorBytes_;
    return file_.substr(at, sectorBytes_);
  }

  static std::vector<std::uint32_t> entriesOf(std::string_view bytes) {
    std::vector<std::uint32_t> entries;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) entries.push_back(biffU32(bytes, at));
    return entries;
  }

  bool readFat() {
    std::vector<std::uint32_t> fatSectors;
    for (std::size_t i = 0; i < kHeaderDifatEntries; ++i) {
      const std::uint32_t s = biffU32(file_, 0x4C + 4 * i);
      if (s <= kLastRealSector) fatSectors.push_back(s);
    }
    const std::size_t perDifat = sectorBytes_ / 4 - 1;
    std::uint32_t next = biffU32(file_, 0x44);
    for (std::size_t hops = 0; next <= kLastRealSector; ++hops) {
      if (hops > sectorCount() || next >= sectorCount()) return false;
      const std::string_view difat = sector(next);
      for (std::size_t i = 0; i < perDifat; ++i)
        if (const std::uint32_t s = biffU32(difat, 4 * i); s <= kLastRealSector) fatSectors.push_back(s);
      next = biffU32(difat, 4 * perDifat);
    }
    if (fatSectors.size() > sectorCount()) return false;
    for (std::uint32_t s : fatSectors) {
      if (s >= sectorCount()) return false;
      const std::vector<std::uint32_t> entries = entriesOf(sector(s));
      fat_.insert(fat_.end(), entries.begin(), entries.end());
    }
    return true;
  }

  bool readMiniStream(std::string_view root) {
    const std::optional<std::string> miniFat = chain(biffU32(file_, 0x3C), fat_, sectorBytes_, std::nullopt);
    const std::optional<std::string> stream =
        chain(biffU32(root, 0x74), fat_, sectorBytes_, biffU32(root, 0x78));
    if (!miniFat || !stream) return false;
    miniFat_ = entriesOf(*miniFat);
    miniStream_ = *stream;
    return true;
  }

  // The sectors of a chain in the file, cut to `size` when known.
  std::optional<std::string> chain(std::uint32_t start, const std::vector<std::uint32_t>& table,
                                   std::size_t bytesPerSector, std::optional<std::uint32_t> size) const {
    return chainIn(nullptr, start, table, bytesPerSector, size);
  }

  // A chain of the file (`within` null) or of the mini stream `within`.
  std::optional<std::string> chainIn(const std::string* within, std::uint32_t start,
                                     const std::vector<std::uint32_t>& table, std::size_t bytesPerSector,
                                     std::optional<std::uint32_t> size) const {
    if (size && *size > file_.size()) return std::nullopt;
    std::string bytes;
    for (std::uint32_t s = start; s <= kLastRealSector;) {
      // A chain longer than its table has a loop.
      if (bytes.size() > table.size() * bytesPerSector || s >= table.size()) return std::nullopt;
      if (within == nullptr) {
        if (s >= sectorCount()) return std::nullopt;
        bytes.append(sector(s));
      } else {
        const std::size_t at = static_cast<std::size_t>(s) * bytesPerSector;
        if (at + bytesPerSector > within->size()) return std::nullopt;
        bytes.append(*within, at, bytesPerSector);
      }
      if (size && bytes.size() >= *size) break;
      s = table[s];
    }
    if (size) {
      if (bytes.size() < *size) return std::nullopt;
      bytes.resize(*size);
    }
    return bytes;
  }

  std::string_view file_;
  std::size_t sectorBytes_ = 512;
  std::vector<std::uint32_t> fat_, miniFat_;
  std::string miniStream_;
};

bool isSheetStart(std::uint16_t type) {
  return type == kBof || type == 0x0409 || type == 0x0209 || type == 0x0009;
}

// The cell records whose first fields are the cell's row and column
// (BIFF2-8), and those of a run of cells ending in their last column.
bool isCellRecord(std::uint16_t type) {
  switch (type) {
    case 0x0001:
    case 0x0002:
    case 0x0003:
    case 0x0004:
    case 0x0005:  // BIFF2 cells
    case 0x0006:
    case 0x00D6:
    case 0x00FD:
    case 0x0201:
    case 0x0203:
    case 0x0204:
    case 0x0205:
    case 0x027E:
      return true;
    default:
      return false;
  }
}
bool isCellRun(std::uint16_t type) { return type == 0x00BD || type == 0x00BE; }  // MULRK, MULBLANK

// One sheet's grid as FreeXL takes it: its DIMENSIONS record's (the last
// of several: each one FreeXL meets sets the grid again), or, for a sheet
// without one before its cells, the largest row and column its cell
// records name.
class SheetGridClaim {
 public:
  // A grid of no columns still costs a step per row: FreeXL walks every
  // claimed row to set its cells up and again to free them.
  void dimensions(std::uint64_t rows, std::uint64_t columns) {
    dimensioned_ = true;
    largest_ = std::max(largest_, rows * std::max<std::uint64_t>(columns, 1));
  }
  void cell(std::uint64_t row, std::uint64_t column) {
    if (dimensioned_) return;
    lastRow_ = std::max(lastRow_, row);
    lastColumn_ = std::max(lastColumn_, column);
    cells_ = true;
  }
  void end() {
    if (!dimensioned_ && cells_) largest_ = std::max(largest_, (lastRow_ + 1) * (lastColumn_ + 1));
    dimensioned_ = cells_ = false;
    lastRow_ = lastColumn_ = 0;
  }
  std::uint64_t largest() const { return largest_; }

 private:
  bool dimensioned_ = false, cells_ = false;
  std::uint64_t lastRow_ = 0, lastColumn_ = 0, largest_ = 0;
};

// FreeXL copies each record over the start of one buffer and reads a
// record's fields from that buffer whatever the record's length: a short
// DIMENSIONS record takes its rows and columns from the bytes a longer
// record before it left there. The claim is read as FreeXL reads it.
class RecordBuffer {
 public:
  void take(std::string_view record) {
    std::copy_n(record.begin(), std::min(record.size(), bytes_.size()), bytes_.begin());
  }
  std::string_view bytes() const { return {bytes_.data(), bytes_.size()}; }

 private:
  std::array<char, kLargestRecordBytes> bytes_{};
};

// The largest grid a sheet of a BIFF record stream claims.
std::uint64_t largestGridOf(std::string_view stream) {
  SheetGridClaim sheet;
  RecordBuffer buffer;
  // The version the stream's first record gives a compound file's workbook
  // (BIFF5 or BIFF8); none for an early BIFF stream.
  std::uint16_t version = 0;
  for (std::size_t at = 0; at + 4 <= stream.size();) {
    const std::uint16_t type = biffU16(stream, at), length = biffU16(stream, at + 2);
    const std::string_view record = stream.substr(at + 4, length);
    if (record.size() < length) break;
    buffer.take(record);
    if (at == 0 && type == kBof) version = biffU16(record, 0);
    const std::string_view fields = buffer.bytes();
    if (isSheetStart(type)) sheet.end();
    if (type == kDimensions && version == kBiff8) {
      sheet.dimensions(biffU32(fields, 4), biffU16(fields, 10));
    } else if (type == kDimensions && version == kBiff5) {
      sheet.dimensions(biffU16(fields, 2), biffU16(fields, 6));
    } else if (type == kDimensions && length >= 14) {
      sheet.dimensions(biffU32(record, 4), biffU16(record, 10));
    } else if (type == kDimensions || (type == kBiff2Dimensions && version == 0 && length >= 8)) {
      sheet.dimensions(biffU16(fields, 2), biffU16(fields, 6));
    } else if (isCellRecord(type) && length >= 4) {
      sheet.cell(biffU16(record, 0), biffU16(record, 2));
    } else if (isCellRun(type) && length >= 6) {
      sheet.cell(biffU16(record, 0), biffU16(record, length - 2));
    }
    at += 4 + length;
  }
  sheet.end();
  return sheet.largest();
}

}  // namespace

std::optional<std::uint64_t> largestClaimedGrid(std::string_view file) {
  if (!file.starts_with(kSignature)) return largestGridOf(file);  // an early BIFF file is its stream
  std::optional<std::string> stream = CompoundFile(file).workbookStream();
  if (!stream) return std::nullopt;
  return largestGridOf(*stream);
}

std::uint64_t cellsTheFileCanHold(std::uint64_t fileBytes) { return std::max(kSmallSheetCells, fileBytes); }

std::optional<std::string> xlsRecordStream(std::string_view file) {
  if (!file.starts_with(kSignature)) return std::string(file);
  return CompoundFile(file).workbookStream();
}

}  // namespace qb::data::db
