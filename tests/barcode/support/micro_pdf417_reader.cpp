/*
 * Reads a MicroPDF417 symbol back from its module rows and decodes the text, so tests can check an
 * encoder without an image decoder. Each row is cut into row address patterns and symbol
 * characters, whose sequence from row to row is checked before the codewords are collected. The
 * codewords must then pass the Reed-Solomon check, and what remains without the check words goes
 * to decodePdf417DataWords, which switches between text, byte and numeric compaction. The overload
 * without a check word count derives it from the symbol's width and height.
 */
#include "support/micro_pdf417_reader.h"

#include <map>
#include <string_view>

#include "barcode/twod/micro_pdf417_tables.h"
#include "barcode/twod/pdf417_patterns.h"
#include "support/run_rows_image.h"

namespace qb::test {
namespace {

using Row = std::vector<bool>;

// The first module becomes the highest bit. There is no bounds check, so the caller must know that
// the row has count modules left from at.
uint32_t bitsAt(const Row& row, size_t at, int count) {
  uint32_t value = 0;
  for (int k = 0; k < count; ++k) value = (value << 1) | (row[at + static_cast<size_t>(k)] ? 1u : 0u);
  return value;
}

// Element widths of a pattern that starts dark.
std::vector<int> elementWidths(uint32_t bits, int modules) {
  // A pattern that starts light gets a leading width of 0, as 0110 gives 0, 1, 2, 1. That can
  // produce the expected number of elements, so callers test the top bit as well.
  std::vector<int> widths;
  bool dark = true;
  int run = 0;
  for (int k = modules - 1; k >= 0; --k) {
    bool module = (bits >> k) & 1u;
    if (module == dark) {
      ++run;
    } else {
      widths.push_back(run);
      dark = module;
      run = 1;
    }
  }
  widths.push_back(run);
  return widths;
}

// The cluster (0, 3 or 6) a symbol character's bar widths put it in, -1 when
// the pattern is not 4 bars and 4 spaces starting dark.
int clusterOf(uint32_t bits) {
  if (!((bits >> 16) & 1u)) return -1;
  std::vector<int> w = elementWidths(bits, 17);
  if (w.size() != 8) return -1;
  // The even entries are the bars. Their alternating sum is at least 2 - 11 = -9, so adding 9
  // keeps the remainder from going negative. Widths 4 1 1 1 1 1 1 7 give 12 % 9 = 3.
  return (w[0] - w[2] + w[4] - w[6] + 9) % 9;
}

int codewordOf(uint32_t bits, int cluster) {
  // The reverse table is built once, on the first call. The cluster is part of the key and is
  // divided by 3 to give the table's index, so cluster 6 is looked up under 2.
  static std::map<std::pair<int, uint32_t>, int> reverse = [] {
    std::map<std::pair<int, uint32_t>, int> table;
    for (int c = 0; c < 3; ++c)
      for (int cw = 0; cw < 929; ++cw) table[{c, barcode::pdf417Pattern(c, cw)}] = cw;
    return table;
  }();
  auto it = reverse.find({cluster / 3, bits});
  return it == reverse.end() ? -1 : it->second;
}

// Numbers start at 1, which leaves 0 free to mean that no pattern matched.
int rapIndex(uint32_t bits, bool centre) {
  for (int n = 1; n <= 52; ++n)
    if ((centre ? barcode::microPdf417CentreRap(n) : barcode::microPdf417SideRap(n)) == bits) return n;
  return 0;
}

// A cursor over one row. The calls must follow the row's layout, since each moves the position on
// by a fixed 10 or 17 modules whatever it finds. An error does not stop the reading; a later one
// replaces the text, and the caller looks once at the end of the row.
struct RowReader {
  const Row& row;
  size_t at = 0;
  std::string error{};
  std::vector<int> raps{};
  std::vector<int> words{};
  int cluster = -1;

  void rap(bool centre) {
    uint32_t bits = bitsAt(row, at, 10);
    std::vector<int> w = elementWidths(bits, 10);
    if (w.size() != 6 || !(bits >> 9)) error = "row address pattern is not 3 bars and 3 spaces";
    raps.push_back(rapIndex(bits, centre));
    if (raps.back() == 0) error = "unknown row address pattern";
    at += 10;
  }
  void word() {
    uint32_t bits = bitsAt(row, at, 17);
    int k = clusterOf(bits);
    // The formula can yield 0 to 8, but just 0, 3 and 6 are clusters in use.
    if (k < 0 || k % 3) error = "not a symbol character";
    if (cluster >= 0 && k != cluster) error = "two clusters in one row";
    cluster = k;
    words.push_back(codewordOf(bits, k));
    if (words.back() < 0) error = "symbol character not in the table";
    at += 17;
  }
};

// Evaluates the codewords as a polynomial, first word at the highest power, at 3^1 to 3^checkWords
// modulo 929. Data followed by matching check words is divisible by the generator, so each value
// must be zero.
bool syndromesVanish(const std::vector<int>& words, int checkWords) {
  int root = 1;
  for (int i = 1; i <= checkWords; ++i) {
    root = root * 3 % 929;
    long long value = 0;
    for (int w : words) value = (value * root + w) % 929;
    if (value != 0) return false;
  }
  return true;
}

// Two side patterns of 10, a stop module and 17 per column give 38 and 55. From three columns on a
// centre pattern adds 10, giving 82 and 99.
int columnsOfWidth(size_t width) {
  switch (width) {
    case 38:
      return 1;
    case 55:
      return 2;
    case 82:
      return 3;
    case 99:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

MicroPdf417Reading readMicroPdf417(const barcode::ModuleRunRows& runRows, int checkWords) {
  MicroPdf417Reading reading;
  std::vector<Row> grid = runRowsToModules(runRows);
  if (grid.empty()) return reading.error = "no rows", reading;
  reading.rows = static_cast<int>(grid.size());
  reading.columns = columnsOfWidth(grid[0].size());
  if (reading.columns == 0) return reading.error = "not a MicroPDF417 row width", reading;
  std::vector<int> firstRaps;
  int firstCluster = -1;
  for (size_t r = 0; r < grid.size(); ++r) {
    if (grid[r].size() != grid[0].size()) return reading.error = "rows of different widths", reading;
    RowReader reader{grid[r]};
    const int c = reading.columns;
    reader.rap(false);
    reader.word();
    // The centre pattern follows the first word with three columns and the second word with four,
    // which is why the pattern and word calls are interleaved by column count.
    if (c == 3) reader.rap(true);
    if (c >= 2) reader.word();
    if (c == 4) reader.rap(true);
    if (c >= 3) reader.word();
    if (c == 4) reader.word();
    reader.rap(false);
    // The accepted widths and the calls above leave the cursor exactly on the last module.
    if (!reader.row[reader.at]) reader.error = "no stop module";
    if (!reader.error.empty())
      return reading.error = "row " + std::to_string(r) + ": " + reader.error, reading;
    if (r == 0) {
      firstRaps = reader.raps;
      firstCluster = reader.cluster;
    }
    // Each address pattern number rises by one per row and wraps from 52 to 1. Starting from 51,
    // row 2 expects (51 - 1 + 2) % 52 + 1 = 1.
    for (size_t k = 0; k < reader.raps.size(); ++k)
      if (reader.raps[k] != (firstRaps[k] - 1 + static_cast<int>(r)) % 52 + 1)
        return reading.error = "row address patterns out of sequence", reading;
    // Clusters step by 3 and wrap, so 6 is followed by 0. The first row may start at any of them.
    if (reader.cluster != (firstCluster + 3 * static_cast<int>(r)) % 9)
      return reading.error = "clusters out of sequence", reading;
    reading.codewords.insert(reading.codewords.end(), reader.words.begin(), reader.words.end());
  }
  if (!syndromesVanish(reading.codewords, checkWords))
    return reading.error = "Reed-Solomon syndromes", reading;
  // The check words are the last ones read and are cut off before decoding. checkWords must not
  // exceed the number of codewords.
  reading.data = decodePdf417DataWords(
      std::vector<int>(reading.codewords.begin(), reading.codewords.end() - checkWords));
  reading.ok = true;
  return reading;
}

namespace {

// The position in the string is the text value: kMixed has 25 characters and kPunct 29, the limits
// that value() tests before indexing.
constexpr std::string_view kMixed = "0123456789&\r\t,:#-.$/+%*=^";
constexpr std::string_view kPunct = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";

enum Sub { Alpha, Lower, Mixed, Punct };

struct TextDecoder {
  Sub mode = Alpha;
  int shifted = -1;  // the sub-mode of a one-character shift
  std::string& out;

  void value(int v) {
    Sub current = shifted >= 0 ? static_cast<Sub>(shifted) : mode;
    bool wasShift = shifted >= 0;
    // Cleared before decoding, so a shift lasts for one value, while mode stays until a latch
    // changes it.
    shifted = -1;
    // 26 is a space in three of the sub-modes, but in Punct it is the character '{'.
    if (v == 26 && current != Punct) return out.push_back(' ');
    switch (current) {
      case Alpha:
        if (v < 26) return out.push_back(static_cast<char>('A' + v));
        if (v == 27) mode = Lower;
        if (v == 28) mode = Mixed;
        if (v == 29) shifted = Punct;
        return;
      case Lower:
        if (v < 26) return out.push_back(static_cast<char>('a' + v));
        if (v == 27) shifted = Alpha;
        if (v == 28) mode = Mixed;
        if (v == 29) shifted = Punct;
        return;
      case Mixed:
        if (v < 25) return out.push_back(kMixed[static_cast<size_t>(v)]);
        if (v == 25) mode = Punct;
        if (v == 27) mode = Lower;
        if (v == 28) mode = Alpha;
        if (v == 29) shifted = Punct;
        return;
      case Punct:
        if (v < 29) return out.push_back(kPunct[static_cast<size_t>(v)]);
        // 29 latches back to Alpha from a latched Punct. After a one-character shift it merely
        // uses up the shift and leaves the mode alone.
        if (!wasShift) mode = Alpha;
        return;
    }
  }
};

// Five base 900 digits carry six bytes, since 900^5 is larger than 256^6. The bytes are filled
// from the last to the first.
void appendBase900Bytes(const std::vector<int>& group, std::string& out) {
  unsigned long long value = 0;
  for (int w : group) value = value * 900 + static_cast<unsigned>(w);
  std::string bytes(6, '\0');
  for (int k = 5; k >= 0; --k, value /= 256) bytes[static_cast<size_t>(k)] = static_cast<char>(value % 256);
  out += bytes;
}

// Base 900 to decimal, for one numeric group.
std::string base900ToDecimal(const std::vector<int>& group) {
  // Long multiplication on a decimal string, because fifteen base 900 digits do not fit in a
  // 64-bit integer. Each codeword multiplies the number by 900 and is added as the initial carry.
  std::string digits = "0";
  for (int w : group) {
    int carry = w;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
      int d = (*it - '0') * 900 + carry;
      *it = static_cast<char>('0' + d % 10);
      carry = d / 10;
    }
    while (carry) {
      digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
      carry /= 10;
    }
  }
  return digits.substr(digits.find_first_not_of('0'));
}

}  // namespace

std::string decodePdf417DataWords(const std::vector<int>& words) {
  std::string out;
  // The decoder appends to the same string as the byte and numeric branches, so the output stays
  // in codeword order. Decoding starts in Alpha text without needing a latch.
  TextDecoder text{.out = out};
  size_t i = 0;
  auto runUntilLatch = [&]() {
    std::vector<int> run;
    while (i < words.size() && words[i] < 900) run.push_back(words[i++]);
    return run;
  };
  while (i < words.size()) {
    int w = words[i++];
    if (w == 900) {
      text.mode = Alpha;
      text.shifted = -1;
    } else if (w == 913) {
      // 913 takes the next codeword as one byte and then returns to text in the same sub-mode,
      // whereas 900 resets it to Alpha.
      text.shifted = -1;
      if (i < words.size()) out.push_back(static_cast<char>(words[i++]));
    } else if (w == 901 || w == 924) {
      std::vector<int> run = runUntilLatch();
      size_t k = 0;
      // After 924 every full group of five is packed. After 901 a last group of exactly five stays
      // as single bytes, so ten codewords give 12 bytes under 924 but 6 + 5 = 11 under 901.
      for (; run.size() - k >= 5 && (w == 924 || run.size() - k > 5); k += 5)
        appendBase900Bytes(
            std::vector<int>(run.begin() + static_cast<long>(k), run.begin() + static_cast<long>(k + 5)),
            out);
      for (; k < run.size(); ++k) out.push_back(static_cast<char>(run[k]));
    } else if (w == 902) {
      std::vector<int> run = runUntilLatch();
      for (size_t k = 0; k < run.size(); k += 15) {
        std::vector<int> group(run.begin() + static_cast<long>(k),
                               run.begin() + static_cast<long>(std::min(k + 15, run.size())));
        // Each numeric group carries a leading 1 that preserves zeros at the front. The codewords
        // 1, 124 make 900 + 124 = 1024, and dropping the 1 leaves "024".
        out += base900ToDecimal(group).substr(1);
      }
    } else {
      // A text codeword holds two values, so 1 splits into 0 and 1 and reads "AB" in Alpha. A
      // shift in the second value carries over to the next codeword.
      text.value(w / 30);
      text.value(w % 30);
    }
  }
  return out;
}

int microPdf417CheckWords(int columns, int rows) {
  for (const barcode::MicroPdf417Size& size : barcode::microPdf417Sizes())
    if (size.columns == columns && size.rows == rows) return size.checkWords;
  return -1;
}

// Computes the widths that columnsOfWidth lists, and likewise returns 0 for a width that fits no
// column count.
int microPdf417DataColumns(int modules) {
  for (int columns = 1; columns <= 4; ++columns)
    if (modules == 38 + 17 * (columns - 1) + (columns >= 3 ? 10 : 0)) return columns;
  return 0;
}

MicroPdf417Reading readMicroPdf417(const barcode::ModuleRunRows& rows) {
  if (rows.empty()) return {.ok = false, .error = "no rows"};
  // Uses the first row's width alone; the other overload checks that the remaining rows match it.
  const int checkWords =
      microPdf417CheckWords(microPdf417DataColumns(runRowWidth(rows[0])), static_cast<int>(rows.size()));
  if (checkWords < 0) return {.ok = false, .error = "no MicroPDF417 size of that width and height"};
  return readMicroPdf417(rows, checkWords);
}

}  // namespace qb::test
