// Codeword assembly and data segmentation of the QrEncoder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_tables.h"

namespace qb::barcode {
namespace {

std::unique_ptr<QrEncoder> encoded(const std::string& text, QrEncodeRequest request = {}) {
  auto encoder = std::make_unique<QrEncoder>();
  if (!encoder->encode(request, text)) return nullptr;
  return encoder;
}

std::vector<int> bytes(const std::vector<uint8_t>& from, int count) {
  return {from.begin(), from.begin() + count};
}

TEST(QrCodewords, VersionOneMediumOfEightDigits) {
  const auto encoder = encoded("76543210", {.errorLevel = 1});
  ASSERT_TRUE(encoder);
  EXPECT_EQ(encoder->getVersion(), 1);
  const std::vector<int> data{0x10, 0x22, 0xFD, 0x6C, 0x05, 0x00, 0xEC, 0x11,
                              0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
  const std::vector<int> checks{0x12, 0x12, 0x2C, 0x48, 0xD5, 0x85, 0xDD, 0xA5, 0x1B, 0x0C};
  EXPECT_EQ(bytes(encoder->dataStream(), 16), data);
  std::vector<int> sequence = data;
  sequence.insert(sequence.end(), checks.begin(), checks.end());
  EXPECT_EQ(encoder->codewordCount(), 26);
  EXPECT_EQ(bytes(encoder->codewordSequence(), 26), sequence);
}

TEST(QrCodewords, VersionFiveQuartileInterleaving) {
  std::string text;
  for (int i = 0; i < 58; ++i) text.push_back(static_cast<char>(0xA0 + i));
  const auto encoder = encoded(text, {.errorLevel = 2, .version = 5});
  ASSERT_TRUE(encoder);
  const auto& data = encoder->dataStream();
  const auto& sequence = encoder->codewordSequence();
  // Data codeword numbers (1-based, in data order) at the positions of the sequence.
  std::vector<int> order;
  const int starts[4] = {0, 15, 30, 46};
  for (int j = 0; j < 15; ++j)
    for (int block = 0; block < 4; ++block) order.push_back(starts[block] + j + 1);
  order.push_back(46);
  order.push_back(62);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 8),
            (std::vector<int>{1, 16, 31, 47, 2, 17, 32, 48}));
  EXPECT_EQ(std::vector<int>(order.end() - 6, order.end()), (std::vector<int>{15, 30, 45, 61, 46, 62}));
  ASSERT_EQ(order.size(), 62u);
  for (size_t i = 0; i < order.size(); ++i)
    EXPECT_EQ(sequence[i], data[static_cast<size_t>(order[i] - 1)]) << "position " << i;
  EXPECT_EQ(encoder->codewordCount(), 134);
}

TEST(QrCodewords, TerminatorAndPadding) {
  // 1-L holds 152 bits: 41 digits in numeric mode fill 4 + 10 + 137 = 151 bits.
  const auto oneShort = encoded(std::string(41, '1'));
  ASSERT_TRUE(oneShort);
  EXPECT_EQ(oneShort->getVersion(), 1);
  EXPECT_EQ(oneShort->dataBitCount(), 152);  // a one-bit terminator
  // 17 bytes fill 4 + 8 + 136 = 148 bits: a four-bit terminator, no pad codeword.
  const auto bytesOnly = encoded(std::string(17, 'a'));
  ASSERT_TRUE(bytesOnly);
  EXPECT_EQ(bytesOnly->dataBitCount(), 152);
  // "76543210" at level L leaves thirteen pad codewords, 0xEC first.
  const auto padded = encoded("76543210");
  EXPECT_EQ(padded->dataStream()[6], 0xEC);
  EXPECT_EQ(padded->dataStream()[17], 0x11);
  EXPECT_EQ(padded->dataStream()[18], 0xEC);
}

TEST(QrCodewords, GivenVersionAndAutoExtend) {
  const std::string text(60, 'a');  // needs version 4 at level L
  EXPECT_EQ(encoded(text)->getVersion(), 4);
  EXPECT_EQ(encoded(text, {.version = 2})->getVersion(), 4);
  EXPECT_FALSE(encoded(text, {.version = 2, .autoExtend = false}));
  EXPECT_EQ(encoded(text, {.version = 6})->getVersion(), 6);
  EXPECT_EQ(encoded("HELLO", {.version = 15})->getVersion(), 15);
  EXPECT_FALSE(encoded(""));
  EXPECT_FALSE(encoded(std::string(2954, 'a')));  // more than version 40 holds
}

TEST(QrCodewords, MaskAndSizeAfterEncode) {
  const auto chosen = encoded("HELLO");
  EXPECT_GE(chosen->getMask(), 0);
  EXPECT_LE(chosen->getMask(), 7);
  EXPECT_EQ(chosen->size(), 21);
  EXPECT_EQ(encoded("HELLO", {.version = 40, .mask = 3})->size(), 177);
  EXPECT_EQ(encoded("HELLO", {.mask = 5})->getMask(), 5);
}

struct SegmentRow {
  int line;
  std::string text;
  int modeHint;
  int level;
  std::vector<std::pair<int, int>> segments;  // mode, length
  int bits;
  int version;
};

TEST(QrSegmentation, SegmentsAndBitCounts) {
  const std::vector<SegmentRow> rows{
      {__LINE__, "ABC123456789xyz", -1, 0, {{1, 3}, {0, 9}, {2, 3}}, 110, 1},
      {__LINE__, "1234567", -1, 0, {{0, 7}}, 38, 1},
      {__LINE__, "ABCDEFGHIJKLMNOPQRSTUVWXYZ?x=1", -1, 0, {{1, 26}, {2, 4}}, 200, 2},
      // Double-byte pairs stay whole in byte mode when the mode is automatic.
      {__LINE__, "\x8A\xBF", -1, 0, {{2, 2}}, 28, 1},
      {__LINE__, "ABCDEFGH\x8A\xBF", -1, 0, {{1, 8}, {2, 2}}, 85, 1},
      {__LINE__, "\xD6\xD0\xCE\xC4", -1, 0, {{2, 4}}, 44, 1},
      {__LINE__, "12AB", 2, 0, {{2, 4}}, 44, 1},
      {__LINE__, "123", 0, 0, {{0, 3}}, 24, 1},
      {__LINE__, "AB1", 1, 0, {{1, 3}}, 30, 1},
      // A forced Kanji start: Kanji, empty numeric, Kanji ... all absorbed into one byte segment.
      {__LINE__, "\x93\x5F\x8A\xBF", 3, 0, {{2, 4}}, 44, 1},
      {__LINE__, std::string(2000, 'x'), -1, 0, {{2, 2000}}, 16020, 33},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    const auto encoder = encoded(row.text, {.errorLevel = row.level, .modeHint = row.modeHint});
    ASSERT_TRUE(encoder);
    std::vector<std::pair<int, int>> segments;
    int bits = 0;
    const int group = qrVersionGroup(encoder->getVersion());
    for (int i = 0; i < encoder->segmentCount(); ++i) {
      segments.emplace_back(encoder->segmentMode(i), encoder->segmentLength(i));
      bits += QrEncoder::segmentBitLength(encoder->segmentMode(i), encoder->segmentLength(i), group);
    }
    EXPECT_EQ(segments, row.segments);
    EXPECT_EQ(bits, row.bits);
    EXPECT_EQ(encoder->getVersion(), row.version);
  }
}

TEST(QrSegmentation, ForcedModesRefuseCharactersOutsideTheirSet) {
  EXPECT_FALSE(encoded("abc", {.modeHint = kQrAlphanumeric}));
  EXPECT_FALSE(encoded("A", {.modeHint = kQrNumeric}));
  EXPECT_FALSE(encoded("12 3", {.modeHint = kQrNumeric}));
  EXPECT_FALSE(encoded("ABCDE", {.modeHint = kQrKanji}));
  EXPECT_FALSE(encoded("\x93\x5F\x8A", {.modeHint = kQrKanji}));      // odd length
  EXPECT_FALSE(encoded("\xD6\xD0\xCE\xC4", {.modeHint = kQrKanji}));  // GBK pairs outside the Kanji ranges
  EXPECT_TRUE(encoded("\x93\x5F", {.modeHint = kQrKanji}));
}

TEST(QrSegmentation, VersionSearchStartsAtTheGroupOfTheGivenVersion) {
  QrEncoder encoder;
  EXPECT_EQ(encoder.chooseVersion(15, "HELLO"), 10);
  EXPECT_EQ(encoder.chooseVersion(27, "HELLO"), 27);
  EXPECT_EQ(encoder.chooseVersion(0, "HELLO"), 1);
}

TEST(QrSegmentation, LongAlternatingTextDoesNotOverflowTheTables) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text.push_back(i % 2 ? 'A' : '1');
  const auto encoder = encoded(text);
  ASSERT_TRUE(encoder);
  EXPECT_EQ(encoder->segmentCount(), 1);
  EXPECT_EQ(encoder->segmentMode(0), kQrAlphanumeric);
  std::string pairs;
  for (int i = 0; i < 4000; ++i) pairs += i % 2 ? "\x93\x5F" : "\x8A\xBF";
  EXPECT_FALSE(encoded(pairs, {.modeHint = kQrKanji}));  // 8000 bytes fit no version, but nothing overflows
}

TEST(QrCharacters, ClassesAndValues) {
  EXPECT_EQ(QrEncoder::doubleByteValue(0x8140), 0);
  EXPECT_EQ(QrEncoder::doubleByteValue(0x8ABF), 1855);
  EXPECT_EQ(QrEncoder::doubleByteValue(0x9FFC), 5948);
  EXPECT_EQ(QrEncoder::doubleByteValue(0xE040), 5952);
  EXPECT_EQ(QrEncoder::doubleByteValue(0xEBBF), 8191);
  const struct {
    uint8_t first, second;
    bool expected;
  } pairs[] = {{0x9F, 0xFC, true}, {0x9F, 0xFD, false}, {0xEB, 0xBF, true},  {0xEB, 0xC0, false},
               {0xE0, 0x40, true}, {0x81, 0x3F, false}, {0xA0, 0x40, false}, {0x81, 0xFF, true}};
  for (const auto& p : pairs) EXPECT_EQ(QrEncoder::isDoubleByteChar(p.first, p.second), p.expected);
  EXPECT_EQ(QrEncoder::alphanumericValue('Z'), 35);
  EXPECT_EQ(QrEncoder::alphanumericValue(':'), 44);
  EXPECT_EQ(QrEncoder::alphanumericValue('a'), 44);
  EXPECT_FALSE(QrEncoder::isAlphanumericChar('a'));
  EXPECT_TRUE(QrEncoder::isAlphanumericChar('%'));
}

TEST(QrBitStream, AppendBitsLimits) {
  QrEncoder encoder;
  EXPECT_EQ(encoder.appendBits(23640, 0xFF, 8), 23648);
  EXPECT_EQ(encoder.appendBits(23641, 0xFF, 8), -1);
  EXPECT_EQ(encoder.appendBits(-1, 1, 1), -1);
  EXPECT_EQ(encoder.appendBits(0, 0x1FF, 4), 4);
  EXPECT_EQ(encoder.dataStream()[0], 0xF0);
  EXPECT_EQ(encoder.dataStream()[2955], 0xFF);
}

}  // namespace
}  // namespace qb::barcode
