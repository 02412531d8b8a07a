// Every version and level of the GS1 QR Code encoder, decoded by an independent reader.
#include <gtest/gtest.h>

#include <string>

#include "barcode/qr/gs1_qr_modes.h"
#include "barcode/qr/gs1_qr_symbol.h"
#include "barcode/qr/gs1_qr_tables.h"
#include "support/matrix_decode.h"
#include "support/qr_format.h"

namespace qb::barcode {
namespace {

Gs1QrRequest requestFor(int version, int level, bool utf8) {
  const int mask = (version + level) % 9 - 1;  // -1 automatic, else 0 to 7
  return {.errorLevel = level, .version = version, .mask = mask, .utf8Flag = utf8 ? 1 : 0};
}

bool fits(const std::string& text, const Gs1QrRequest& request) {
  int side = 0;
  ModuleMatrix matrix;
  return bool(runQrSymbolEncoder(text, request, side, matrix));
}

int bitLength(const std::string& text, const Gs1QrRequest& request) {
  QrSymbolCharacterList characters;
  for (char c : text) characters.push_back(static_cast<uint8_t>(c));
  return estimateQrSymbolBitLength(request.version, assignQrSymbolModes(characters, true), characters, true,
                                   request.utf8Flag ? 26 : 3);
}

// A GS1 element string that fills the version at the level, so that the
// level cannot rise: a GTIN, batches, serials, free text, then digits.
std::string filling(const Gs1QrRequest& request) {
  const int capacity = 8 * gs1QrDataCodewords(request.errorLevel + 1, request.version);
  const std::string fields[] = {"10AB-12%x[", "21SER0042[",
                                request.utf8Flag ? "91\xE6\x9D\xA1\xE7\xA0\x81[" : "91free text[",
                                "2112345678901234["};
  std::string text = "01";
  for (int i = 0; bitLength(text + fields[i % 4], request) <= capacity; ++i) text += fields[i % 4];
  while (bitLength(text + "1", request) <= capacity) text += "1";
  // The version choice starts from the count widths of version 40, which can ask for a little less.
  while (!fits(text, request)) text.pop_back();
  return text;
}

std::string withSeparators(std::string text) {
  for (char& c : text)
    if (c == '[') c = '\x1D';
  return text;
}

TEST(Gs1QrDecodeSweep, EveryVersionAndLevelDecodesWithTheGs1Identifier) {
  for (int version = 1; version <= 40; ++version) {
    for (int level = 0; level < 4; ++level) {
      const Gs1QrRequest request = requestFor(version, level, (version + level) % 3 == 0);
      const std::string text = filling(request);
      SCOPED_TRACE(testing::Message()
                   << "version " << version << " level " << level << " mask " << request.mask);
      int side = 0;
      ModuleMatrix matrix;
      const auto result = runQrSymbolEncoder(text, request, side, matrix);
      ASSERT_TRUE(result) << result.errorText;
      ASSERT_EQ(side, 4 * version + 17);
      test::DecodeOptions options;
      options.format = "QRCode";
      options.pure = true;
      const auto decoded = test::decodeModuleMatrix(matrix, side, side, options);
      ASSERT_TRUE(decoded.ok) << decoded.error;
      EXPECT_EQ(decoded.symbologyIdentifier, "]Q3");
      const auto format = test::readQrFormat(matrix, side);
      EXPECT_EQ(format.level, level);
      if (request.mask >= 0) {
        EXPECT_EQ(format.mask, request.mask);
      }
      EXPECT_EQ(decoded.bytes, withSeparators(text));
    }
  }
}

}  // namespace
}  // namespace qb::barcode
