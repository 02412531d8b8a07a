// Random data of every kind, encoded and read back exactly with zxing-cpp.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "barcode/datamatrix/datamatrix_symbol_encoder.h"
#include "barcode/utf8_bytes.h"
#include "support/matrix_decode.h"

namespace qb::barcode {
namespace {

class Generator {
 public:
  explicit Generator(uint32_t seed) : random_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string from(std::string_view alphabet, int length) {
    std::string s;
    for (int i = 0; i < length; ++i)
      s.push_back(alphabet[static_cast<size_t>(below(static_cast<int>(alphabet.size())))]);
    return s;
  }

  std::string ascii(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s.push_back(static_cast<char>(below(128)));
    return s;
  }

  std::string binary(int length) {
    std::string s;
    for (int i = 0; i < length; ++i) s.push_back(static_cast<char>(below(256)));
    return s;
  }

  // Chinese characters of the GB2312 area between ASCII letters and digits.
  std::string gbk(int characters) {
    std::string s;
    for (int i = 0; i < characters; ++i) {
      if (below(3) == 0) {
        s.push_back(static_cast<char>('0' + below(10)));
        continue;
      }
      s.push_back(static_cast<char>(0xB0 + below(0xF7 - 0xB0 + 1)));
      s.push_back(static_cast<char>(0xA1 + below(0xFE - 0xA1 + 1)));
    }
    return s;
  }

  // Element strings: fixed-length identifiers run on, variable ones end in a separator.
  std::string gs1(int elements) {
    std::string s;
    for (int i = 0; i < elements; ++i) {
      switch (below(4)) {
        case 0:
          s += "01" + from("0123456789", 14);
          break;
        case 1:
          s += "17" + from("0123456789", 6);
          break;
        case 2:
          s += "10" + from("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-", 1 + below(20));
          break;
        default:
          s += "21" + from("abcdefghijklmnopqrstuvwxyz0123456789", 1 + below(20));
          break;
      }
      if (i + 1 < elements && s.size() > 2 && (s[s.size() - 1] != '[')) s += "[";
    }
    return s;
  }

  // Text that draws the look-ahead into X12, EDIFACT, C40 and Text with an
  // odd byte now and then, inside groups as well as between them.
  std::string mixed(int length) {
    static constexpr std::string_view kAlphabets[] = {"AB*>\r 0123456789XYZ", "A.B,C-D/E:F;G=H?I@J",
                                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123",
                                                      "abcdefghijklmnopqrstuvwxyz 0123", "0123456789"};
    std::string s;
    std::string_view alphabet = kAlphabets[below(5)];
    for (int i = 0; i < length; ++i) {
      if (below(12) == 0) alphabet = kAlphabets[below(5)];
      if (below(15) == 0)
        s.push_back(static_cast<char>(below(3) == 0 ? '[' : below(2) ? 'a' + below(26) : 128 + below(128)));
      else
        s.push_back(alphabet[static_cast<size_t>(below(static_cast<int>(alphabet.size())))]);
    }
    return s;
  }

 private:
  std::mt19937 random_;
};

// What a reader returns for prepared GS1 bytes: every separator but the
// leading FNC1 as the group separator 29.
std::string readerForm(std::string data) {
  for (char& c : data)
    if (c == '[') c = '\x1D';
  return data;
}

void expectRoundTrip(std::string data, int size, int utf8Flag, const std::string& what) {
  // Readers take a second FNC1 right after the leading one for the "FNC1 in
  // second position" flag, not for data; no element string starts so.
  if (!data.empty() && data[0] == '[') data[0] = '(';
  ModuleMatrix matrix;
  int width = 0, rows = 0;
  ASSERT_TRUE(runDataMatrixSymbolEncoder(data, {.size = size, .utf8Flag = utf8Flag}, matrix, width, rows))
      << what;
  test::DecodeOptions options;
  options.format = "DataMatrix";
  options.pure = true;
  const test::Decoded decoded = test::decodeModuleMatrix(matrix, width, rows, options);
  ASSERT_TRUE(decoded.ok) << what << " " << rows << "x" << width << " " << decoded.error;
  EXPECT_EQ(decoded.bytes, readerForm(data)) << what << " " << rows << "x" << width;
}

TEST(Gs1DataMatrixProperty, RandomDataReadsBackExactly) {
  Generator gen(20261216);
  for (int round = 0; round < 150; ++round) {
    const int length = 1 + gen.below(80);
    expectRoundTrip(gen.ascii(length), -1, 0, "ascii #" + std::to_string(round));
    expectRoundTrip(gen.binary(length), -1, 0, "binary #" + std::to_string(round));
    expectRoundTrip(gen.gbk(1 + length / 2), -1, 0, "gbk #" + std::to_string(round));
    expectRoundTrip(gen.gs1(1 + gen.below(4)), round % 2 ? -1 : -3, 0, "gs1 #" + std::to_string(round));
    for (int k = 0; k < 4; ++k) expectRoundTrip(gen.mixed(length), -1, 0, "mixed #" + std::to_string(round));
  }
}

TEST(Gs1DataMatrixProperty, Utf8WithEci) {
  Generator gen(7);
  for (int round = 0; round < 20; ++round) {
    std::string utf8 = toUtf8Bytes(gen.gbk(1 + gen.below(30)));
    utf8.pop_back();  // the terminating zero
    expectRoundTrip(utf8, -1, 1, "utf8 #" + std::to_string(round));
  }
}

}  // namespace
}  // namespace qb::barcode
