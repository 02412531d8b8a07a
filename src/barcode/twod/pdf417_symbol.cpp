#include "barcode/twod/pdf417_symbol.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "barcode/twod/gf929_reed_solomon.h"
#include "barcode/twod/module_run_rows.h"
#include "barcode/twod/pdf417_compaction.h"
#include "barcode/twod/pdf417_patterns.h"
#include "barcode/twod/pdf417_segmentation.h"

namespace qb::barcode {
namespace {

constexpr size_t kMaxTextBytes = 5420;

int checkWordCount(int level) { return 1 << (level + 1); }

int automaticLevel(int dataWords) {
  if (dataWords <= 40) return 2;
  if (dataWords <= 160) return 3;
  if (dataWords <= 320) return 4;
  return 5;
}

constexpr int kMaxRows = 90, kMinRows = 3, kMaxColumns = 30, kMaxCodewords = 928, kMaxLevel = 8;

// Rows from the columns: as many as the code words need, three at least.
int rowsForColumns(int total, int columns) {
  const int q = (total - 1) / columns;
  return q < 2 ? kMinRows : q + 1;
}

// The columns that give the symbol the preferred proportions (aspect 0.5,
// rows 3 modules high).
int proportionalColumns(int total) {
  const double a = 0.5, h = 3.0;
  const double b = 73.0 * a - 4.0;
  double columns = (std::sqrt(b * b + 68.0 * a * total * h) - b) / (34.0 * a) + 0.5;
  return std::clamp(static_cast<int>(columns), 1, 30);
}

// The automatic size: rows from the proportional columns, the columns
// widened where the rows would pass 90, and the largest symbols where even
// that passes 928 code words.
Pdf417Layout automaticSize(int total) {
  Pdf417Layout layout;
  layout.columns = proportionalColumns(total);
  layout.rows = rowsForColumns(total, layout.columns);
  if (layout.rows > kMaxRows) {
    layout.rows = kMaxRows;
    layout.columns = (total - 1) / kMaxRows + 1;
  }
  if (layout.rows * layout.columns > kMaxCodewords)
    layout = layout.columns < 22 ? Pdf417Layout{58, 16, 0} : Pdf417Layout{32, 29, 0};
  return layout;
}

// Left and right row indicators of row r.
std::pair<int, int> rowIndicators(int r, const Pdf417Layout& layout) {
  const int c = 30 * (r / 3);
  const int rowsPart = (layout.rows - 1) / 3;
  const int levelPart = 3 * layout.errorLevel + (layout.rows - 1) % 3;
  const int columnsPart = layout.columns - 1;
  switch (r % 3) {
    case 0:
      return {c + rowsPart, c + columnsPart};
    case 1:
      return {c + levelPart, c + rowsPart};
    default:
      return {c + columnsPart, c + levelPart};
  }
}

// The run text of one pattern, as a row holding only it would read.
std::string runsOf(uint32_t pattern, int modules) {
  RunTextWriter writer;
  writer.addPattern(pattern, modules);
  writer.endRow();
  std::string runs = writer.text();
  runs.pop_back();
  return runs;
}

enum Guard { kStart, kStop };
const std::string& patternRuns(Guard guard) {
  static const std::string start = runsOf(kPdf417StartPattern, 17), stop = runsOf(kPdf417StopPattern, 18);
  return guard == kStart ? start : stop;
}

// The run texts of every symbol character of the three clusters, made once.
const std::string& characterRuns(int cluster, int codeword) {
  static const std::vector<std::string> table = [] {
    std::vector<std::string> runs;
    runs.reserve(3 * kPdf417Modulus);
    for (int c = 0; c < 3; ++c)
      for (int word = 0; word < kPdf417Modulus; ++word) runs.push_back(runsOf(pdf417Pattern(c, word), 17));
    return runs;
  }();
  return table[static_cast<size_t>(cluster * kPdf417Modulus + codeword)];
}

}  // namespace

int pdf417MaxLevel(int room) {
  for (int n = 8; n >= 1; --n)
    if (checkWordCount(n) <= room) return n;
  return 0;
}

std::optional<Pdf417Layout> choosePdf417Layout(int dataWords, const Pdf417Request& request) {
  // A level, a row or a column count that was asked is kept as the least
  // the symbol gives: data that does not fit them is refused, never printed
  // at a lower level or another size. What is automatic the encoder chooses,
  // and the room a size leaves over goes to error correction, raising the
  // level (asked or automatic) as far as it fills.
  const bool levelAsked = request.errorLevel >= 0;
  const int level = levelAsked
                        ? std::min(request.errorLevel, kMaxLevel)
                        : std::clamp(automaticLevel(dataWords), 0, pdf417MaxLevel(kMaxCodewords - dataWords));
  const int total = dataWords + checkWordCount(level);
  if (total > kMaxCodewords) return std::nullopt;
  const bool rowsAsked = request.rows >= 0, columnsAsked = request.columns >= 0;
  Pdf417Layout layout;
  if (rowsAsked) layout.rows = std::clamp(request.rows, kMinRows, kMaxRows);
  if (columnsAsked) layout.columns = std::clamp(request.columns, 1, kMaxColumns);
  if (rowsAsked && !columnsAsked) layout.columns = (total - 1) / layout.rows + 1;
  if (columnsAsked && !rowsAsked) layout.rows = rowsForColumns(total, layout.columns);
  if (!rowsAsked && !columnsAsked) layout = automaticSize(total);
  const int n = layout.rows * layout.columns;
  if (layout.rows > kMaxRows || layout.columns > kMaxColumns || n > kMaxCodewords || n < total)
    return std::nullopt;
  layout.errorLevel = std::max(level, pdf417MaxLevel(n - dataWords));
  return layout;
}

Pdf417Symbol buildPdf417Symbol(std::string_view text, const Pdf417Request& request) {
  Pdf417Symbol symbol;
  if (text.size() > kMaxTextBytes) return symbol;
  Pdf417DataWords data = compactPdf417Text(text);
  if (data.tooBig) return symbol;
  // An empty text has no data code words and leaves even the length
  // descriptor's place to error correction.
  const int dataWords = text.empty() ? 0 : static_cast<int>(data.codewords.size());
  const std::optional<Pdf417Layout> layout = choosePdf417Layout(dataWords, request);
  if (!layout) return symbol;
  symbol.layout = *layout;
  const int n = symbol.layout.rows * symbol.layout.columns;
  const int check = checkWordCount(symbol.layout.errorLevel);
  if (!text.empty()) symbol.codewords = std::move(data.codewords);
  symbol.codewords.resize(static_cast<size_t>(n - check), kLatchText);
  if (!symbol.codewords.empty()) symbol.codewords[0] = n - check;
  std::vector<int> ec = gf929CheckWords(symbol.codewords, check);
  symbol.codewords.insert(symbol.codewords.end(), ec.begin(), ec.end());
  symbol.ok = true;
  return symbol;
}

std::string pdf417RunText(const Pdf417Symbol& symbol, bool truncated) {
  // Every symbol character starts with a bar and ends with a space, so runs
  // never join across characters: a row is the characters' own run texts
  // joined by commas.
  const Pdf417Layout& layout = symbol.layout;
  std::string text;
  text.reserve(static_cast<size_t>(layout.rows) * static_cast<size_t>(layout.columns + 4) * 18);
  const auto add = [&](const std::string& runs) {
    if (!text.empty() && text.back() != '#') text.push_back(',');
    text.append(runs);
  };
  for (int r = 0; r < layout.rows; ++r) {
    const int cluster = r % 3;
    auto [left, right] = rowIndicators(r, layout);
    add(patternRuns(kStart));
    add(characterRuns(cluster, left));
    for (int c = 0; c < layout.columns; ++c)
      add(characterRuns(cluster, symbol.codewords[static_cast<size_t>(r * layout.columns + c)]));
    if (truncated) {
      add("1");  // one dark module closes a truncated row
    } else {
      add(characterRuns(cluster, right));
      add(patternRuns(kStop));
    }
    text.push_back('#');
  }
  return text;
}

}  // namespace qb::barcode
