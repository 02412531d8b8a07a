// Line wrapping by measured width at the Unicode line-break opportunities,
// with the spaces and line breaks of paragraph text.

#include "render/line_wrap.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/text_clusters.h"

namespace qb::render {
namespace {

// One unit per byte.
double byteWidth(std::string_view text) { return static_cast<double>(text.size()); }

// A cluster per letter with its marks.
std::vector<size_t> letterStarts(std::string_view text) {
  std::vector<size_t> starts;
  for (const std::string_view c : platform::splitClusters(text))
    starts.push_back(size_t(c.data() - text.data()));
  return starts;
}

std::vector<std::string> wrapped(std::vector<std::string> lines, double width) {
  wrapLinesToWidth(lines, width, byteWidth, letterStarts);
  return lines;
}

TEST(LineWrap, ChunksAndWordBreaks) {
  EXPECT_EQ(wrapped({"abcd efghijklm nop"}, 10), (std::vector<std::string>{"abcd ", "efghijklm ", "nop"}));
  EXPECT_EQ(wrapped({"abcdefghij"}, 10), (std::vector<std::string>{"abcdefghij"}));
  EXPECT_EQ(wrapped({"short", "abcdefghijkl"}, 10), (std::vector<std::string>{"short", "abcdefghij", "kl"}));
  // A chunk ending just before a space is kept; the next starts with it.
  EXPECT_EQ(wrapped({"abcdefghij klm"}, 10), (std::vector<std::string>{"abcdefghij", " klm"}));
  EXPECT_EQ(wrapped({"abcde"}, 0.5), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
}

TEST(LineWrap, TwoByteCharactersStayWhole) {
  const std::string zh = platform::gbk("中");
  // A width of one byte still makes progress: each character whole.
  EXPECT_EQ(wrapped({zh + zh + "a"}, 1), (std::vector<std::string>{zh, zh, "a"}));
  // A chunk ending on a two-byte character is not shortened to a space.
  EXPECT_EQ(wrapped({"a b" + zh + zh + zh + "c"}, 5), (std::vector<std::string>{"a b" + zh, zh + zh + "c"}));
}

// Hanzi are each a place to break, as are closing punctuation marks and the
// spaces between Latin words; digits and Latin words stay whole; the
// characters of a line fill the width, two bytes standing for a hanzi as
// wide as two letters.
TEST(LineWrap, ChineseBreaksBetweenHanzi) {
  const std::string text = platform::gbk("123。条码标签打印软件，Barcode label");
  const std::vector<std::string> lines = wrapped({text}, 12);
  std::vector<std::string> expected;
  for (const char* line : {"123。条码标", "签打印软件，", "Barcode ", "label"})
    expected.push_back(platform::gbk(line));
  EXPECT_EQ(lines, expected);
  // A closing mark does not begin a line: "，" goes with the hanzi before it.
  EXPECT_EQ(wrapped({platform::gbk("条码标签，打印")}, 8),
            (std::vector<std::string>{platform::gbk("条码标"), platform::gbk("签，打印")}));
  // CR and LF left inside a line take no room and are left out.
  EXPECT_EQ(wrapped({"abc\rdefg hij"}, 8), (std::vector<std::string>{"abcdefg ", "hij"}));
}

TEST(LineWrap, ByteCounts) {
  EXPECT_EQ(countBytesFittingWidth("abc\ndef", 10), 4u);
  EXPECT_EQ(countBytesFittingWidth("ab\r\rc", 3), 4u);
  EXPECT_EQ(countBytesFittingWidth("a" + platform::gbk("中"), 2), 1u);
  EXPECT_EQ(stripLineBreaks("a\r\nb\n"), "ab");
}

}  // namespace
}  // namespace qb::render
