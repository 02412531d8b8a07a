// The Data Matrix module over libdmtx: sizes, schemes, the automatic size
// codes, UTF-8, failures, every size at its capacity; symbols decoded with
// zxing-cpp and cross-checked with dmtxread, the 144 x 144 symbol's ten
// Reed-Solomon blocks read back from its modules.

#include "barcode/twod/data_matrix_module.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <regex>

#include "barcode/datamatrix/size_table.h"
#include "barcode/datamatrix/symbol_construction.h"
#include "platform/text.h"
#include "support/run_rows_image.h"

namespace qb::barcode {
namespace {

const test::DecodeOptions kDataMatrix{.format = "DataMatrix", .pure = true, .characterSet = ""};

std::pair<int, int> sizeOf(int size) {
  std::cmatch m;
  std::regex_match(dataMatrixSizeName(size), m, std::regex("(\\d+)x(\\d+)"));
  return {std::stoi(m[1]), std::stoi(m[2])};
}

// dmtxread's reading of the rows rendered with 6 pixels per module.
std::string readWithDmtxread(const ModuleRunRows& rows) {
  QTemporaryDir dir;
  QString path = dir.filePath("symbol.png");
  if (!test::renderModules(test::runRowsToModules(rows), 6, 4).save(path)) return "(not saved)";
  QProcess reader;
  reader.start("dmtxread", {"-N1", path});
  if (!reader.waitForFinished(20000)) return "(dmtxread did not finish)";
  return reader.readAllStandardOutput().toStdString();
}

// The 144 x 144 symbol sends the check codewords of its two short blocks
// first in every group of ten, as the readers in use (zxing-cpp among them)
// take it; libdmtx's own reader takes another order and reads none of them.
constexpr int kLargestSize = 23;

const DataMatrixSize& sizeOfIndex(int size) {
  return dataMatrixSizes()[static_cast<size_t>(dataMatrixOrderOfSizeIndex(size))];
}

test::Decoded decodeRows(const ModuleRunRows& rows) {
  return test::decodeImage(test::renderModules(test::runRowsToModules(rows), 2, 2), kDataMatrix);
}

ModuleRunRows encode(const std::string& data, int size, int scheme, int utf8 = 0) {
  ModuleRunRows rows;
  EXPECT_EQ(encodeDataMatrix(data, size, scheme, utf8, rows), 1) << data << " size " << size;
  return rows;
}

TEST(DataMatrixModule, AllThirtySizesDecode) {
  for (int size = 0; size < kDataMatrixModuleSizeCount; ++size) {
    auto [rowsExpected, columnsExpected] = sizeOf(size);
    std::string data = "D" + std::to_string(size);  // fits the smallest size
    ModuleRunRows rows = encode(data, size, 0);
    ASSERT_EQ(rows.size(), static_cast<size_t>(rowsExpected)) << data;
    std::vector<std::vector<bool>> grid = test::runRowsToModules(rows);
    for (const auto& line : grid) ASSERT_EQ(line.size(), static_cast<size_t>(columnsExpected)) << data;
    for (int c = 0; c < columnsExpected; ++c) {
      EXPECT_EQ(grid.front()[static_cast<size_t>(c)], c % 2 == 0) << data << " top row, column " << c;
      EXPECT_TRUE(grid.back()[static_cast<size_t>(c)]) << data << " bottom row";
    }
    test::Decoded decoded = test::decodeImage(test::renderModules(grid, 3, 2), kDataMatrix);
    EXPECT_EQ(decoded.text, data) << decoded.error;
  }
}

TEST(DataMatrixModule, EightByEighteenRuns) {
  ModuleRunRows rows = encode("12", 24, 0);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front(), "1,-1,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1,1,-1");
  EXPECT_EQ(rows.back(), "18");
}

TEST(DataMatrixModule, EverySchemeDecodes) {
  struct Row {
    int scheme;
    std::string data;
  } rows[] = {
      {0, "ascii 123 data"}, {1, "C40 UPPER 123"},   {2, "text lower 123"},
      {3, "X12*ABC>123"},    {4, "EDIFACT@ABC.123"}, {5, std::string("\x01\xfe\x80 base256", 11)},
  };
  for (const Row& row : rows) {
    test::Decoded decoded = test::decodeImage(
        test::renderModules(test::runRowsToModules(encode(row.data, -1, row.scheme)), 3, 2), kDataMatrix);
    EXPECT_EQ(decoded.bytes, row.data) << "scheme " << row.scheme << " " << decoded.error;
  }
  // any scheme outside 1 .. 5 is ASCII
  EXPECT_EQ(encode("SCHEME", -1, 7), encode("SCHEME", -1, 0));
  EXPECT_EQ(encode("SCHEME", -1, -5), encode("SCHEME", -1, 0));
}

TEST(DataMatrixModule, AutomaticSizeCodes) {
  ModuleRunRows rect = encode("ABC", kDataMatrixAutoRectangle, 0);
  EXPECT_EQ(rect.size(), 8u);
  EXPECT_EQ(test::runRowWidth(rect[0]), 18);
  ModuleRunRows square = encode("ABC", kDataMatrixAutoSquare, 0);
  EXPECT_EQ(square.size(), 10u);
  EXPECT_EQ(test::runRowWidth(square[0]), 10);
  EXPECT_EQ(encode("ABC", 99, 0), square);
  ModuleRunRows longer = encode(std::string(40, 'z'), kDataMatrixAutoRectangle, 0);
  EXPECT_EQ(longer.size(), 16u);  // 16 x 36 or 16 x 48: still a rectangle
  EXPECT_GT(test::runRowWidth(longer[0]), 16);
}

TEST(DataMatrixModule, ChineseAsGbkOrUtf8) {
  const std::string utf8 = "条码 Data Matrix";
  const std::string gbk = platform::gbk(utf8);
  test::Decoded asGbk = test::decodeImage(
      test::renderModules(test::runRowsToModules(encode(gbk, -1, 0, 0)), 3, 2), kDataMatrix);
  EXPECT_EQ(asGbk.bytes, gbk);
  test::Decoded asUtf8 = test::decodeImage(
      test::renderModules(test::runRowsToModules(encode(gbk, -1, 0, 1)), 3, 2), kDataMatrix);
  EXPECT_EQ(asUtf8.bytes, utf8);
}

TEST(DataMatrixModule, FailuresChangeNothing) {
  EXPECT_FALSE(enDataMatrixCode(nullptr, -1, 0));
  EXPECT_FALSE(enDataMatrixCode("", -1, 0));
  EXPECT_FALSE(enDataMatrixCode(std::string(4096, 'a').c_str(), -1, 0));
  EXPECT_FALSE(enDataMatrixCode(std::string(30, 'a').c_str(), 0, 0));  // too long for 10 x 10
  ModuleRunRows out{"kept"};
  EXPECT_EQ(encodeDataMatrix(std::string(30, 'a'), 0, 0, 0, out), 0);
  EXPECT_EQ(out, ModuleRunRows{"kept"});
  EXPECT_EQ(encodeDataMatrix("<GS>01", -1, 0, 0, out), 1);
  EXPECT_EQ(out, splitRawRunRows(*enDataMatrixCode("\x1d"
                                                   "01",
                                                   -1, 0)));
}

TEST(DataMatrixModule, LargestSymbolRowsAreWhole) {
  // 144 x 144 with many short runs: every row holds all 144 modules
  std::string data;
  for (int i = 0; i < 1500; ++i) data += static_cast<char>('!' + (i * 37) % 90);
  ModuleRunRows rows = encode(data, kLargestSize, 0);
  ASSERT_EQ(rows.size(), 144u);
  for (const std::string& row : rows) EXPECT_EQ(test::runRowWidth(row), 144);
  const test::Decoded decoded = decodeRows(rows);
  EXPECT_EQ(decoded.bytes, data) << decoded.error;
}

std::string digits(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) text.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
  return text;
}

// Every fixed size holds two digits a codeword in ASCII: at its capacity
// the symbol reads back as its data, one digit more is refused rather than
// printed in another size.
TEST(DataMatrixModule, EverySizeAtItsCapacityAndOneDigitOver) {
  for (int size = 0; size < kDataMatrixModuleSizeCount; ++size) {
    const DataMatrixSize& table = sizeOfIndex(size);
    const std::string full = digits(static_cast<size_t>(table.dataCodewords) * 2);
    SCOPED_TRACE(std::string(dataMatrixSizeName(size)) + ", " + std::to_string(full.size()) + " digits");
    const ModuleRunRows rows = encode(full, size, 0);
    ASSERT_EQ(rows.size(), static_cast<size_t>(table.rows));
    ASSERT_EQ(test::runRowWidth(rows.front()), table.columns);
    const test::Decoded decoded = decodeRows(rows);
    EXPECT_EQ(decoded.bytes, full) << decoded.error;
    ModuleRunRows kept{"kept"};
    EXPECT_EQ(encodeDataMatrix(full + "7", size, 0, 0, kept), 0);
    EXPECT_EQ(kept, ModuleRunRows{"kept"});
  }
}

// GF(256) of the polynomial x^8 + x^5 + x^3 + x^2 + 1, for the syndromes.
struct Field256 {
  std::array<int, 256> log{}, exp{};
  Field256() {
    for (int i = 0, x = 1; i < 255; ++i, x = (x << 1) ^ (x & 0x80 ? 0x12D : 0)) {
      exp[static_cast<size_t>(i)] = x;
      log[static_cast<size_t>(x)] = i;
    }
  }
  int times(int a, int power) const {
    return a == 0 ? 0 : exp[static_cast<size_t>((log[static_cast<size_t>(a)] + power) % 255)];
  }
};

// The symbol's codewords in placement order, read from its modules.
std::vector<int> codewordsOf(const std::vector<std::vector<bool>>& grid, const DataMatrixSize& size) {
  const int nr = size.mappingRows(), nc = size.mappingColumns();
  const std::vector<int> mapping = placeDataMatrixModules(nr, nc);
  std::vector<int> codewords(static_cast<size_t>(size.dataCodewords + size.checkCodewords()), 0);
  const int dataRows = size.regionRows - 2, dataColumns = size.regionColumns - 2;
  for (int i = 0; i < nr; ++i)
    for (int j = 0; j < nc; ++j) {
      const int value = mapping[static_cast<size_t>(i * nc + j)];
      if (value < 8) continue;
      const int row = size.regionRows * (i / dataRows) + 1 + i % dataRows;
      const int col = size.regionColumns * (j / dataColumns) + 1 + j % dataColumns;
      if (grid[static_cast<size_t>(row)][static_cast<size_t>(col)])
        codewords[static_cast<size_t>(value / 8 - 1)] |= 1 << (value % 8);
    }
  return codewords;
}

// The 144 x 144 symbol read back from its modules: blocks 0 to 7 hold 156
// data codewords and blocks 8 and 9 155 (the data codeword at position i
// belongs to block i mod 10), and the k-th check codeword of block b stands
// at 1558 + 10 k + (b + 2) mod 10. Each block, data then check codewords, is
// a codeword of the Reed-Solomon code whose generator has the roots a^1 to
// a^62: every one of its 62 syndromes is 0.
TEST(DataMatrixModule, LargestSymbolBlocksOfTwoLengths) {
  const Field256 field;
  const DataMatrixSize& size = sizeOfIndex(kLargestSize);
  for (const std::string& data : {std::string(100, 'Q'), digits(3116), std::string(1558, 'a')}) {
    SCOPED_TRACE(std::to_string(data.size()) + " characters");
    const ModuleRunRows rows = encode(data, kLargestSize, 0);
    const test::Decoded decoded = decodeRows(rows);
    EXPECT_EQ(decoded.bytes, data) << decoded.error;
    const std::vector<int> codewords = codewordsOf(test::runRowsToModules(rows), size);
    for (int block = 0; block < 10; ++block) {
      std::vector<int> word;
      for (int i = block; i < size.dataCodewords; i += 10) word.push_back(codewords[static_cast<size_t>(i)]);
      EXPECT_EQ(word.size(), block < 8 ? 156u : 155u);
      for (int k = 0; k < size.checkPerBlock; ++k)
        word.push_back(codewords[static_cast<size_t>(size.dataCodewords + 10 * k + (block + 2) % 10)]);
      for (int root = 1; root <= size.checkPerBlock; ++root) {
        int syndrome = 0;  // the word as a polynomial, first codeword highest, at a^root
        for (int c : word) syndrome = field.times(syndrome, root) ^ c;
        ASSERT_EQ(syndrome, 0) << "block " << block << ", root " << root;
      }
    }
  }
}

TEST(DataMatrixModule, DmtxreadReadsTheSymbols) {
  const struct {
    int size;
    int scheme;
    std::string data;
  } cases[] = {
      {-1, 0, "dmtxread 0123456789"}, {26, 1, "C40 CHECK"}, {9, 2, "text scheme check"}, {-2, 0, "RECT"}};
  for (const auto& c : cases) EXPECT_EQ(readWithDmtxread(encode(c.data, c.size, c.scheme)), c.data) << c.size;
}

}  // namespace
}  // namespace qb::barcode
