#include "data/db/xls_shown_cells.h"

#include <QString>
#include <algorithm>
#include <bit>
#include <utility>

#include "data/db/number_format.h"
#include "data/db/sheet_table.h"
#include "data/db/xls_grid_claims.h"
#include "data/db/xls_records.h"
#include "platform/text.h"

namespace qb::data::db {

namespace {

// The records read (BIFF8 numbering).
constexpr std::uint16_t kEof = 0x000A, kDateMode = 0x0022, kBoundSheet = 0x0085, kFormat = 0x041E,
                        kXf = 0x00E0, kNumber = 0x0203, kRk = 0x027E, kMulRk = 0x00BD, kFormula = 0x0006,
                        kLabelSst = 0x00FD, kLabel = 0x0204, kRichString = 0x00D6, kBoolErr = 0x0205,
                        kString = 0x0207;
constexpr std::uint16_t kBiff8Version = 0x0600;
constexpr std::uint8_t kWorksheetType = 0x00;
// Flags of a BIFF8 string: 16-bit characters, rich-text runs, an extension.
constexpr std::uint8_t kHighBytes = 0x01, kExtended = 0x04, kRichText = 0x08;
// A FORMULA result whose top two bytes are these holds no number (a text,
// a truth value, an error or nothing).
constexpr std::uint16_t kFormulaNotANumber = 0xFFFF;
// What such a result holds (its first byte).
constexpr std::uint8_t kFormulaText = 0x00, kFormulaTruth = 0x01, kFormulaError = 0x02;

// The error codes of BOOLERR and FORMULA records, and the texts the
// spreadsheet shows for them.
constexpr std::pair<std::uint8_t, std::string_view> kErrorTexts[] = {
    {0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"}, {0x17, "#REF!"},
    {0x1D, "#NAME?"}, {0x24, "#NUM!"},   {0x2A, "#N/A"},    {0x2B, "#GETTING_DATA"},
};

std::optional<DbValue> errorValue(std::uint8_t code) {
  for (const auto& [known, text] : kErrorTexts)
    if (known == code) return sheetErrorValue(text);
  return std::nullopt;
}

double doubleAt(std::string_view bytes, std::size_t at) {
  const std::uint64_t bits = std::uint64_t{biffU32(bytes, at)} | std::uint64_t{biffU32(bytes, at + 4)} << 32;
  return std::bit_cast<double>(bits);
}

// An RK number: a 30-bit integer or the top 30 bits of a double, perhaps
// times 100.
double rkNumber(std::uint32_t rk) {
  constexpr std::uint32_t kInteger = 0x02, kHundredths = 0x01;
  double value = 0.0;
  if (rk & kInteger)
    value = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
  else
    value = std::bit_cast<double>(std::uint64_t{rk & 0xFFFFFFFCu} << 32);
  return (rk & kHundredths) ? value / 100.0 : value;
}

// The characters of a BIFF8 string whose flags byte is at `at` and which
// holds `count` characters; the characters that are there when the record
// ends first.
QString biffText(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at >= bytes.size()) return {};
  const auto flags = static_cast<std::uint8_t>(bytes[at++]);
  if (flags & kRichText) at += 2;
  if (flags & kExtended) at += 4;
  QString text;
  for (std::size_t i = 0; i < count; ++i) {
    if (flags & kHighBytes) {
      if (at + 2 > bytes.size()) break;
      text += QChar(biffU16(bytes, at));
      at += 2;
    } else {
      if (at >= bytes.size()) break;
      text += QChar(static_cast<unsigned char>(bytes[at++]));
    }
  }
  return text;
}

std::string gbkOf(const QString& text) { return platform::utf8ToGbk(text.toStdString()); }

}  // namespace

// Walks the record stream: the globals first, then each sheet's substream
// (a BOF to its EOF, charts nested within).
class XlsShownCellReader {
  using Place = XlsShownCells::Place;

 public:
  explicit XlsShownCellReader(XlsShownCells& into) : into_(into) {}

  void visit(const BiffRecord& r) {
    if (isBofRecord(r.type)) {
      startSubstream(r);
    } else if (r.type == kEof) {
      if (depth_ > 0 && --depth_ == 0) sheet_ = nullptr;
    } else if (!biff8_ || depth_ != 1) {
      return;
    } else if (sheet_ == nullptr) {
      globalRecord(r);
    } else {
      cellRecord(r);
    }
  }

 private:
  void startSubstream(const BiffRecord& r) {
    if (depth_++ > 0) return;
    if (!globalsRead_) {
      globalsRead_ = true;
      biff8_ = biffU16(r.data, 0) == kBiff8Version;
      return;
    }
    const auto sheet = sheetStarts_.find(r.offset);
    if (sheet == sheetStarts_.end()) return;
    into_.sheets_.push_back({sheet->second, {}, {}, {}});
    sheet_ = &into_.sheets_.back();
  }

  void globalRecord(const BiffRecord& r) {
    const std::string_view d = r.data;
    if (r.type == kFormat && d.size() >= 5) {
      into_.formats_[biffU16(d, 0)] = biffText(d, 4, biffU16(d, 2)).toStdString();
    } else if (r.type == kXf && d.size() >= 4) {
      into_.styleFormats_.push_back(biffU16(d, 2));
    } else if (r.type == kDateMode && d.size() >= 2) {
      into_.date1904_ = biffU16(d, 0) == 1;
    } else if (r.type == kBoundSheet && d.size() >= 8 && static_cast<std::uint8_t>(d[5]) == kWorksheetType) {
      sheetStarts_[biffU32(d, 0)] = gbkOf(biffText(d, 7, static_cast<unsigned char>(d[6])));
    }
  }

  void cellRecord(const BiffRecord& r) {
    const std::string_view d = r.data;
    const std::uint32_t row = biffU16(d, 0), column = biffU16(d, 2);
    const std::optional<Place> textFormula = std::exchange(textFormula_, std::nullopt);
    if (r.type == kString && textFormula && d.size() >= 3) {
      sheet_->shownTexts[*textFormula] = DbValue::ofText(gbkOf(biffText(d, 2, biffU16(d, 0))));
    } else if (r.type == kBoolErr && d.size() >= 8) {
      shownText({row, column}, d[7] != 0, static_cast<std::uint8_t>(d[6]));
    } else if (r.type == kFormula && d.size() >= 14 && biffU16(d, 12) == kFormulaNotANumber) {
      const auto kind = static_cast<std::uint8_t>(d[6]);
      if (kind == kFormulaText) textFormula_ = Place{row, column};
      if (kind == kFormulaTruth || kind == kFormulaError)
        shownText({row, column}, kind == kFormulaError, static_cast<std::uint8_t>(d[8]));
    } else if (r.type == kNumber && d.size() >= 14) {
      put(row, column, biffU16(d, 4), doubleAt(d, 6));
    } else if (r.type == kRk && d.size() >= 10) {
      put(row, column, biffU16(d, 4), rkNumber(biffU32(d, 6)));
    } else if (r.type == kMulRk && d.size() >= 12) {
      // Row, first column, then a style and an RK number a cell, then the
      // last column.
      const std::size_t cells = (d.size() - 6) / 6;
      for (std::size_t i = 0; i < cells; ++i)
        put(row, column + static_cast<std::uint32_t>(i), biffU16(d, 4 + 6 * i),
            rkNumber(biffU32(d, 6 + 6 * i)));
    } else if (r.type == kFormula && d.size() >= 14 && biffU16(d, 12) != kFormulaNotANumber) {
      put(row, column, biffU16(d, 4), doubleAt(d, 6));
    } else if ((r.type == kLabelSst || r.type == kLabel || r.type == kRichString) && d.size() >= 6) {
      sheet_->textStyles[{row, column}] = biffU16(d, 4);
    }
  }

  void put(std::uint32_t row, std::uint32_t column, std::uint16_t style, double value) {
    sheet_->cells[{row, column}] = {value, style};
  }

  void shownText(Place place, bool error, std::uint8_t value) {
    const std::optional<DbValue> shown = error ? errorValue(value) : sheetTruthValue(value != 0);
    if (shown) sheet_->shownTexts[place] = *shown;
  }

  XlsShownCells& into_;
  std::map<std::size_t, std::string> sheetStarts_;  // BOF offset -> sheet name (GBK)
  XlsShownCells::Sheet* sheet_ = nullptr;
  std::optional<Place> textFormula_;  // a formula whose text the next record holds
  int depth_ = 0;
  bool globalsRead_ = false;
  bool biff8_ = false;
};

XlsShownCells XlsShownCells::read(std::string_view file) {
  XlsShownCells cells;
  const std::optional<std::string> stream = xlsRecordStream(file);
  if (!stream) return cells;
  XlsShownCellReader reader(cells);
  forEachBiffRecord(*stream, [&reader](const BiffRecord& r) { reader.visit(r); });
  return cells;
}

const XlsShownCells::Sheet* XlsShownCells::sheetNamed(std::string_view sheetGbk) const {
  for (const Sheet& sheet : sheets_)
    if (sheet.nameGbk == sheetGbk) return &sheet;
  return nullptr;
}

std::optional<XlsFormattedNumber> XlsShownCells::numberAt(std::string_view sheetGbk, std::uint32_t row,
                                                          std::uint32_t column) const {
  const Sheet* sheet = sheetNamed(sheetGbk);
  if (!sheet) return std::nullopt;
  const auto cell = sheet->cells.find({row, column});
  if (cell == sheet->cells.end()) return std::nullopt;
  return XlsFormattedNumber{cell->second.value, codeOfStyle(cell->second.style)};
}

std::optional<DbValue> XlsShownCells::shownTextAt(std::string_view sheetGbk, std::uint32_t row,
                                                  std::uint32_t column) const {
  const Sheet* sheet = sheetNamed(sheetGbk);
  if (!sheet) return std::nullopt;
  const auto shown = sheet->shownTexts.find({row, column});
  if (shown == sheet->shownTexts.end()) return std::nullopt;
  return shown->second;
}

std::optional<std::string_view> XlsShownCells::textCodeAt(std::string_view sheetGbk, std::uint32_t row,
                                                          std::uint32_t column) const {
  const Sheet* sheet = sheetNamed(sheetGbk);
  if (!sheet) return std::nullopt;
  const auto style = sheet->textStyles.find({row, column});
  if (style == sheet->textStyles.end()) return std::nullopt;
  return codeOfStyle(style->second);
}

std::optional<std::vector<XlsShownCells::Place>> XlsShownCells::cellPlaces(std::string_view sheetGbk) const {
  const Sheet* sheet = sheetNamed(sheetGbk);
  if (!sheet) return std::nullopt;
  std::vector<Place> places;
  for (const auto& [place, cell] : sheet->cells) places.push_back(place);
  for (const auto& [place, style] : sheet->textStyles) places.push_back(place);
  for (const auto& [place, value] : sheet->shownTexts) places.push_back(place);
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

std::string_view XlsShownCells::codeOfStyle(std::uint16_t style) const {
  return workbookNumberFormat(style < styleFormats_.size() ? styleFormats_[style] : 0, formats_);
}

}  // namespace qb::data::db
