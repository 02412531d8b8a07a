// The QrEncoder's mask choice, pinned over a varied set of inputs: what
// the penalty evaluation may be made faster against.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "barcode/qr/qr_code.h"
#include "barcode/qr/qr_encoder.h"
#include "barcode/qr/qr_penalty_rules.h"

namespace qb::barcode {
namespace {

// Input texts of one kind: 0 digits, 1 the alphanumeric set, 2 printable
// ASCII, 3 any byte but zero, 4 GBK Chinese characters mixed with digits.
std::string caseText(int kind, int length, uint32_t seed) {
  static const char kAlphanumeric[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";
  std::string s;
  uint32_t x = seed * 2654435761u + 12345u;
  const auto next = [&] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  while (static_cast<int>(s.size()) < length) {
    const uint32_t r = next();
    switch (kind) {
      case 0:
        s.push_back(static_cast<char>('0' + r % 10));
        break;
      case 1:
        s.push_back(kAlphanumeric[r % 45]);
        break;
      case 2:
        s.push_back(static_cast<char>(' ' + r % 95));
        break;
      case 3:
        s.push_back(static_cast<char>(1 + r % 255));
        break;
      default:
        if (r % 4 == 0) {
          s.push_back(static_cast<char>('0' + r % 10));
        } else {
          s.push_back(static_cast<char>(0xB0 + r % 0x27));
          s.push_back(static_cast<char>(0xA1 + (r >> 8) % 0x5E));
        }
    }
  }
  return s;
}

struct MaskCase {
  int kind, length, level, requestedVersion, version, mask;  // mask -1: no symbol
};

// Recorded from the module-by-module evaluation; the seed of a case is
// kind * 1000 + length index * 10 + level.
// clang-format off
const MaskCase kCases[] = {
    {0, 1, 0, 0, 1, 7}, {0, 1, 1, 0, 1, 0}, {0, 1, 2, 3, 3, 0}, {0, 1, 3, 10, 10, 0}, {0, 7, 0, 0, 1, 0},
    {0, 7, 1, 3, 3, 4}, {0, 7, 2, 10, 10, 0}, {0, 7, 3, 0, 1, 3}, {0, 20, 0, 3, 3, 1}, {0, 20, 1, 10, 10, 0},
    {0, 20, 2, 0, 1, 0}, {0, 20, 3, 0, 2, 0}, {0, 45, 0, 10, 10, 2}, {0, 45, 1, 0, 2, 2}, {0, 45, 2, 0, 2, 0},
    {0, 45, 3, 3, 3, 7}, {0, 100, 0, 0, 3, 6}, {0, 100, 1, 0, 3, 4}, {0, 100, 2, 3, 4, 1},
    {0, 100, 3, 10, 10, 2}, {0, 300, 0, 0, 6, 2}, {0, 300, 1, 3, 8, 2}, {0, 300, 2, 10, 10, 0},
    {0, 300, 3, 0, 11, 2}, {0, 900, 0, 3, 13, 3}, {0, 900, 1, 10, 15, 4}, {0, 900, 2, 0, 18, 1},
    {0, 900, 3, 0, 20, 1}, {0, 2000, 0, 10, 20, 5}, {0, 2000, 1, 0, 23, 6}, {0, 2000, 2, 0, 28, 6},
    {0, 2000, 3, 3, 32, 3}, {1, 1, 0, 0, 1, 0}, {1, 1, 1, 3, 3, 0}, {1, 1, 2, 10, 10, 2}, {1, 1, 3, 0, 1, 0},
    {1, 7, 0, 3, 3, 1}, {1, 7, 1, 10, 10, 0}, {1, 7, 2, 0, 1, 0}, {1, 7, 3, 0, 1, 5}, {1, 20, 0, 10, 10, 2},
    {1, 20, 1, 0, 1, 3}, {1, 20, 2, 0, 2, 7}, {1, 20, 3, 3, 3, 3}, {1, 45, 0, 0, 2, 2}, {1, 45, 1, 0, 3, 0},
    {1, 45, 2, 3, 3, 0}, {1, 45, 3, 10, 10, 2}, {1, 100, 0, 0, 4, 4}, {1, 100, 1, 3, 5, 1},
    {1, 100, 2, 10, 10, 2}, {1, 100, 3, 0, 8, 1}, {1, 300, 0, 3, 9, 2}, {1, 300, 1, 10, 10, 5},
    {1, 300, 2, 0, 13, 3}, {1, 300, 3, 0, 15, 6}, {1, 900, 0, 10, 17, 2}, {1, 900, 1, 0, 19, 1},
    {1, 900, 2, 0, 24, 3}, {1, 900, 3, 3, 27, 0}, {1, 2000, 0, 0, 27, 3}, {1, 2000, 1, 0, 31, 2},
    {1, 2000, 2, 3, 37, 1}, {1, 2000, 3, 10, 0, -1}, {2, 1, 0, 3, 3, 1}, {2, 1, 1, 10, 10, 0},
    {2, 1, 2, 0, 1, 0}, {2, 1, 3, 0, 1, 1}, {2, 7, 0, 10, 10, 2}, {2, 7, 1, 0, 1, 2}, {2, 7, 2, 0, 1, 3},
    {2, 7, 3, 3, 3, 5}, {2, 20, 0, 0, 2, 7}, {2, 20, 1, 0, 2, 4}, {2, 20, 2, 3, 3, 4}, {2, 20, 3, 10, 10, 0},
    {2, 45, 0, 0, 3, 4}, {2, 45, 1, 3, 4, 3}, {2, 45, 2, 10, 10, 2}, {2, 45, 3, 0, 6, 7},
    {2, 100, 0, 3, 5, 7}, {2, 100, 1, 10, 10, 2}, {2, 100, 2, 0, 8, 0}, {2, 100, 3, 0, 10, 2},
    {2, 300, 0, 10, 11, 2}, {2, 300, 1, 0, 13, 5}, {2, 300, 2, 0, 16, 5}, {2, 300, 3, 3, 18, 1},
    {2, 900, 0, 0, 21, 2}, {2, 900, 1, 0, 24, 2}, {2, 900, 2, 3, 29, 7}, {2, 900, 3, 10, 34, 6},
    {2, 2000, 0, 0, 33, 7}, {2, 2000, 1, 3, 38, 3}, {2, 2000, 2, 10, 0, -1}, {2, 2000, 3, 0, 0, -1},
    {3, 1, 0, 10, 10, 2}, {3, 1, 1, 0, 1, 4}, {3, 1, 2, 0, 1, 0}, {3, 1, 3, 3, 3, 2}, {3, 7, 0, 0, 1, 4},
    {3, 7, 1, 0, 1, 0}, {3, 7, 2, 3, 3, 4}, {3, 7, 3, 10, 10, 2}, {3, 20, 0, 0, 2, 5}, {3, 20, 1, 3, 3, 1},
    {3, 20, 2, 10, 10, 2}, {3, 20, 3, 0, 3, 6}, {3, 45, 0, 3, 3, 1}, {3, 45, 1, 10, 10, 0},
    {3, 45, 2, 0, 4, 3}, {3, 45, 3, 0, 6, 0}, {3, 100, 0, 10, 10, 2}, {3, 100, 1, 0, 6, 0},
    {3, 100, 2, 0, 8, 2}, {3, 100, 3, 3, 10, 2}, {3, 300, 0, 0, 11, 0}, {3, 300, 1, 0, 13, 5},
    {3, 300, 2, 3, 16, 5}, {3, 300, 3, 10, 18, 6}, {3, 900, 0, 0, 21, 1}, {3, 900, 1, 3, 24, 7},
    {3, 900, 2, 10, 29, 2}, {3, 900, 3, 0, 34, 2}, {3, 2000, 0, 3, 33, 1}, {3, 2000, 1, 10, 38, 6},
    {3, 2000, 2, 0, 0, -1}, {3, 2000, 3, 0, 0, -1}, {4, 1, 0, 0, 1, 0}, {4, 1, 1, 0, 1, 0},
    {4, 1, 2, 3, 3, 7}, {4, 1, 3, 10, 10, 0}, {4, 7, 0, 0, 1, 0}, {4, 7, 1, 3, 3, 4}, {4, 7, 2, 10, 10, 2},
    {4, 7, 3, 0, 1, 5}, {4, 20, 0, 3, 3, 0}, {4, 20, 1, 10, 10, 0}, {4, 20, 2, 0, 3, 7}, {4, 20, 3, 0, 3, 0},
    {4, 45, 0, 10, 10, 2}, {4, 45, 1, 0, 4, 4}, {4, 45, 2, 0, 4, 4}, {4, 45, 3, 3, 5, 4},
    {4, 100, 0, 0, 5, 1}, {4, 100, 1, 0, 6, 5}, {4, 100, 2, 3, 8, 2}, {4, 100, 3, 10, 10, 2},
    {4, 300, 0, 0, 11, 6}, {4, 300, 1, 3, 13, 0}, {4, 300, 2, 10, 16, 6}, {4, 300, 3, 0, 18, 7},
    {4, 900, 0, 3, 21, 2}, {4, 900, 1, 10, 24, 2}, {4, 900, 2, 0, 29, 2}, {4, 900, 3, 0, 34, 2},
    {4, 2000, 0, 10, 33, 2}, {4, 2000, 1, 0, 38, 2}, {4, 2000, 2, 0, 0, -1}, {4, 2000, 3, 3, 0, -1},
};
// clang-format on

TEST(QrChosenMask, EqualsTheRecordedChoiceOverVariedInputs) {
  const int lengths[] = {1, 7, 20, 45, 100, 300, 900, 2000};
  for (const MaskCase& c : kCases) {
    int lengthIndex = 0;
    while (lengths[lengthIndex] != c.length) ++lengthIndex;
    const uint32_t seed = static_cast<uint32_t>(c.kind * 1000 + lengthIndex * 10 + c.level);
    QrEncoder encoder;
    const bool built = encoder.encode({.errorLevel = c.level, .version = c.requestedVersion},
                                      caseText(c.kind, c.length, seed));
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.length << " characters, level "
                                    << c.level << ", version " << c.requestedVersion);
    ASSERT_EQ(built, c.mask >= 0);
    if (!built) continue;
    EXPECT_EQ(encoder.getVersion(), c.version);
    EXPECT_EQ(encoder.getMask(), c.mask);
  }
}

// The mask choice as it was first written: every mask applied to the whole
// symbol, which is then scored module by module by the rules one at a time.
int referenceMask(int level, int version, const std::string& text) {
  int best = -1, bestScore = 0;
  for (int mask = 0; mask < 8; ++mask) {
    int side = 0;
    const ModuleMatrix m =
        buildQrMatrixFromText({.errorLevel = level, .version = version, .mask = mask}, text, side);
    if (m.empty()) return -1;
    int light = 0;
    for (uint8_t v : m) light += v == 0;
    const int score = qrRunPenalty(m, side) + qrBlockPenalty(m, side) + qrFinderLikePenalty(m, side) +
                      qrProportionPenalty(light, side * side);
    if (best < 0 || score < bestScore) {
      best = mask;
      bestScore = score;
    }
  }
  return best;
}

TEST(QrChosenMask, EqualsTheModuleByModuleChoiceOnEveryVersionAndLevel) {
  int masksChosen = 0;
  for (int version = 1; version <= 40; ++version)
    for (int level = 0; level < 4; ++level) {
      // Data of every kind, short enough for version 1 at level H, so that
      // the requested version is the version built.
      const int kind = (version + level) % 5;
      const std::string text =
          caseText(kind, 1 + (version * 7 + level) % 7, static_cast<uint32_t>(version * 4 + level));
      SCOPED_TRACE(testing::Message() << "version " << version << ", level " << level << ", kind " << kind);
      QrEncoder encoder;
      ASSERT_TRUE(encoder.encode({.errorLevel = level, .version = version}, text));
      ASSERT_EQ(encoder.getVersion(), version);
      const int expected = referenceMask(level, version, text);
      EXPECT_EQ(encoder.getMask(), expected);
      masksChosen |= 1 << expected;
    }
  EXPECT_EQ(masksChosen, 0xFF);  // every mask is chosen somewhere
}

}  // namespace
}  // namespace qb::barcode
