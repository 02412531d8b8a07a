/*
 * Checks that a label password survives being compressed and then encoded as text, and that
 * damaged texts do not give it back. The encoded length and padding are worked out from the
 * compressed block, so both layers are tested together.
 */
#include "file/label_password.h"

#include <gtest/gtest.h>

#include "file/compressed_block.h"
#include "platform/text.h"

namespace qb::file {
namespace {

TEST(LabelPassword, EncodesTheCompressedBlockInGroupsOfFour) {
  for (const std::string& password : {std::string("1"), std::string("secret"), platform::gbk("密码123"),
                                      std::string(100, 'x'), std::string("\x01\x02\x03", 3)}) {
    const std::string block = compressBlock(password);
    const std::string stored = encodeLabelPassword(password);
    EXPECT_EQ(stored.size(), (block.size() + 2) / 3 * 4) << password;
    const std::size_t remainder = block.size() % 3;
    // A block of 10 bytes gives (10 + 2) / 3 * 4 = 16 characters ending in "==", 11 bytes give 16
    // ending in "=", and 12 give 16 with no padding.
    const std::string expectedEnd = remainder == 1 ? "==" : remainder == 2 ? "=" : "";
    EXPECT_EQ(stored.substr(stored.size() - expectedEnd.size()), expectedEnd);
    if (remainder == 2) {
      EXPECT_NE(stored[stored.size() - 2], '=');
    }
    EXPECT_EQ(decodeLabelPassword(stored), password);
  }
}

TEST(LabelPassword, TheCompressedBlockCarriesMagicAndLength) {
  const std::string block = compressBlock("abc");
  EXPECT_EQ(block.substr(0, 8), std::string("\x0D\x0F\x3E\x03\x03\x00\x00\x00", 8));
  // Bytes after the end of the block are ignored, while a limit below the three characters of the
  // content gives no result.
  EXPECT_EQ(uncompressBlock(block + std::string("\0\0", 2), 100), "abc");
  EXPECT_EQ(uncompressBlock(block, 2), std::nullopt);
}

TEST(LabelPassword, UndecodableTextsAreNoPassword) {
  const std::string stored = encodeLabelPassword("secret");
  std::string tampered = stored;
  // Picks a letter that differs from the one present, so the text is sure to change.
  tampered[5] = tampered[5] == 'Q' ? 'u' : 'Q';
  for (const std::string& text : {std::string(), std::string("abc"), stored.substr(0, stored.size() - 4),
                                  std::string(stored.size(), '*'), tampered}) {
    const auto decoded = decodeLabelPassword(text);
    // A damaged text may decode to nothing or to something else; both are accepted as long as it
    // is not the password.
    EXPECT_TRUE(!decoded || *decoded != "secret") << text;
  }
  EXPECT_EQ(decodeLabelPassword(""), std::nullopt);
  EXPECT_EQ(decodeLabelPassword("abc"), std::nullopt);
}

}  // namespace
}  // namespace qb::file
