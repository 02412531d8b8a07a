// The typed label password as both windows keep it, and a new label's
// design header.
#include "newlabel/label_header.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/text.h"

using namespace qb;
using platform::gbk;

// Both windows go through these two functions, so the table fixes one rule: half-width and
// ideographic blanks are trimmed from both ends and nothing else is changed. A tab is no blank
// here, inner blanks stay, and case counts. Two passwords made only of blanks agree, and what is
// kept is the empty string.
TEST(LabelPassword, OneRuleForBothWindows) {
  const struct {
    std::string typed;
    std::string repeated;
    bool agree;
    std::string kept;
  } rows[] = {
      {"abc ", "abc", true, "abc"},
      {gbk("　abc　"), " abc", true, "abc"},  // ideographic blanks
      {"", "", true, ""},
      {"  ", "", true, ""},
      {"a b", "ab", false, "a b"},  // only the ends are trimmed
      {"\tabc", "abc", false, "\tabc"},
      {"Abc", "abc", false, "Abc"},
      {gbk("密码 "), gbk("密码"), true, gbk("密码")},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(newlabel::passwordsAgree(row.typed, row.repeated), row.agree) << row.typed;
    EXPECT_EQ(newlabel::labelPassword(row.typed), row.kept) << row.typed;
  }
}

TEST(NewLabelHeader, GivesEveryMemberButTheFileFormat) {
  const struct {
    QTime time;
    const char* text;
  } times[] = {{QTime(9, 7, 2), "2024年3月5日9时7分2秒"},
               {QTime(9, 7, 0), "2024年3月5日9时7分"},
               {QTime(9, 0, 0), "2024年3月5日9时"},
               {QTime(0, 0, 0), "2024年3月5日"}};
  // Units that are zero drop off the end of the text: 9:07:00 loses its seconds, 9:00:00 its
  // minutes too, and midnight leaves the bare date.
  for (const auto& row : times) {
    platform::FixedClock clock{QDateTime(QDate(2024, 3, 5), row.time)};
    platform::ClockOverride use{clock};
    document::DesignHeader header;
    // These three are filled beforehand to tell untouched members from replaced ones: the tag and
    // version must survive, while the author must come back empty.
    header.fileTag = "Quilbar";
    header.formatVersion = 9.0f;
    header.author = "someone";
    document::setDesignHeaderFields(header, newlabel::newLabelHeaderFields("shelf", true, " pw "));
    EXPECT_EQ(header.fileTag, "Quilbar");
    EXPECT_FLOAT_EQ(header.formatVersion, 9.0f);
    EXPECT_EQ(header.author, "");
    EXPECT_EQ(header.workDescription, "shelf");
    EXPECT_EQ(header.showTipOnOpen, 1);
    EXPECT_EQ(header.buildStamp, 190312);
    EXPECT_EQ(header.password, "pw");
    EXPECT_EQ(header.createdTime, gbk(row.text));
    EXPECT_EQ(header.modifiedTime, gbk(row.text));
  }
}
