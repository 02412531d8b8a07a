/*
 * Turns a batch grid into the bytes of a batch data file and back. Writing appends the tag,
 * version, counts and cells to one string. Reading runs the same sequence through a cursor that
 * checks the remaining bytes before each step, and the first mismatch abandons the whole grid. The
 * two directions must change together, since no cell carries its row or column number.
 */
#include "data/batch/batch_data_file.h"

#include <cstring>

namespace qb::data {

namespace {

// The smallest cells a file can hold: a kind byte and an empty text's
// length, or a kind byte and a check byte.
constexpr std::uint64_t kSmallestText = 1 + 4;
constexpr std::uint64_t kSmallestLogical = 1 + 1;

// Written by shifts, so the byte order is the same on every machine: 258 becomes 02 01 00 00. The
// unsigned copy keeps the shifts well defined for negative values.
void putInt(std::string& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

void putText(std::string& out, const std::string& text) {
  out.push_back(static_cast<char>(BatchCellKind::Text));
  putInt(out, static_cast<std::int32_t>(text.size()));
  out += text;
}

void putLogical(std::string& out, bool on) {
  out.push_back(static_cast<char>(BatchCellKind::Logical));
  out.push_back(on ? 1 : 0);
}

// Cursor over the file's bytes; at_ never passes their end, so remaining() cannot wrap. A read
// that fails may already have consumed the kind byte or length, so the caller has to give up after
// a failure instead of trying another kind.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::uint64_t remaining() const { return bytes_.size() - at_; }
  bool atEnd() const { return at_ == bytes_.size(); }

  std::optional<std::int32_t> integer() {
    if (remaining() < 4) return std::nullopt;
    std::uint32_t u = 0;
    // Without the unsigned char step, a byte of 0x80 or more could be sign-extended and overwrite
    // the higher bytes.
    for (int i = 0; i < 4; ++i) u |= std::uint32_t(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return static_cast<std::int32_t>(u);
  }

  std::optional<unsigned char> byte() {
    if (remaining() < 1) return std::nullopt;
    return static_cast<unsigned char>(bytes_[at_++]);
  }

  // Compares with the start of the bytes, not with at_, so it has to be the first read.
  bool tag() {
    if (remaining() < sizeof kBatchFileTag ||
        std::memcmp(bytes_.data(), kBatchFileTag, sizeof kBatchFileTag) != 0)
      return false;
    at_ += sizeof kBatchFileTag;
    return true;
  }

  std::optional<std::string> text() {
    // An empty optional compares unequal to a value, so this refuses the end of the input as well
    // as a wrong kind.
    if (byte() != static_cast<unsigned char>(BatchCellKind::Text)) return std::nullopt;
    const std::optional<std::int32_t> length = integer();
    if (!length || *length < 0 || std::uint64_t(*length) > remaining()) return std::nullopt;
    std::string text(bytes_.substr(at_, static_cast<std::size_t>(*length)));
    at_ += static_cast<std::size_t>(*length);
    return text;
  }

  std::optional<bool> logical() {
    if (byte() != static_cast<unsigned char>(BatchCellKind::Logical)) return std::nullopt;
    const std::optional<unsigned char> value = byte();
    if (!value || *value > 1) return std::nullopt;
    return *value == 1;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::string writeBatchData(const BatchGrid& grid) {
  std::string out(kBatchFileTag, sizeof kBatchFileTag);
  putInt(out, kBatchFileVersion);
  putInt(out, grid.rowCount());
  putInt(out, grid.columnCount());
  for (int column = 0; column < grid.columnCount(); ++column) putText(out, grid.header(column));
  // Row 0 went out above as the header. Records carry no length of their own; the reader counts on
  // columnCount - 1 texts after each logical.
  for (int row = 1; row < grid.rowCount(); ++row) {
    const BatchRecord& record = grid.record(row);
    putLogical(out, record.enabled);
    for (const std::string& text : record.texts) putText(out, text);
  }
  return out;
}

std::optional<BatchGrid> readBatchData(std::string_view bytes) {
  Reader in(bytes);
  if (!in.tag() || in.integer() != kBatchFileVersion) return std::nullopt;
  const std::optional<std::int32_t> rows = in.integer();
  const std::optional<std::int32_t> columns = in.integer();
  // Every grid has its header row and the enabled and copy columns.
  if (!rows || !columns || *rows < 1 || *columns <= kBatchCopiesColumn) return std::nullopt;
  const std::uint64_t records = std::uint64_t(*rows) - 1;
  const std::uint64_t texts = std::uint64_t(*columns) - 1;
  // The least the counts can take up. With 3 rows and 4 columns the header needs 4 * 5 = 20 bytes
  // and each record 2 + 3 * 5 = 17, so at least 54 must remain.
  const std::uint64_t smallestHeader = std::uint64_t(*columns) * kSmallestText;
  const std::uint64_t smallestRecord = kSmallestLogical + texts * kSmallestText;
  // The first test keeps the subtraction from wrapping, and dividing avoids a product of records
  // and size that could overflow.
  if (smallestHeader > in.remaining() || records > (in.remaining() - smallestHeader) / smallestRecord)
    return std::nullopt;

  BatchGrid grid;
  // The width comes first: setHeader needs its column to exist, and appendRecord cuts or pads each
  // record to the grid's width.
  grid.setColumnCount(*columns);
  for (int column = 0; column < *columns; ++column) {
    std::optional<std::string> header = in.text();
    if (!header) return std::nullopt;
    grid.setHeader(column, std::move(*header));
  }
  grid.reserveRecords(static_cast<std::size_t>(records));
  for (std::uint64_t row = 0; row < records; ++row) {
    BatchRecord record;
    const std::optional<bool> enabled = in.logical();
    if (!enabled) return std::nullopt;
    record.enabled = *enabled;
    record.texts.reserve(static_cast<std::size_t>(texts));
    for (std::uint64_t column = 0; column < texts; ++column) {
      std::optional<std::string> text = in.text();
      if (!text) return std::nullopt;
      record.texts.push_back(std::move(*text));
    }
    grid.appendRecord(std::move(record));
  }
  // Bytes after the last cell mean the counts do not describe the file, so it is refused.
  if (!in.atEnd()) return std::nullopt;
  return grid;
}

}  // namespace qb::data
