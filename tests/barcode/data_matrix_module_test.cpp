// The Data Matrix module over libdmtx: sizes, schemes, the automatic size
// codes, UTF-8, failures; symbols decoded with zxing-cpp and cross-checked
// with dmtxread.

#include "barcode/twod/data_matrix_module.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <regex>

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

// libdmtx lays out the 144 x 144 symbol's interleaved blocks differently from
// zxing-cpp 1.4, which cannot read any libdmtx 144 x 144 symbol (dmtxwrite's
// own included); that size is read back with dmtxread instead.
constexpr int kLargestSize = 23;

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
    if (size == kLargestSize) {
      EXPECT_EQ(readWithDmtxread(rows), data);
      continue;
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
  EXPECT_EQ(readWithDmtxread(rows), data);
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
