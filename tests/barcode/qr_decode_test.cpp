// Every version and level of the QR Code encoder, decoded by an independent reader.
#include <gtest/gtest.h>

#include <string>

#include "barcode/qr/qr_code.h"
#include "barcode/qr/qr_tables.h"
#include "barcode/utf8_bytes.h"
#include "platform/text.h"
#include "support/matrix_decode.h"
#include "support/qr_format.h"

namespace qb::barcode {
namespace {

test::DecodeOptions qrOptions() {
  test::DecodeOptions options;
  options.format = "QRCode";
  options.pure = true;
  return options;
}

enum class Content { Numeric, Alphanumeric, Bytes, ChineseUtf8 };

// Text of about `bits` data bits in the content's main mode.
std::string contentOfBits(Content content, int bits) {
  std::string text;
  switch (content) {
    case Content::Numeric:
      for (int i = 0; i < bits * 3 / 10; ++i) text.push_back(static_cast<char>('0' + (i * 7) % 10));
      break;
    case Content::Alphanumeric: {
      static const std::string set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
      for (int i = 0; i < bits * 2 / 11; ++i) text.push_back(set[static_cast<size_t>(i * 11) % set.size()]);
      break;
    }
    case Content::Bytes:
      for (int i = 0; i < bits / 8; ++i)
        text.push_back(static_cast<char>(i % 3 ? 'a' + i % 26 : 0x80 + i % 100));
      break;
    case Content::ChineseUtf8: {
      const std::string word = toUtf8Bytes(platform::gbk("条码标签abc"));
      while (8 * (text.size() + word.size()) < static_cast<size_t>(bits))
        text += word.substr(0, word.size() - 1);
      if (text.empty()) text = "x";
      break;
    }
  }
  return text;
}

TEST(QrDecodeSweep, EveryVersionLevelAndContentDecodesToItsBytes) {
  const Content contents[] = {Content::Numeric, Content::Alphanumeric, Content::Bytes, Content::ChineseUtf8};
  for (int version = 1; version <= 40; ++version) {
    for (int level = 0; level < 4; ++level) {
      const int capacityBits =
          8 * qrVersionTable[static_cast<size_t>(version)].dataCodewords[static_cast<size_t>(level)];
      const Content content = contents[(version + level) % 4];
      // Most of the capacity, leaving room for headers of several segments.
      const std::string text = contentOfBits(content, capacityBits - 60);
      // Automatic masks on a sample, fixed masks cycling through 0 to 7 elsewhere.
      const int mask = (version + level) % 5 == 0 ? -1 : (version * 4 + level) % 8;
      SCOPED_TRACE(testing::Message() << "version " << version << " level " << level << " mask " << mask);
      int side = 0;
      const ModuleMatrix matrix =
          buildQrMatrixFromText({.errorLevel = level, .version = version, .mask = mask}, text, side);
      ASSERT_EQ(side, 4 * version + 17);
      const auto decoded = test::decodeModuleMatrix(matrix, side, side, qrOptions());
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.bytes, text);
      EXPECT_EQ(decoded.symbologyIdentifier, "]Q1");
      const auto format = test::readQrFormat(matrix, side);
      EXPECT_EQ(format.level, level);
      if (mask >= 0) {
        EXPECT_EQ(format.mask, mask);
      }
    }
  }
}

}  // namespace
}  // namespace qb::barcode
