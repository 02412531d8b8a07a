#include "platform/gbk_chars.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace qb::platform {
namespace {

TEST(PlatformText, GbkRoundTrip) {
  const std::string utf8 = "宋体 Arial 打印机设置";
  std::string bytes = gbk(utf8);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xCB\xCE\xCC\xE5"));
  EXPECT_EQ(gbkToUtf8(bytes), utf8);
  EXPECT_EQ(fromQString(toQString(bytes)), bytes);
}

TEST(PlatformText, CharacterWalk) {
  const std::string mixed = std::string("a") + "\xB0\xA1" + "b";
  EXPECT_EQ(countCharacters(""), 0);
  EXPECT_EQ(countCharacters(mixed), 3);
  EXPECT_EQ(countCharacters("a\xB0"), 1);
  EXPECT_EQ(midCharacters(mixed, 2, 1), "\xB0\xA1");
  EXPECT_EQ(midCharacters(mixed, 2, 0), "\xB0\xA1" "b");
  EXPECT_EQ(midCharacters(mixed, 9, 1), "");
}

}  // namespace
}  // namespace qb::platform
