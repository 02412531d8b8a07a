#include <gtest/gtest.h>

#include <random>
#include <string>

#include "barcode/datamatrix/datamatrix_symbol_encoder.h"
#include "barcode/datamatrix/encodation.h"
#include "barcode/datamatrix/size_table.h"
#include "barcode/datamatrix/symbol_construction.h"
#include "barcode/reed_solomon.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

using Codewords = std::vector<int>;

DataMatrixDataCodewords dataCodewords(std::string_view data, int size, int utf8Flag = 0) {
  return encodeDataMatrixDataCodewords(makeDataMatrixRecord({.size = size, .utf8Flag = utf8Flag}), data);
}

const DataMatrixSize& sizeAt(int position) { return dataMatrixSizes()[static_cast<size_t>(position)]; }

std::string sizeName(const DataMatrixSize& size) {
  return std::to_string(size.rows) + " x " + std::to_string(size.columns);
}

std::string chosenSize(std::string_view data, int size) {
  const DataMatrixDataCodewords result = dataCodewords(data, size);
  return result.status == kDataMatrixStatusOk ? sizeName(sizeAt(result.sizePosition)) : result.message;
}

test::Decoded decode(const ModuleMatrix& matrix, int width, int rows) {
  test::DecodeOptions options;
  options.format = "DataMatrix";
  options.pure = true;
  return test::decodeModuleMatrix(matrix, width, rows, options);
}

struct ChoiceRow {
  int line;
  std::string data;
  int size;
  int utf8Flag;
  std::string expectedSize;
  Codewords expected;  // data codewords, pads included; empty: not checked
};

TEST(Gs1DataMatrixSymbol, SizeChoiceAndDataCodewords) {
  const std::string digits100(100, '4');
  const ChoiceRow rows[] = {
      {__LINE__, "", -1, 0, "10 x 10", {232, 129, 70}},
      {__LINE__, "", -1, 1, "10 x 10", {232, 241, 27}},
      {__LINE__, "56789", -1, 0, "12 x 12", {232, 186, 208, 58, 129}},
      {__LINE__, "56789", 0, 0, "522: Input too long for selected symbol size", {}},
      {__LINE__, "56789", 1, 0, "12 x 12", {}},
      {__LINE__, "56789", -2, 0, "8 x 18", {}},
      {__LINE__, "56789", 24, 0, "8 x 18", {}},
      {__LINE__, "56789", 30, 0, "8 x 48", {}},
      {__LINE__, "56789", 38, 0, "26 x 64", {}},
      // A size value outside the list takes the smallest fit of all 39;
      // the earlier size wins at equal capacity.
      {__LINE__, "56789", 39, 0, "12 x 12", {}},
      {__LINE__, std::string(34, '1'), -3, 0, "18 x 18", {}},
      {__LINE__, std::string(46, '1'), 39, 0, "8 x 64", {}},
      {__LINE__, std::string(42, '1'), 39, 0, "20 x 20", {}},
      {__LINE__, std::string(122, '1'), 39, 0, "32 x 32", {}},
      {__LINE__, std::string(42, '1'), -1, 0, "20 x 20", {}},
      {__LINE__, digits100, -1, 0, "32 x 32", {}},
      {__LINE__, digits100, -2, 0, "522: Input too long for selected symbol size", {}},
      {__LINE__, std::string(96, '4'), -2, 0, "16 x 48", {}},
      {__LINE__, std::string(3114, '7'), -1, 0, "144 x 144", {}},
      {__LINE__, std::string(3116, '7'), -1, 0, "520: Data too long to fit in symbol", {}},
      {__LINE__, std::string(3116, '7'), 23, 0, "520: Data too long to fit in symbol", {}},
      {__LINE__, std::string(3116, '7'), -2, 0, "520: Data too long to fit in symbol", {}},
      // X12 ends with two values pending where the first fitting size has
      // exactly two codewords left: the unlatch does not fit there.
      {__LINE__, "0Z3*3A8369Y7A0", 3, 0, "523: Data too long to fit in symbol", {}},
      {__LINE__, "0Z3*3A8369Y7A0", -1, 0, "18 x 18", {}},
  };
  for (const ChoiceRow& row : rows) {
    EXPECT_EQ(chosenSize(row.data, row.size), row.expectedSize) << "line " << row.line;
    if (row.expected.empty()) continue;
    const DataMatrixDataCodewords result = dataCodewords(row.data, row.size, row.utf8Flag);
    EXPECT_EQ(Codewords(result.codewords.begin(), result.codewords.end()), row.expected)
        << "line " << row.line;
  }
}

TEST(Gs1DataMatrixSymbol, AutomaticShapes) {
  for (int length = 0; length < 400; length += 7) {
    const std::string data(static_cast<size_t>(length), 'a');
    const DataMatrixDataCodewords square = dataCodewords(data, kDataMatrixAutoSquare);
    ASSERT_EQ(square.status, kDataMatrixStatusOk) << length;
    EXPECT_TRUE(sizeAt(square.sizePosition).square()) << length;
    const DataMatrixDataCodewords rectangle = dataCodewords(data, kDataMatrixAutoRectangle);
    if (rectangle.status != kDataMatrixStatusOk) continue;
    EXPECT_FALSE(sizeAt(rectangle.sizePosition).square()) << length;
    EXPECT_FALSE(sizeAt(rectangle.sizePosition).dmre) << length;
  }
}

TEST(Gs1DataMatrixSymbol, FailureLeavesOutputsAlone) {
  ModuleMatrix matrix{1, 0, 1};
  int width = 7, rows = 9;
  EXPECT_FALSE(runDataMatrixSymbolEncoder("56789", {.size = 0}, matrix, width, rows));
  EXPECT_EQ(matrix, (ModuleMatrix{1, 0, 1}));
  EXPECT_EQ(width, 0);
  EXPECT_EQ(rows, 0);
  SymbolRecord record = makeDataMatrixRecord({.size = 0});
  EXPECT_EQ(buildDataMatrixSymbol(record, "56789"), kDataMatrixStatusTooLong);
  EXPECT_EQ(record.errorText, "522: Input too long for selected symbol size");
}

TEST(Gs1DataMatrixSymbol, RecordFields) {
  const SymbolRecord square = makeDataMatrixRecord({.size = -1, .utf8Flag = 0});
  EXPECT_EQ(square.symbology, 71);
  EXPECT_EQ(square.inputMode, 2);
  EXPECT_EQ(square.secondOption, 0);
  EXPECT_EQ(square.thirdOption, 100);
  EXPECT_EQ(square.eciNumber, 3);
  const SymbolRecord rectangle = makeDataMatrixRecord({.size = -2, .utf8Flag = 1});
  EXPECT_EQ(rectangle.thirdOption, 102);
  EXPECT_EQ(rectangle.eciNumber, 26);
  const SymbolRecord fixed = makeDataMatrixRecord({.size = 30, .utf8Flag = 2});
  EXPECT_EQ(fixed.secondOption, 31);
  EXPECT_EQ(fixed.thirdOption, 0);
  EXPECT_EQ(fixed.eciNumber, 0);
}

bool dark(const ModuleMatrix& m, const DataMatrixSize& size, int row, int col) {
  return m[static_cast<size_t>(row) * size.columns + col] == 1;
}

// Every region: solid bottom row and left column, clock tracks on top
// (dark at even columns) and right (dark at odd rows).
void expectFinderAndClocks(const ModuleMatrix& m, const DataMatrixSize& size) {
  const std::string name = sizeName(size);
  for (int top = 0; top < size.rows; top += size.regionRows)
    for (int col = 0; col < size.columns; ++col) {
      ASSERT_TRUE(dark(m, size, top + size.regionRows - 1, col)) << name;
      const bool clockDark = col % 2 == 0 || col % size.regionColumns == 0;
      ASSERT_EQ(dark(m, size, top, col), clockDark) << name << " row " << top << " col " << col;
    }
  for (int left = 0; left < size.columns; left += size.regionColumns)
    for (int row = 0; row < size.rows; ++row) {
      ASSERT_TRUE(dark(m, size, row, left)) << name;
      const bool clockDark = row % 2 == 1 || (row + 1) % size.regionRows == 0;
      ASSERT_EQ(dark(m, size, row, left + size.regionColumns - 1), clockDark) << name << " row " << row;
    }
}

// Data that fills the size exactly: FNC1 and digit pairs.
std::string fillingDigits(const DataMatrixSize& size) {
  std::string data;
  for (int i = 0; i < 2 * (size.dataCodewords - 1); ++i)
    data.push_back(static_cast<char>('0' + (i * 7) % 10));
  return data;
}

// All 39 sizes, filled to the last codeword, read by zxing-cpp as GS1
// (modifier 2; readers add 6 for the DMRE sizes, ISO/IEC 21471).
TEST(Gs1DataMatrixSymbol, EverySizeDecodes) {
  for (int index = 0; index < kDataMatrixSizeCount; ++index) {
    const DataMatrixSize& size = sizeAt(dataMatrixOrderOfSizeIndex(index));
    const std::string data = fillingDigits(size);
    ModuleMatrix matrix;
    int width = 0, rows = 0;
    ASSERT_TRUE(runDataMatrixSymbolEncoder(data, {.size = index}, matrix, width, rows)) << index;
    ASSERT_EQ(width, size.columns);
    ASSERT_EQ(rows, size.rows);
    ASSERT_EQ(matrix.size(), static_cast<size_t>(width * rows));
    expectFinderAndClocks(matrix, size);
    const test::Decoded decoded = decode(matrix, width, rows);
    ASSERT_TRUE(decoded.ok) << sizeName(size) << " " << decoded.error;
    EXPECT_EQ(decoded.bytes, data) << sizeName(size);
    EXPECT_EQ(decoded.symbologyIdentifier, size.dmre ? "]d8" : "]d2") << sizeName(size);
  }
}

TEST(Gs1DataMatrixSymbol, PatternCorners) {
  ModuleMatrix m;
  int width = 0, rows = 0;
  ASSERT_TRUE(runDataMatrixSymbolEncoder("", {.size = 0}, m, width, rows));
  const DataMatrixSize& s10 = sizeAt(0);
  EXPECT_TRUE(dark(m, s10, 0, 0));
  EXPECT_FALSE(dark(m, s10, 0, 9));
  EXPECT_TRUE(dark(m, s10, 9, 9));
  ASSERT_TRUE(runDataMatrixSymbolEncoder("", {.size = 9}, m, width, rows));
  const DataMatrixSize& s32 = sizeAt(18);
  for (int i = 0; i < 32; ++i) {
    EXPECT_TRUE(dark(m, s32, 15, i) && dark(m, s32, 31, i) && dark(m, s32, i, 0) && dark(m, s32, i, 16));
    EXPECT_EQ(dark(m, s32, 0, i), i % 2 == 0);
    EXPECT_EQ(dark(m, s32, 16, i), i % 2 == 0);
    EXPECT_EQ(dark(m, s32, i, 15), i % 2 == 1);
    EXPECT_EQ(dark(m, s32, i, 31), i % 2 == 1);
  }
}

// The codeword polynomial of one block, data then checks, vanishes at
// a^1 .. a^n when its check codewords are right.
bool blockIsCodeword(const std::vector<int32_t>& block, int checkCount) {
  ReedSolomonCodec field;
  field.initField(301);
  for (int root = 1; root <= checkCount; ++root) {
    int32_t value = 0;
    const int32_t x = field.antilogTable()[static_cast<size_t>(root)];
    for (int32_t c : block) value = field.multiply(value, x) ^ c;
    if (value != 0) return false;
  }
  return true;
}

TEST(Gs1DataMatrixSymbol, CheckCodewordInterleaving) {
  std::mt19937 random(99);
  for (int position : {29, 38, 30}) {  // 52 x 52, 144 x 144, 64 x 64
    const DataMatrixSize& size = sizeAt(position);
    std::vector<uint8_t> codewords(static_cast<size_t>(size.dataCodewords));
    for (uint8_t& c : codewords) c = static_cast<uint8_t>(random() % 256);
    addDataMatrixCheckCodewords(codewords, size);
    ASSERT_EQ(codewords.size(), static_cast<size_t>(size.dataCodewords + size.checkCodewords()));
    const int blocks = size.blocks();
    for (int b = 0; b < blocks; ++b) {
      std::vector<int32_t> block;
      for (int i = b; i < size.dataCodewords; i += blocks) block.push_back(codewords[static_cast<size_t>(i)]);
      // 144 x 144 sends the check codewords of blocks 8 and 9 first in every group of ten.
      const int slot = size.rows == 144 ? (b + 2) % 10 : b;
      for (int k = 0; k < size.checkPerBlock; ++k)
        block.push_back(codewords[static_cast<size_t>(size.dataCodewords + slot + blocks * k)]);
      EXPECT_TRUE(blockIsCodeword(block, size.checkPerBlock)) << sizeName(size) << " block " << b;
    }
  }
  EXPECT_EQ(sizeAt(38).checkCodewords(), 620);
  EXPECT_EQ(sizeAt(29).blocks(), 2);
}

TEST(Gs1DataMatrixSymbol, PlacementCoversEveryBitOnce) {
  for (const DataMatrixSize& size : dataMatrixSizes()) {
    const int nr = size.mappingRows(), nc = size.mappingColumns();
    const std::vector<int> cells = placeDataMatrixModules(nr, nc);
    const int total = size.dataCodewords + size.checkCodewords();
    std::vector<int> seen(static_cast<size_t>(total + 1) * 8, 0);
    int fixed = 0, light = 0;
    for (int value : cells) {
      ASSERT_TRUE(value <= 1 || (value >= 8 && value / 8 <= total)) << sizeName(size);
      if (value == 1)
        ++fixed;
      else if (value == 0)
        ++light;
      else
        ++seen[static_cast<size_t>(value)];
    }
    for (int k = 1; k <= total; ++k)
      for (int b = 0; b < 8; ++b) ASSERT_EQ(seen[static_cast<size_t>(k * 8 + b)], 1) << sizeName(size);
    // Sizes not filled to the last corner end in a 2 x 2 checkerboard.
    EXPECT_EQ(fixed + light, nr * nc - 8 * total) << sizeName(size);
    EXPECT_EQ(fixed, light) << sizeName(size);
    if (fixed) {
      EXPECT_EQ(cells[static_cast<size_t>((nr - 1) * nc + nc - 1)], 1);
      EXPECT_EQ(cells[static_cast<size_t>((nr - 2) * nc + nc - 2)], 1);
    }
  }
}

// Bytes outside X12 inside an X12 group, found by a search over random
// X12 text: each group is cut short, and the data still reads back exactly.
TEST(Gs1DataMatrixSymbol, ForeignByteInsideAnX12Group) {
  for (std::string data : {"57BYY\rZ6 75*B[4 A\rZ", "Y6\r>9n5B>9h2*9 B1\r>", "b0Y*0338ZY7*3Xf6*A*>",
                           "Y8*5*>X2lX3\r\r20Z A", "AB*CD>EF*GH>IJ*KL>BCa"}) {
    const DataMatrixDataCodewords result = dataCodewords(data, -1);
    ASSERT_EQ(result.status, kDataMatrixStatusOk);
    EXPECT_NE(std::find(result.codewords.begin(), result.codewords.end(), 238), result.codewords.end());
    ModuleMatrix matrix;
    int width = 0, rows = 0;
    ASSERT_TRUE(runDataMatrixSymbolEncoder(data, {.size = -1}, matrix, width, rows));
    const test::Decoded decoded = decode(matrix, width, rows);
    for (char& c : data)
      if (c == '[') c = '\x1D';
    EXPECT_EQ(decoded.bytes, data);
  }
}

}  // namespace
}  // namespace qb::barcode
