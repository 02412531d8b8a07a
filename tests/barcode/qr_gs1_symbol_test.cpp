// The GS1 QR Code symbol encoder: version and level choice, record, grid, masks.
#include <gtest/gtest.h>

#include <string>

#include "barcode/qr/gs1_qr_grid.h"
#include "barcode/qr/gs1_qr_masking.h"
#include "barcode/qr/gs1_qr_symbol.h"
#include "barcode/qr/gs1_qr_tables.h"
#include "barcode/qr/qr_penalty_rules.h"
#include "support/matrix_decode.h"
#include "support/qr_format.h"

namespace qb::barcode {
namespace {

// Runs the GS1 symbol encoder through its two entry points, then its grid and masking steps on
// their own. The record path turns options and bytes into a status, a message and a matrix; the
// direct path returns a result and writes to the caller's side and matrix. Level and mask are read
// back from the finished matrix, so they show what was drawn and not what was requested. Grid
// tests start from zeroed cells, because zero marks a module as free.
struct Symbol {
  int status = -1;
  int side = 0;
  int level = 0;  // 1 L .. 4 H, read back from the format information
  int mask = -1;
  std::string errorText;
  ModuleMatrix matrix;
};

// The reader numbers levels from 0; adding 1 gives the scale of the record's firstOption.
void readFormat(Symbol& symbol) {
  const auto format = test::readQrFormat(symbol.matrix, symbol.side);
  symbol.level = format.level + 1;
  symbol.mask = format.mask;
}

// Version and mask options of 0 mean automatic. Side, matrix and format are filled in after status
// 0 alone, so a failed symbol keeps its empty defaults.
Symbol encode(const std::string& bytes, int level = 1, int version = 0, int thirdOption = 0, int eci = 3) {
  SymbolRecord record;
  record.symbology = kSymbolRecordQrCode;
  record.inputMode = kSymbolInputGs1;
  record.eciNumber = eci;
  record.firstOption = level;
  record.secondOption = version;
  record.thirdOption = thirdOption;
  Symbol symbol;
  symbol.status = encodeQrSymbol(record, bytes);
  symbol.errorText = record.errorText;
  if (symbol.status == 0) {
    symbol.side = record.columnCount;
    symbol.matrix = record.matrix;
    readFormat(symbol);
  }
  return symbol;
}

test::Decoded decode(const Symbol& symbol) {
  test::DecodeOptions options;
  options.format = "QRCode";
  options.pure = true;
  return test::decodeModuleMatrix(symbol.matrix, symbol.side, symbol.side, options);
}

// The first fit uses the count widths of version 40. Ten letters take 72 bits in version 1,
// exactly the nine codewords of level H, but 76 by that estimate, so the level stops at Q. Forty
// digits are estimated at 156 bits, over the 152 of 1-L, and reach version 1 once measured with
// its own widths.
TEST(Gs1QrSymbol, VersionAndLevelChoice) {
  const struct {
    int line;
    std::string data;
    int level, version;
    int side, finalLevel;
  } rows[] = {
      {__LINE__, "1234567", 1, 0, 21, 4},             // the strongest level that fits
      {__LINE__, "ABCDEFGHIJ", 1, 0, 21, 3},          // the version-40 estimate stays in force
      {__LINE__, std::string(40, '1'), 1, 0, 21, 1},  // the shrink step reaches version 1
      {__LINE__, "1234567", 1, 5, 37, 4},             // a larger fixed version is used
      {__LINE__, "1234567", 1, 41, 21, 4},            // 41 means automatic
      {__LINE__, std::string(40, '1'), 9, 0, 21, 1},  // an unknown level means L
      {__LINE__, std::string(100, 'a'), 2, 0, 41, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    const Symbol symbol = encode(row.data, row.level, row.version);
    ASSERT_EQ(symbol.status, 0) << symbol.errorText;
    EXPECT_EQ(symbol.side, row.side);
    EXPECT_EQ(symbol.level, row.finalLevel);
    const auto decoded = decode(symbol);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.bytes, row.data);
    EXPECT_EQ(decoded.symbologyIdentifier, "]Q3");
  }
}

// Status 5 is for length, 6 for unusable data. 569 answers a fixed version that is too small, 561
// a text that even version 40 cannot hold at the level: 1300 bytes need more than 10400 bits, and
// 40-H has 10208.
TEST(Gs1QrSymbol, Failures) {
  const struct {
    int line;
    std::string data;
    int level, version;
    int status;
    std::string message;
  } rows[] = {
      {__LINE__, std::string(100, 'a'), 1, 2, 5, "569: Input too long for selected symbol size"},
      {__LINE__, std::string(3000, 'a'), 1, 0, 5, "561: Input too long for selected error correction level"},
      {__LINE__, std::string(1300, 'a'), 4, 0, 5, "561: Input too long for selected error correction level"},
      {__LINE__, "A\x81", 1, 0, 6, "240: Corrupt Unicode data"},
      {__LINE__, "A\xC0\x80", 1, 0, 6, "241: Overlong encoding not supported"},
      {__LINE__, "\xF0\x9F\x98\x80", 1, 0, 6, "242: Unicode sequences of more than 3 bytes not supported"},
      {__LINE__, "\xE8\xBF\x99", 1, 0, 6, "560: Invalid character in input data"},  // 这 is not in JIS X 0208
      {__LINE__, "AB\xE6\x9D", 1, 0, 6, "240: Corrupt Unicode data"},               // cut short by the end
  };
  for (const auto& row : rows) {
    const Symbol symbol = encode(row.data, row.level, row.version);
    EXPECT_EQ(symbol.status, row.status) << "line " << row.line;
    EXPECT_EQ(symbol.errorText, row.message) << "line " << row.line;
  }
}

TEST(Gs1QrSymbol, FailureLeavesTheOutputMatrix) {
  const ModuleMatrix before = encode("12345678").matrix;
  // With an empty matrix the last comparison would pass even if the failed call cleared its
  // output.
  ASSERT_FALSE(before.empty());
  SymbolRecord record;
  record.symbology = kSymbolRecordQrCode;
  record.firstOption = 1;
  record.secondOption = 2;
  EXPECT_EQ(encodeQrSymbol(record, std::string(100, 'a')), 5);
  EXPECT_TRUE(record.matrix.empty());
  ModuleMatrix matrix = before;
  int side = -1;
  EXPECT_FALSE(runQrSymbolEncoder(std::string(100, 'a'), {.errorLevel = 0, .version = 2}, side, matrix));
  // The side is reset while the matrix is kept, so after a failure the two no longer belong
  // together.
  EXPECT_EQ(side, 0);
  EXPECT_EQ(matrix, before);
}

TEST(Gs1QrSymbol, KanjiFromUtf8UnderTheDefaultInterpretation) {
  const Symbol symbol = encode("AB\xE7\x82\xB9\xE4\xB8\xAD");  // AB点中
  ASSERT_EQ(symbol.status, 0) << symbol.errorText;
  const auto decoded = decode(symbol);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  // Compares text and not bytes, because kanji segments carry Shift JIS values and not the UTF-8
  // input.
  EXPECT_EQ(decoded.text, "AB\xE7\x82\xB9\xE4\xB8\xAD");
}

// thirdOption is the mask number plus one, which leaves 0 for the automatic choice; 9 and -3 lie
// outside 1 to 8 and give the same mask as 0.
TEST(Gs1QrSymbol, RequestedMaskWins) {
  for (int requested = 1; requested <= 8; ++requested)
    EXPECT_EQ(encode("HELLO123", 1, 0, requested).mask, requested - 1);
  const int chosen = encode("HELLO123", 1, 0, 0).mask;
  EXPECT_EQ(encode("HELLO123", 1, 0, 9).mask, chosen);
  EXPECT_EQ(encode("HELLO123", 1, 0, -3).mask, chosen);
}

TEST(Gs1QrRun, RecordRequestAndUtf8) {
  int side = 5;
  ModuleMatrix matrix{9};
  // An empty string under ECI 26: FNC1 and ECI headers only, version 1 at level H.
  ASSERT_TRUE(runQrSymbolEncoder("", {.utf8Flag = 1}, side, matrix));
  EXPECT_EQ(side, 21);
  const std::string utf8 = "91\xE6\x9D\xA1\xE7\xA0\x81";  // 91条码
  ASSERT_TRUE(runQrSymbolEncoder(utf8, {.errorLevel = 1, .utf8Flag = 1}, side, matrix));
  Symbol symbol{0, side, 0, -1, {}, matrix};
  const auto decoded = decode(symbol);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.bytes, utf8);
}

TEST(Gs1QrRun, GbkTextWithoutUtf8IsRefusedWithAMessage) {
  int side = 5;
  ModuleMatrix matrix{9};
  const auto result = runQrSymbolEncoder("91\xCC\xF5\xC2\xEB", {}, side, matrix);  // 91条码 in GBK
  EXPECT_FALSE(result);
  EXPECT_EQ(result.errorText, "560: Invalid character in input data");
  EXPECT_EQ(side, 0);
  EXPECT_EQ(matrix, ModuleMatrix{9});
}

// Cells are addressed row first. The lowest bit is the colour, so 33 and 17 are dark and 32 is
// light; the higher bits mark the cell as taken.
TEST(Gs1QrGrid, SetupValues) {
  for (int version : {1, 2, 7}) {
    const int size = 4 * version + 17;
    QrSymbolGrid grid(static_cast<size_t>(size * size), 0);
    setupQrSymbolGrid(grid, size, version);
    const auto at = [&](int r, int c) { return grid[static_cast<size_t>(r * size + c)]; };
    EXPECT_EQ(at(8, 6), 65);
    EXPECT_EQ(at(6, 8), 65);
    EXPECT_EQ(at(size - 8, 8), 33);
    int free = 0;
    for (int32_t v : grid) free += v == 0;
    // Free cells have to match the codeword bits exactly: version 2 has 8 * 44 + 7 = 359, where
    // the 7 are remainder modules beyond the last codeword.
    EXPECT_EQ(free, 8 * gs1QrTotalCodewords(version) + (version >= 2 && version <= 6 ? 7 : 0)) << version;
    if (version == 2) {
      EXPECT_EQ(at(18, 18), 17);
    }
    if (version == 7) {
      EXPECT_EQ(at(6, 22), 17);  // over the timing pattern
      EXPECT_EQ(at(22, 6), 17);
      EXPECT_EQ(at(size - 11, 0), 32);
      EXPECT_EQ(at(0, size - 11), 32);
    }
  }
}

// Setup has to come first, so that placement can go around the cells already taken. Bits go
// highest first, right then left, upwards in the last two columns, and are stored as plain 0 or 1.
TEST(Gs1QrGrid, PlacementStartsBottomRight) {
  const int size = 21;
  QrSymbolGrid grid(static_cast<size_t>(size * size), 0);
  setupQrSymbolGrid(grid, size, 1);
  std::vector<int32_t> codewords(26, 0);
  codewords[0] = 0xA0;  // 1010 0000: bits to (20, 20), (20, 19), (19, 20), (19, 19)
  placeQrSymbolCodewords(grid, size, codewords, 26);
  const auto at = [&](int r, int c) { return grid[static_cast<size_t>(r * size + c)]; };
  EXPECT_EQ(at(20, 20), 1);
  EXPECT_EQ(at(20, 19), 0);
  EXPECT_EQ(at(19, 20), 1);
  EXPECT_EQ(at(19, 19), 0);
}

TEST(Gs1QrMasking, FunctionModulesNeverChange) {
  const int size = 45;
  QrSymbolGrid grid(static_cast<size_t>(size * size), 0);
  setupQrSymbolGrid(grid, size, 7);
  placeQrSymbolVersionInformation(grid, size, 7);
  // Taken after the version information, which writes to function cells itself, so the comparison
  // covers masking alone.
  const QrSymbolGrid before = grid;
  applyBestQrSymbolMask(grid, size, 2, 0);
  for (size_t i = 0; i < grid.size(); ++i)
    if (before[i] & kQrSymbolFunctionMask) {
      ASSERT_EQ(grid[i], before[i]) << i;
    }
  // Version 7: bit 0 of 0x07C94 is 0, bit 2 is 1.
  EXPECT_EQ(grid[static_cast<size_t>((size - 11) * size + 0)], 32);
  EXPECT_EQ(grid[static_cast<size_t>(0 * size + size - 9)], 33);
}

TEST(Gs1QrMasking, ScoresOfKnownGrids) {
  const int size = 21;
  // 0xFF sets all eight bits, so such a cell counts as dark for mask 0 and for mask 3 alike.
  QrSymbolScoringGrid dark(static_cast<size_t>(size * size), 0xFF);
  // 42 lines of 21 equal modules give 3 + 16 = 19 each, 798 in all; 20 * 20 blocks of 2 x 2 give 3
  // each, 1200; all dark is ten steps of 5% from half, 100.
  EXPECT_EQ(scoreQrSymbolMask(dark, size, 0), 798 + 1200 + 100);
  QrSymbolScoringGrid checker(static_cast<size_t>(size * size));
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) checker[static_cast<size_t>(r * size + c)] = (r + c) % 2 ? 0xFF : 0;
  EXPECT_EQ(scoreQrSymbolMask(checker, size, 3), 0);
  // dark light dark dark dark light dark at the start of row 0 adds 40 (the edge is light).
  QrSymbolScoringGrid pattern = checker;
  for (int c : {0, 2, 3, 4, 6}) pattern[static_cast<size_t>(c)] = 0xFF;
  for (int c : {1, 5}) pattern[static_cast<size_t>(c)] = 0;
  for (int c = 7; c < size; ++c)
    pattern[static_cast<size_t>(c)] = c % 2 ? 0 : 0xFF;  // alternate, light first
  // To the right of the pattern column 7 is light but column 8 dark, so the light area can come
  // from the left edge alone.
  EXPECT_EQ(scoreQrSymbolMask(pattern, size, 0), 40);
}

// Whole steps of 5% from half are counted: 549 of 1000 falls short of one, 400 makes two.
TEST(Gs1QrMasking, DarkProportion) {
  EXPECT_EQ(qrProportionPenalty(549, 1000), 0);
  EXPECT_EQ(qrProportionPenalty(550, 1000), 10);
  EXPECT_EQ(qrProportionPenalty(450, 1000), 10);
  EXPECT_EQ(qrProportionPenalty(449, 1000), 10);
  EXPECT_EQ(qrProportionPenalty(400, 1000), 20);
}

}  // namespace
}  // namespace qb::barcode
