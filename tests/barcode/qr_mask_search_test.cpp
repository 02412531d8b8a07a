// The QR Code encoder's mask search: without a given mask the symbol takes
// the mask of least penalty (the lowest number among equal scores), each
// candidate scored as the finished symbol under that mask; a given mask is
// applied as it is, whatever the scores say. Every symbol is read back by an
// independent decoder and its format information names the mask applied.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "barcode/qr/qr_code.h"
#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_penalty_rules.h"
#include "support/matrix_decode.h"
#include "support/qr_format.h"

namespace qb::barcode {
namespace {

const test::DecodeOptions kQr{.format = "QRCode", .pure = true};

// The score the encoder gives a finished symbol (row-major, 1 dark).
int penaltyOf(const ModuleMatrix& matrix, int side) {
  QrEncoder scorer;
  scorer.setSize(side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) scorer.setModuleAt(x, y, matrix[static_cast<size_t>(y * side + x)]);
  return scorer.countPenalty();
}

struct Symbol {
  ModuleMatrix matrix;
  int side = 0;
};

Symbol build(const QrEncodeRequest& request, const std::string& text) {
  Symbol symbol;
  symbol.matrix = buildQrMatrixFromText(request, text, symbol.side);
  return symbol;
}

struct SearchCase {
  int line;
  const char* text;
  int level;
  int version;
};

// Short and long texts of every mode, several versions and all levels, so
// that the least penalty falls on different masks.
const SearchCase kSearchCases[] = {
    {__LINE__, "1", 0, 0},
    {__LINE__, "HELLO WORLD", 1, 0},
    {__LINE__, "01234567890123456789", 2, 0},
    {__LINE__, "https://example.com/label?id=42", 3, 0},
    {__LINE__, "MASKS 0123456789", 0, 3},
    {__LINE__, "QUILBAR LABEL 2026", 1, 5},
    {__LINE__, "the quick brown fox jumps over the lazy dog", 2, 7},
    {__LINE__, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 0, 2},
    {__LINE__, "0000000000000000000000000000000000000000", 3, 4},
    {__LINE__, "ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ", 1, 10},
};

TEST(QrMaskSearch, ChoosesTheFirstMaskOfLeastPenalty) {
  int masksChosen = 0;  // one bit per mask some case chose
  for (const SearchCase& c : kSearchCases) {
    SCOPED_TRACE("line " + std::to_string(c.line));
    std::array<int, 8> scores{};
    std::array<Symbol, 8> given;
    for (int mask = 0; mask < 8; ++mask) {
      given[mask] = build({.errorLevel = c.level, .version = c.version, .mask = mask}, c.text);
      ASSERT_FALSE(given[mask].matrix.empty());
      scores[mask] = penaltyOf(given[mask].matrix, given[mask].side);
      // The three finder patterns score 18 finder-like patterns under every mask.
      EXPECT_GE(qrFinderLikePenalty(given[mask].matrix, given[mask].side), 720) << "mask " << mask;
    }
    int least = 0;
    for (int mask = 1; mask < 8; ++mask)
      if (scores[mask] < scores[least]) least = mask;

    QrEncoder encoder;
    ASSERT_TRUE(encoder.encode({.errorLevel = c.level, .version = c.version}, c.text));
    EXPECT_EQ(encoder.getMask(), least) << "scores " << ::testing::PrintToString(scores);
    const Symbol searched = build({.errorLevel = c.level, .version = c.version}, c.text);
    EXPECT_EQ(searched.matrix, given[least].matrix);
    EXPECT_EQ(test::readQrFormat(searched.matrix, searched.side).mask, least);
    const test::Decoded decoded =
        test::decodeModuleMatrix(searched.matrix, searched.side, searched.side, kQr);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.bytes, c.text);
    masksChosen |= 1 << least;
  }
  // The cases are not all decided by one mask.
  EXPECT_GT(__builtin_popcount(masksChosen), 2);
}

TEST(QrMaskSearch, GivenMaskIsAppliedWithoutSearch) {
  const std::string text = "HELLO WORLD";
  const Symbol searched = build({.errorLevel = 1}, text);
  const int least = test::readQrFormat(searched.matrix, searched.side).mask;
  ASSERT_GE(least, 0);
  for (int mask = 0; mask < 8; ++mask) {
    SCOPED_TRACE("mask " + std::to_string(mask));
    QrEncoder encoder;
    ASSERT_TRUE(encoder.encode({.errorLevel = 1, .mask = mask}, text));
    EXPECT_EQ(encoder.getMask(), mask);
    const Symbol symbol = build({.errorLevel = 1, .mask = mask}, text);
    EXPECT_EQ(test::readQrFormat(symbol.matrix, symbol.side).mask, mask);
    if (mask != least) {
      EXPECT_NE(symbol.matrix, searched.matrix);
    }
    const test::Decoded decoded = test::decodeModuleMatrix(symbol.matrix, symbol.side, symbol.side, kQr);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    EXPECT_EQ(decoded.bytes, text);
  }
}

// A second build on the same encoder lays the symbol out again under the
// mask the first one chose, without searching afresh.
TEST(QrMaskSearch, RebuildKeepsTheChosenMask) {
  QrEncoder encoder;
  ASSERT_TRUE(encoder.encode({.errorLevel = 2}, "REBUILD 123"));
  const int chosen = encoder.getMask();
  std::vector<uint8_t> first;
  for (int y = 0; y < encoder.size(); ++y)
    for (int x = 0; x < encoder.size(); ++x) first.push_back(encoder.moduleAt(x, y));
  encoder.buildMatrix();
  EXPECT_EQ(encoder.getMask(), chosen);
  std::vector<uint8_t> second;
  for (int y = 0; y < encoder.size(); ++y)
    for (int x = 0; x < encoder.size(); ++x) second.push_back(encoder.moduleAt(x, y));
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace qb::barcode
