#include "export/xls_list_workbook.h"

#include <algorithm>

#include "export/compound_document.h"
#include "platform/gdi/metafile/record_bytes.h"
#include "platform/text.h"

namespace qb::exporting {

namespace {

// BIFF8 record types.
enum : std::uint16_t {
  kBof = 0x0809,
  kEof = 0x000A,
  kCodePage = 0x0042,
  kWindow1 = 0x003D,
  kFont = 0x0031,
  kXf = 0x00E0,
  kStyle = 0x0293,
  kBoundSheet = 0x0085,
  kSst = 0x00FC,
  kContinue = 0x003C,
  kDimensions = 0x0200,
  kWindow2 = 0x023E,
  kLabelSst = 0x00FD,
};

constexpr size_t kMaxRecordData = 8224;
constexpr std::uint16_t kUtf16CodePage = 1200;
constexpr std::uint16_t kCellXf = 15;  // the first cell format, after the 15 style formats
constexpr std::uint16_t kGlobalsBof = 0x0005;
constexpr std::uint16_t kSheetBof = 0x0010;
constexpr std::uint8_t kUnicodeText = 0x01;

using Data = std::vector<std::uint8_t>;
using platform::gdi::RecordBytes;

void record(RecordBytes& out, std::uint16_t type, const Data& body) {
  out.u16(type);
  out.u16(static_cast<std::uint16_t>(body.size()));
  out.bytes(body);
}

Data bof(std::uint16_t kind) {
  RecordBytes d;
  d.u16(0x0600);  // BIFF8
  d.u16(kind);
  d.u16(0x0DBB);  // build
  d.u16(0x07CC);  // year
  d.u32(0);
  d.u32(0x00000006);  // lowest version that can read it
  return d.take();
}

Data window1() {
  RecordBytes d;
  for (std::uint16_t v : {0, 0, 0x3000, 0x2000, 0x0038, 0, 0, 1, 0x0258}) d.u16(v);
  return d.take();
}

Data font() {
  RecordBytes d;
  for (std::uint16_t v : {200, 0, 0x7FFF, 400, 0}) d.u16(v);  // 10 pt, colour, weight, escapement
  d.u8(0);                                                    // underline
  d.u8(0);                                                    // family
  d.u8(0);                                                    // character set
  d.u8(0);
  const std::string face = "Arial";
  d.u8(static_cast<std::uint8_t>(face.size()));
  d.u8(0);  // 8-bit characters
  d.bytes(face);
  return d.take();
}

Data xf(bool style) {
  RecordBytes d;
  d.u16(0);  // font
  d.u16(0);  // number format
  d.u16(style ? 0xFFF5 : 0x0001);
  for (std::uint16_t v : {0x0020, 0, 0, 0, 0, 0x20C0}) d.u16(v);
  return d.take();
}

Data boundSheet(const std::string& name, std::uint32_t offset) {
  RecordBytes d;
  d.u32(offset);
  d.u8(0);  // visible
  d.u8(0);  // worksheet
  d.u8(static_cast<std::uint8_t>(name.size()));
  d.u8(0);
  d.bytes(name);
  return d.take();
}

// The shared strings: one SST record followed by CONTINUE records when it
// grows past a record's size. A string's characters may run on into the
// next record, which then starts with the string's option byte again; its
// count and option byte are never divided.
void sharedStrings(RecordBytes& out, const std::vector<std::u16string>& strings) {
  std::vector<RecordBytes> bodies(1);
  bodies[0].u32(static_cast<std::uint32_t>(strings.size()));
  bodies[0].u32(static_cast<std::uint32_t>(strings.size()));
  for (const std::u16string& s : strings) {
    if (bodies.back().size() + 3 + 2 > kMaxRecordData) bodies.emplace_back();
    bodies.back().u16(static_cast<std::uint16_t>(s.size()));
    bodies.back().u8(kUnicodeText);
    for (size_t i = 0; i < s.size(); ++i) {
      if (bodies.back().size() + 2 > kMaxRecordData) {
        bodies.emplace_back();
        bodies.back().u8(kUnicodeText);
      }
      bodies.back().u16(static_cast<std::uint16_t>(s[i]));
    }
  }
  for (size_t i = 0; i < bodies.size(); ++i) record(out, i == 0 ? kSst : kContinue, bodies[i].data());
}

// A worksheet of `rows` rows of `columns` text cells, cell (r, c) holding
// shared string r * columns + c.
Data sheet(size_t rows, size_t columns) {
  RecordBytes out;
  record(out, kBof, bof(kSheetBof));
  RecordBytes dimensions;
  dimensions.u32(0);
  dimensions.u32(static_cast<std::uint32_t>(rows));
  dimensions.u16(0);
  dimensions.u16(static_cast<std::uint16_t>(rows > 0 ? columns : 0));
  dimensions.u16(0);
  record(out, kDimensions, dimensions.data());
  RecordBytes window;
  for (std::uint16_t v : {rows > 0 ? 0x06B6 : 0x00B6, 0, 0, 0x0040, 0, 0, 0, 0, 0}) window.u16(v);
  record(out, kWindow2, window.data());
  for (size_t r = 0; r < rows; ++r) {
    for (size_t c = 0; c < columns; ++c) {
      RecordBytes cell;
      cell.u16(static_cast<std::uint16_t>(r));
      cell.u16(static_cast<std::uint16_t>(c));
      cell.u16(kCellXf);
      cell.u32(static_cast<std::uint32_t>(r * columns + c));
      record(out, kLabelSst, cell.data());
    }
  }
  record(out, kEof, {});
  return out.take();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> xlsListWorkbook(const std::string& header,
                                                         const std::vector<std::string>& rows) {
  std::vector<std::vector<std::string>> table;
  table.reserve(rows.size() + 1);
  table.push_back({header});
  for (const std::string& row : rows) table.push_back({row});
  return xlsTableWorkbook(table);
}

std::optional<std::vector<std::uint8_t>> xlsTableWorkbook(const std::vector<std::vector<std::string>>& rows) {
  if (rows.size() > kXlsMaxRows) return std::nullopt;
  const size_t columns = rows.empty() ? 0 : rows.front().size();
  if (columns > kXlsMaxColumns) return std::nullopt;
  std::vector<std::u16string> strings;
  strings.reserve(rows.size() * columns);
  for (const std::vector<std::string>& row : rows) {
    if (row.size() != columns) return std::nullopt;
    for (const std::string& cell : row) strings.push_back(platform::gbkToUtf16(cell));
  }
  for (const std::u16string& s : strings)
    if (s.size() > 0xFFFF) return std::nullopt;

  const char* names[] = {"Sheet1", "Sheet2", "Sheet3"};
  const Data sheets[] = {sheet(rows.size(), columns), sheet(0, 0), sheet(0, 0)};
  // The globals first with the sheets' offsets left at 0, to learn where
  // the sheets begin.
  auto globals = [&](const std::uint32_t(&offsets)[3]) {
    RecordBytes out;
    record(out, kBof, bof(kGlobalsBof));
    RecordBytes codePage;
    codePage.u16(kUtf16CodePage);
    record(out, kCodePage, codePage.data());
    record(out, kWindow1, window1());
    // Font 4 does not exist in the format: five records give fonts 0-3 and 5.
    for (int i = 0; i < 5; ++i) record(out, kFont, font());
    for (int i = 0; i < 15; ++i) record(out, kXf, xf(true));
    record(out, kXf, xf(false));
    record(out, kStyle, {0x00, 0x80, 0x00, 0xFF});
    for (int i = 0; i < 3; ++i) record(out, kBoundSheet, boundSheet(names[i], offsets[i]));
    sharedStrings(out, strings);
    record(out, kEof, {});
    return out.take();
  };
  std::uint32_t offsets[3] = {0, 0, 0};
  const size_t globalsSize = globals(offsets).size();
  size_t at = globalsSize;
  for (int i = 0; i < 3; ++i) {
    offsets[i] = static_cast<std::uint32_t>(at);
    at += sheets[i].size();
  }
  Data stream = globals(offsets);
  for (const Data& s : sheets) stream.insert(stream.end(), s.begin(), s.end());
  return compoundDocument(u"Workbook", std::move(stream));
}

}  // namespace qb::exporting
