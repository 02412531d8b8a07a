/*
 * Checks the record that encoders fill, from its initial state to its packed module bits, along
 * with three helpers used around it: the module matrix, the UTF-8 conversion and the row splitting
 * of the test support.
 */
#include "barcode/symbol_record.h"

#include <gtest/gtest.h>

#include "barcode/utf8_bytes.h"
#include "platform/text.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

TEST(SymbolRecord, StartsZeroedWithItsRowArrays) {
  const SymbolRecord record;
  EXPECT_EQ(record.moduleRows.size(), 200u);
  EXPECT_EQ(record.rowHeights.size(), 200u);
  EXPECT_EQ(record.inputMode, kSymbolInputData);
  EXPECT_EQ(record.rowCount, 0);
  EXPECT_TRUE(record.errorText.empty());
  for (const auto& row : record.moduleRows)
    for (int32_t word : row) ASSERT_EQ(word, 0);
}

// Column 9 is bit 9 % 7 = 2 of word 9 / 7 = 1. Column 143 x 7 - 1 = 1000 is bit 6 of word 142, the
// last column that 143 words can hold.
TEST(SymbolRecord, RecordsModulesSevenColumnsPerWord) {
  SymbolRecord record;
  setRecordedModule(record, 3, 0);
  setRecordedModule(record, 3, 9);
  setRecordedModule(record, 199, 143 * 7 - 1);
  EXPECT_EQ(record.moduleRows[3][0], 1);
  EXPECT_EQ(record.moduleRows[3][1], 1 << 2);
  EXPECT_TRUE(isRecordedModule(record, 3, 9));
  EXPECT_FALSE(isRecordedModule(record, 3, 8));
  EXPECT_TRUE(isRecordedModule(record, 199, 143 * 7 - 1));
}

TEST(SymbolOutputMatrix, EachRecordHoldsItsOwn) {
  SymbolRecord first;
  SymbolRecord second;
  first.matrix = ModuleMatrix{1, 0, 0, 1};
  EXPECT_TRUE(second.matrix.empty());
  EXPECT_EQ(first.matrix.size(), 4u);
  // Coordinates count from 0, so (1, 1) is the fourth module of the 2 x 2 matrix.
  EXPECT_TRUE(isDarkModule(first.matrix, 2, 1, 1));
  EXPECT_FALSE(isDarkModule(first.matrix, 2, 1, 0));
}

TEST(Utf8Bytes, EndsWithOneZeroByte) {
  // The explicit length keeps the zero byte, at which a plain literal would end.
  EXPECT_EQ(toUtf8Bytes("A"), std::string("A\0", 2));
  EXPECT_EQ(toUtf8Bytes("ABC"), std::string("ABC\0", 4));
  // Empty input gets no zero byte.
  EXPECT_EQ(toUtf8Bytes(""), "");
  const std::string chinese = platform::gbk("中");
  ASSERT_EQ(chinese.size(), 2u);
  EXPECT_EQ(toUtf8Bytes(chinese), std::string("\xE4\xB8\xAD\0", 4));
}

// 0x81 opens a two-byte GBK character whose second byte is absent; EF BF BD is U+FFFD in UTF-8.
TEST(Utf8Bytes, InvalidGbkBecomesSubstituteCharacter) {
  const std::string bytes = toUtf8Bytes("A\x81");
  EXPECT_EQ(bytes.substr(0, 1), "A");
  EXPECT_NE(bytes.find("\xEF\xBF\xBD"), std::string::npos);
  EXPECT_EQ(bytes.back(), '\0');
}

// Modules are stored row by row: index 5 is row 5 / 3 = 1, column 5 % 3 = 2.
TEST(MatrixDecodeSupport, RowsFollowTheMatrixOrder) {
  const ModuleMatrix matrix{1, 0, 0, 0, 0, 1};  // 3 wide, 2 rows
  const auto rows = test::moduleRows(matrix, 3, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<bool>{true, false, false}));
  EXPECT_EQ(rows[1], (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace qb::barcode
