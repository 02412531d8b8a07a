// Text and CSV data sources: encodings by byte-order mark, GBK-aware
// splitting, counts, reads through the run cache, and quantity sums.

#include <gtest/gtest.h>

#include "data/db/text_encoding.h"
#include "data/db/text_file_table.h"
#include "data/db/text_records.h"
#include "data/run/field_fetch.h"
#include "data/run/field_sums.h"
#include "data/run/record_count.h"
#include "data/run/row_readers.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/label_builder.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using platform::gbk;
using testing::TempFolder;
using testing::utf16;

TEST(TextFileTable, EncodingsByByteOrderMarkOrContent) {
  TempFolder folder;
  struct Row {
    const char* name;
    std::string bytes;
    const char* codePage;
  };
  const std::string lines = "编号,名称\r\n6901234567890123,条码纸\r\n";
  const Row rows[] = {
      {"utf8.csv", "\xEF\xBB\xBF" + lines, "65001"},
      {"utf16le.csv", utf16(lines, false), "1200"},
      {"utf16be.csv", utf16(lines, true), "1201"},
      {"gbk.csv", gbk(lines), "936"},
      // Without a mark: UTF-8 when it is valid UTF-8 with multi-byte characters.
      {"utf8-unmarked.csv", lines, "65001"},
  };
  for (const Row& row : rows) {
    db::TextFileTable table;
    ASSERT_TRUE(table.open(folder.write(row.name, row.bytes))) << row.name;
    EXPECT_EQ(table.codePage(), row.codePage) << row.name;
    EXPECT_EQ(table.countRows(), 2) << row.name;
    EXPECT_EQ(table.readRow(1), gbk("编号,名称")) << row.name;  // no mark left on line 1
    EXPECT_EQ(table.readRow(2), gbk("6901234567890123,条码纸")) << row.name;
    EXPECT_EQ(table.readRow(3), std::nullopt) << row.name;
  }
  struct Unmarked {
    const char* name;
    std::string bytes;
    const char* codePage;
  };
  const Unmarked unmarked[] = {
      {"empty", "", "936"},
      {"ascii only", "code,name\r\n42,x\r\n", "936"},
      {"gbk", gbk("中文,条码"), "936"},
      {"utf-8", "中文,条码", "65001"},
      {"utf-8 with one stray byte", "中文,条码\xB5", "936"},
      {"utf-8 cut inside a character", std::string("中文").substr(0, 5), "936"},
  };
  for (const Unmarked& row : unmarked) EXPECT_EQ(db::detectCodePage(row.bytes), row.codePage) << row.name;
  db::TextFileTable missing;
  EXPECT_FALSE(missing.open(folder.modelPath("absent.csv")));
}

// The file in every encoding, as bytes: the mark (where the encoding has
// one) and the lines.
struct Encoded {
  const char* name;
  std::string (*bytes)(const std::string& utf8);
};
const Encoded kEncodings[] = {
    {"utf-8 marked", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"utf-8", [](const std::string& t) { return t; }},
    {"gbk", [](const std::string& t) { return gbk(t); }},
    {"utf-16le", [](const std::string& t) { return utf16(t, false); }},
    {"utf-16be", [](const std::string& t) { return utf16(t, true); }},
    // Written without a mark, as some spreadsheets and Windows tools do.
    {"utf-16le unmarked", [](const std::string& t) { return utf16(t, false).substr(2); }},
    {"utf-16be unmarked", [](const std::string& t) { return utf16(t, true).substr(2); }},
};

// Many lines, read in order, backwards and by jumps far apart: each read
// gives its own line, whatever the encoding and the line breaks.
TEST(TextFileTable, ReadsAnyLineOfALongFile) {
  TempFolder folder;
  std::string text;
  const int lines = 1000;
  for (int n = 1; n <= lines; ++n) text += "行" + std::to_string(n) + (n % 3 == 0 ? ",x\n" : ",条码\r\n");
  text += "\r\n";  // an empty last line, then the break that ends it
  const auto expected = [](int n) { return gbk("行" + std::to_string(n) + (n % 3 == 0 ? ",x" : ",条码")); };
  for (const Encoded& encoding : kEncodings) {
    SCOPED_TRACE(encoding.name);
    db::TextFileTable table;
    ASSERT_TRUE(table.open(folder.write("many.csv", encoding.bytes(text))));
    ASSERT_EQ(table.countRows(), lines + 1);
    for (int n = 1; n <= lines; ++n) ASSERT_EQ(table.readRow(n), expected(n)) << n;
    EXPECT_EQ(table.readRow(lines + 1), "");
    EXPECT_EQ(table.readRow(lines + 2), std::nullopt);
    for (int n : {999, 998, 1, 257, 256, 513, 2, 600, 599, 1000})
      EXPECT_EQ(table.readRow(n), expected(n)) << n;
  }
}

// A line longer than the bound refuses the file, in every encoding, with
// the line's number; the line at the bound is read.
TEST(TextFileTable, ALineOverTheBoundRefusesTheFile) {
  TempFolder folder;
  ASSERT_TRUE(platform::settingsFile().writeString("Database", "TextLineLimit", "1"));
  for (const Encoded& encoding : kEncodings) {
    SCOPED_TRACE(encoding.name);
    const std::size_t unit = std::string(encoding.name).starts_with("utf-16") ? 2 : 1;
    const std::string atBound(1024 / unit, 'a');
    db::TextFileTable table;
    ASSERT_TRUE(table.open(folder.write("fits.csv", encoding.bytes("x\r\n" + atBound + "\r\ny"))));
    EXPECT_EQ(table.readRow(2), atBound);
    EXPECT_EQ(table.boundRefusal(), "");
    EXPECT_FALSE(table.open(folder.write("long.csv", encoding.bytes("x\n" + atBound + "b\ny"))));
    EXPECT_FALSE(table.isConnected());
    EXPECT_EQ(table.countRows(), 0);
    EXPECT_EQ(table.boundRefusal(), gbk("文本文件“long.csv”第 2 行超过 1 KB"));
  }
  // A file that does not open is no bound's refusal.
  db::TextFileTable missing;
  EXPECT_FALSE(missing.open(folder.modelPath("absent.csv")));
  EXPECT_EQ(missing.boundRefusal(), "");
  platform::settingsFile().writeString("Database", "TextLineLimit", "");
}

// In a run the refusal stops the job with its message, once.
TEST(TextFileTable, ALineOverTheBoundStopsTheRun) {
  TempFolder folder;
  ASSERT_TRUE(platform::settingsFile().writeString("Database", "TextLineLimit", "1"));
  const std::string path = folder.write("long.csv", "a,b\r\n" + std::string(2000, 'x') + "\r\n");
  std::string stopped;
  EXPECT_EQ(countSourceRecords(testing::textSource(path, ",", 3), "", &stopped), std::nullopt);
  EXPECT_EQ(stopped, gbk("文本文件“long.csv”第 2 行超过 1 KB"));
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("Goods", testing::textSource(path, ",", 3)),
                    testing::boundText("A", "Goods", "", 1), testing::boundText("B", "Goods", "", 2)};
  SourceCache cache;
  std::vector<std::string> messages;
  cache.setMessageSink([&](const std::string& text) { messages.push_back(text); });
  openSourcesForRun(doc, cache, testing::testRules());
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 2, 1, {})), "(stop)");
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 3, 1, {})), "(stop)");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], gbk("数据源查询失败：Goods\r\n文本文件“long.csv”第 2 行超过 1 KB"));
  platform::settingsFile().writeString("Database", "TextLineLimit", "");
}

TEST(TextSplitting, SeparatorsAndGbkCharacters) {
  struct Row {
    int line;
    std::string text;
    std::string separator;
    std::vector<std::string> values;
  };
  const std::string wide = gbk("甲");  // its second byte is no separator
  const Row rows[] = {
      {__LINE__, "a,b,c", ",", {"a", "b", "c"}},
      {__LINE__, "a,,c", ",", {"a", "", "c"}},
      {__LINE__, "a,b,", ",", {"a", "b"}},
      {__LINE__, "", ",", {}},
      {__LINE__, "abc", "", {"abc"}},
      {__LINE__, "a||b||", "||", {"a", "b"}},
      {__LINE__, gbk("中|文|"), "|", {gbk("中"), gbk("文")}},
      {__LINE__, gbk("数据，条码"), gbk("，"), {gbk("数据"), gbk("条码")}},
      {__LINE__, "x" + wide + "y", std::string(1, wide[1]), {"x" + wide + "y"}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(splitAtSeparator(row.text, row.separator), row.values) << "line " << row.line;

  document::TextFileSource fixed;
  fixed.separatorCode = 5;
  fixed.separator = "3,2";
  EXPECT_EQ(splitTextLine(fixed, "ABCDEFGH"), (std::vector<std::string>{"ABC", "DE", "FGH"}));
}

// Fields as spreadsheets write them: a field that begins with a quote
// runs to its closing quote, a doubled quote is one quote, the separator
// and line breaks inside it are its own; a field that does not begin with
// one, and a line without quotes, read as they always did.
TEST(TextSplitting, QuotedFieldsAsSpreadsheetsWriteThem) {
  struct Row {
    int line;
    std::string record;
    std::string separator;
    std::vector<std::string> fields;
  };
  const Row rows[] = {
      {__LINE__,
       "\"北京, 朝阳\",\"第一行\n第二行\",\"他说\"\"好\"\"\"",
       ",",
       {"北京, 朝阳", "第一行\n第二行", "他说\"好\""}},
      {__LINE__, "a,\"\",c", ",", {"a", "", "c"}},
      {__LINE__, "a,\"\"", ",", {"a", ""}},                           // an empty quoted field is a field
      {__LINE__, "5\"屏,ab\"c\",d", ",", {"5\"屏", "ab\"c\"", "d"}},  // not at a field's start
      {__LINE__, " \"a,b\"", ",", {" \"a", "b\""}},                   // a blank before it: no quote
      {__LINE__, "\"ab\"cd,e", ",", {"abcd", "e"}},                   // text after the closing quote is kept
      {__LINE__, "\"a\tb\"\tc", "\t", {"a\tb", "c"}},
      {__LINE__, "\"a||b\"||c||", "||", {"a||b", "c"}},
      {__LINE__, "\"数据，条码\"，x", "，", {"数据，条码", "x"}},
      {__LINE__, "\"open, never closed", ",", {"open, never closed"}},
      {__LINE__, "\"a\"\r", ",", {"a"}},
      {__LINE__, "a,b,", ",", {"a", "b"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> expected;
    for (const std::string& f : row.fields) expected.push_back(gbk(f));
    EXPECT_EQ(db::cutTextRecord(gbk(row.record), {3, gbk(row.separator)}), expected) << "line " << row.line;
  }
  // Without a separator, and in fixed widths, a quote is a character like any other.
  EXPECT_EQ(db::cutTextRecord("\"a,b\"", {0, ""}), (std::vector<std::string>{"\"a,b\""}));
  EXPECT_EQ(db::cutTextRecord("\"abcd", {5, "2"}), (std::vector<std::string>{"\"a", "bcd"}));
}

// A file whose quoted fields hold line breaks: a record is counted, moved
// to and read as one in every encoding, whichever way the reads go; the
// lines without quotes read as before, and a bound's refusal names the line
// on which the long record starts.
TEST(TextFileTable, AQuotedLineBreakJoinsTheLinesOfOneRecord) {
  TempFolder folder;
  std::string text;
  const int records = 600;  // past two checkpoints of the record index
  for (int n = 1; n <= records; ++n)
    text += n % 2 ? "r" + std::to_string(n) + ",\"两行\r\n之" + std::to_string(n) + "\"\r\n"
                  : "r" + std::to_string(n) + ",普通\r\n";
  const auto fields = [](int n) {
    return std::vector<std::string>{gbk("r" + std::to_string(n)),
                                    gbk(n % 2 ? "两行\r\n之" + std::to_string(n) : std::string("普通"))};
  };
  for (const Encoded& encoding : kEncodings) {
    SCOPED_TRACE(encoding.name);
    db::TextFileTable table;
    ASSERT_TRUE(table.open(folder.write("quoted.csv", encoding.bytes(text)), {3, ","}));
    ASSERT_EQ(table.countRows(), records);
    for (int n : {1, 2, 3, 599, 600, 257, 256, 1, 513, 300, 299})
      EXPECT_EQ(table.readFields(n), fields(n)) << n;
    // The record read last, read again as its text (the loop ended on 299).
    EXPECT_EQ(table.readRow(299), gbk("r299,\"两行\r\n之299\""));
    EXPECT_EQ(table.readFields(299), fields(299));
    EXPECT_EQ(table.readRow(1), gbk("r1,\"两行\r\n之1\""));
    EXPECT_EQ(table.readFields(records + 1), std::nullopt);
    // Read as whole lines, the same file has a line for every line.
    db::TextFileTable lines;
    ASSERT_TRUE(lines.open(folder.modelPath("quoted.csv")));
    EXPECT_EQ(lines.countRows(), records * 3 / 2);
  }
  ASSERT_TRUE(platform::settingsFile().writeString("Database", "TextLineLimit", "1"));
  const std::string longRecord = "x,\"" + std::string(700, 'a') + "\n" + std::string(700, 'b') + "\"\n";
  db::TextFileTable table;
  EXPECT_FALSE(table.open(folder.write("long.csv", "a,\"1\n2\"\nb\n" + longRecord), {3, ","}));
  EXPECT_EQ(table.boundRefusal(), gbk("文本文件“long.csv”第 4 行超过 1 KB"));
  platform::settingsFile().writeString("Database", "TextLineLimit", "");
}

// A quote that opens a field and never closes would take every later
// record into that field: the file is refused, in every encoding and
// whatever follows the quote, naming the line the quote opened on (also
// when an earlier field of the record ran over lines). A stray quote inside
// a field, and every quote of a whole-line or fixed-width cut, is a
// character like any other.
TEST(TextFileTable, AQuoteLeftOpenRefusesTheFileNamingItsLine) {
  TempFolder folder;
  const auto rows = [](int count, int strayAt, const std::string& stray) {
    std::string text;
    for (int n = 1; n <= count; ++n)
      text += n == strayAt ? stray + "\r\n" : "R" + std::to_string(n) + ",名称" + std::to_string(n) + "\r\n";
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    int line;  // the line the refusal names
  };
  const std::string megabyte(1100 * 1024, 'x');
  const Case cases[] = {
      {"row 500 of 2000", rows(2000, 500, "R500,\"stray start,500"), 500},
      {"the first row", rows(20, 1, "\"R1,x"), 1},
      {"the last row", rows(20, 20, "R20,\"x"), 20},
      {"a quote as the file's last character", rows(3, 0, "") + "R4,\"", 4},
      {"a small file", "a,\"b\r\n", 1},
      {"after a quoted field of two lines", "a,b\r\nc,\"1\r\n2\",\"open\r\nd,e\r\n", 3},
      {"more than the line bound after it", "a,b\r\nc,\"" + megabyte + "\r\nd\r\n", 2},
  };
  for (const Encoded& encoding : kEncodings) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(encoding.name) + ", " + c.name);
      db::TextFileTable table;
      EXPECT_FALSE(table.open(folder.write("货品.csv", encoding.bytes(c.text)), {3, ","}));
      EXPECT_FALSE(table.isConnected());
      EXPECT_EQ(table.countRows(), 0);
      EXPECT_EQ(table.boundRefusal(), gbk("文本文件“货品.csv”第 " + std::to_string(c.line) +
                                          " 行的引号到文件末尾也没有结束，文件没有读入"));
    }
  }
  // The same stray quote, where no field begins with it, or cut otherwise.
  const std::string stray = rows(2000, 500, "R500,stray \"start,500");
  db::TextFileTable table;
  ASSERT_TRUE(table.open(folder.write("inside.csv", stray), {3, ","}));
  EXPECT_EQ(table.countRows(), 2000);
  EXPECT_EQ(table.readFields(500), (std::vector<std::string>{"R500", "stray \"start", "500"}));
  const std::string open = rows(30, 10, "\"R10,x");
  for (const db::TextCut& cut : {db::TextCut{0, ""}, db::TextCut{5, "2,3"}}) {
    ASSERT_TRUE(table.open(folder.write("lines.csv", open), cut)) << cut.code;
    EXPECT_EQ(table.countRows(), 30) << cut.code;
    EXPECT_EQ(table.readRow(10), "\"R10,x") << cut.code;
  }
}

// In a run the refusal is the count's: the job does not start, with the
// source's message; the run's reader stops with the same message.
TEST(TextFileTable, AQuoteLeftOpenStopsTheCountAndTheRun) {
  TempFolder folder;
  std::string text;
  for (int n = 1; n <= 2000; ++n)
    text += n == 500 ? std::string("R500,\"stray start,500\r\n") : "R" + std::to_string(n) + ",x\r\n";
  const std::string path = folder.write("rows.csv", text);
  const std::string why = gbk("文本文件“rows.csv”第 500 行的引号到文件末尾也没有结束，文件没有读入");
  std::string stopped;
  EXPECT_EQ(countSourceRecords(testing::textSource(path, ",", 3), "", &stopped), std::nullopt);
  EXPECT_EQ(stopped, why);
  document::LabelDocument doc;
  doc.objectList = {testing::sourceObject("Goods", testing::textSource(path, ",", 3)),
                    testing::boundText("A", "Goods", "", 1)};
  const CountReport report = countBoundSourceRecords(doc);
  ASSERT_EQ(report.stoppedSources.size(), 1u);
  EXPECT_EQ(report.stoppedSources[0], gbk("数据源查询失败：Goods\r\n") + why);
  SourceCache cache;
  std::vector<std::string> messages;
  cache.setMessageSink([&](const std::string& message) { messages.push_back(message); });
  openSourcesForRun(doc, cache, testing::testRules());
  EXPECT_EQ(testing::shown(fetchFieldValue(doc, cache, 2, 1, {})), "(stop)");
  EXPECT_EQ(messages, (std::vector<std::string>{gbk("数据源查询失败：Goods\r\n") + why}));
}

// A quoted field of many line breaks (LF, CR LF, a lone CR kept as
// written), doubled quotes among them, reads whole in every encoding, and
// the records after it read as theirs; only past the line bound is the
// file refused, never read with the field cut.
TEST(TextFileTable, ALongQuotedFieldReadsWhole) {
  TempFolder folder;
  struct Break {
    const char* name;
    std::string text;
  };
  const Break breaks[] = {{"lf", "\n"}, {"cr lf", "\r\n"}, {"cr", "\r"}};
  for (const Encoded& encoding : kEncodings) {
    for (const Break& b : breaks) {
      for (int count : {2340, 2360, 2380, 20000}) {
        SCOPED_TRACE(std::string(encoding.name) + ", " + b.name + " " + std::to_string(count));
        std::string field;
        for (int i = 0; i < count; ++i) field += (i == 7 ? "\"\"" : "") + b.text;
        field += "END";
        const std::string text = "A,\"" + field + "\",z\r\nB,\"中\"\"文\"\r\n";
        db::TextFileTable table;
        ASSERT_TRUE(table.open(folder.write("long.csv", encoding.bytes(text)), {3, ","}));
        ASSERT_EQ(table.countRows(), 2);
        std::string expected = field;
        expected.replace(expected.find("\"\""), 2, "\"");
        EXPECT_EQ(table.readFields(1), (std::vector<std::string>{"A", expected, "z"}));
        EXPECT_EQ(table.readFields(2), (std::vector<std::string>{"B", gbk("中\"文")}));
      }
    }
  }
  ASSERT_TRUE(platform::settingsFile().writeString("Database", "TextLineLimit", "16"));
  db::TextFileTable table;
  EXPECT_FALSE(
      table.open(folder.write("over.csv", "A,1\r\nB,\"" + std::string(20000, '\n') + "END\"\r\n"), {3, ","}));
  EXPECT_EQ(table.boundRefusal(), gbk("文本文件“over.csv”第 2 行超过 16 KB"));
  platform::settingsFile().writeString("Database", "TextLineLimit", "");
}

// UTF-16 without a mark is told by where its NUL bytes stand, and read as
// the marked file is; NUL bytes in what is no UTF-16 refuse the file
// rather than read it as GBK garbage.
TEST(TextFileTable, UnmarkedUtf16IsRecognisedOrTheFileRefused) {
  struct Row {
    const char* name;
    std::string bytes;
    const char* codePage;
    bool text;
  };
  const std::string lines = "编号,名称\r\n6901234567890123,条码纸\r\n";
  const std::string latin = "code,name\r\n42,x\r\n";
  const Row rows[] = {
      {"utf-16le", utf16(lines, false).substr(2), "1200", true},
      {"utf-16be", utf16(lines, true).substr(2), "1201", true},
      {"utf-16le ascii", utf16(latin, false).substr(2), "1200", true},
      {"utf-16be ascii", utf16(latin, true).substr(2), "1201", true},
      // 一 (U+4E00) holds its NUL in the other byte: the majority decides.
      {"utf-16le with 一", utf16("一,一\r\n", false).substr(2), "1200", true},
      {"utf-16be with 一", utf16("一,一\r\n", true).substr(2), "1201", true},
      {"utf-16le, one line of Latin", utf16("a,b", false).substr(2), "1200", true},
      {"utf-16le with an emoji", utf16("a,😀\r\n", false).substr(2), "1200", true},
      {"gbk", gbk(lines), "936", true},
      {"utf-8", lines, "65001", true},
      {"gbk with a NUL byte", gbk("编号,名称") + std::string(1, '\0') + "\r\n", "936", false},
      {"utf-16le cut in a unit", utf16(latin, false).substr(2, 9), "936", false},
      {"utf-32le", std::string("a\0\0\0,\0\0\0b\0\0\0", 12), "936", false},
      {"a lone surrogate", std::string("a\0\x00\xD8,\0", 6), "936", false},
  };
  TempFolder folder;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(db::detectCodePage(row.bytes), row.codePage);
    db::TextFileTable table;
    EXPECT_EQ(table.open(folder.write("unmarked.csv", row.bytes), {3, ","}), row.text);
    if (!row.text) {
      EXPECT_EQ(table.boundRefusal(),
                gbk("文本文件“unmarked.csv”含有空字节，又不是 UTF-16 文本，文件没有读入"));
      continue;
    }
    if (row.bytes.size() == utf16(lines, false).size() - 2 || row.bytes == gbk(lines) || row.bytes == lines) {
      EXPECT_EQ(table.readFields(1), (std::vector<std::string>{gbk("编号"), gbk("名称")}));
      EXPECT_EQ(table.readFields(2), (std::vector<std::string>{"6901234567890123", gbk("条码纸")}));
    }
  }
}

class TextSourceRun : public ::testing::Test {
 protected:
  void SetUp() override {
    path = folder.write("goods.csv",
                        "\xEF\xBB\xBF"
                        "code,name,qty\n"
                        "690123456789012345,条码纸,2\n"
                        "00012,,1.5\n"
                        "42,碳带,1.5\n");
  }
  document::LabelDocument labelWith(const document::DataSourceDef& def) {
    document::LabelDocument doc;
    doc.objectList.push_back(testing::sourceObject("S", def));
    doc.objectList.push_back(testing::boundText("T1", "S", "code", 1));
    doc.objectList.push_back(testing::boundText("T2", "S", "name", 2));
    doc.objectList.push_back(testing::boundText("T3", "S", "qty", 3));
    openSourcesForRun(doc, cache, testing::testRules());
    return doc;
  }
  std::string value(const document::LabelDocument& doc, int object, int record) {
    return testing::shown(fetchFieldValue(doc, cache, object, record));
  }

  TempFolder folder;
  std::string path;
  SourceCache cache;
};

TEST_F(TextSourceRun, ReadsValuesKeepingCodesAndEmptyFields) {
  const auto doc = labelWith(testing::textSource(path, ",", 3));
  EXPECT_EQ(value(doc, 2, 1), "code");  // the title line is a record
  EXPECT_EQ(value(doc, 2, 2), "690123456789012345");
  EXPECT_EQ(value(doc, 3, 2), gbk("条码纸"));
  EXPECT_EQ(value(doc, 2, 3), "00012");
  EXPECT_EQ(value(doc, 3, 3), "");  // an empty text field is a value
  EXPECT_EQ(value(doc, 4, 4), "1.5");
  EXPECT_EQ(value(doc, 2, 5), "(skip)");  // beyond the file
}

TEST_F(TextSourceRun, RangeOffsetsRecordsAndBoundsThem) {
  auto doc = labelWith(testing::textSource(path, ",", 3, "3-4", 2));
  EXPECT_EQ(value(doc, 2, 1), "00012");
  EXPECT_EQ(value(doc, 2, 2), "42");
  EXPECT_EQ(value(doc, 2, 3), "(skip)");  // beyond recordCount: no read
}

TEST_F(TextSourceRun, CountsAndSums) {
  EXPECT_EQ(countSourceRecords(testing::textSource(path, ",", 3), ""), 4);
  EXPECT_EQ(countSourceRecords(testing::textSource(path, ",", 3, "3-7"), ""), 5);  // never cut to the file
  EXPECT_EQ(countSourceRecords(testing::textSource(folder.modelPath("none.csv"), ",", 3), ""), std::nullopt);

  const auto def = testing::textSource(path, ",", 3);
  EXPECT_EQ(textFieldColumn(gbk("字段 3")), 3);
  EXPECT_EQ(textFieldColumn(gbk("字段3")), 3);
  EXPECT_EQ(textFieldColumn("qty"), 0);
  EXPECT_EQ(sumSourceField(def, gbk("字段 3"), "").total, 5);  // 2 + 1.5 + 1.5, "qty" reads 0
  // A range is the first END lines less the first BEFORE lines, each
  // truncated: record 4 alone gives 5 less 3 (3.5 truncated).
  EXPECT_EQ(sumSourceField(testing::textSource(path, ",", 3, "3-4"), gbk("字段3"), "").total, 3);
  EXPECT_EQ(sumSourceField(testing::textSource(path, ",", 3, "4-4"), gbk("字段3"), "").total, 2);
  const SumResult unreachable = sumSourceField(testing::textSource(folder.modelPath("x"), ",", 3), "F1", "");
  EXPECT_FALSE(unreachable.reached);
}

// A spreadsheet's export: counted, read and summed record by record, the
// quoted line break, separator and doubled quotes kept in their fields.
TEST_F(TextSourceRun, QuotedRecordsCountReadAndSumAsOne) {
  const std::string quoted = folder.write("export.csv",
                                          "\"690123456789012345\",\"条码纸, 白\",\"1,5\"\r\n"
                                          "42,\"他说\"\"好\"\"\n第二行\",2\r\n"
                                          "7,碳带,3\r\n");
  const auto def = testing::textSource(quoted, ",", 3);
  EXPECT_EQ(countSourceRecords(def, ""), 3);
  auto doc = labelWith(def);
  EXPECT_EQ(value(doc, 2, 1), "690123456789012345");
  EXPECT_EQ(value(doc, 3, 1), gbk("条码纸, 白"));
  EXPECT_EQ(value(doc, 4, 1), "1,5");
  EXPECT_EQ(value(doc, 3, 2), gbk("他说\"好\"\n第二行"));
  EXPECT_EQ(value(doc, 2, 3), "7");
  EXPECT_EQ(value(doc, 2, 4), "(skip)");
  EXPECT_EQ(sumSourceField(def, gbk("字段 3"), "").total, 6);  // "1,5" reads 1
}

TEST_F(TextSourceRun, EveryEncodingReadsAndSums) {
  const std::string lines = "690123456789012345\t条码纸\t2\r\n42\t碳带\t5\r\n";
  const std::pair<const char*, std::string> files[] = {{"utf8.txt", "\xEF\xBB\xBF" + lines},
                                                       {"utf16le.txt", utf16(lines, false)},
                                                       {"utf16be.txt", utf16(lines, true)},
                                                       {"gbk.txt", gbk(lines)}};
  for (const auto& [name, bytes] : files) {
    const auto def = testing::textSource(folder.write(name, bytes), "\t", 6);
    auto doc = labelWith(def);
    EXPECT_EQ(value(doc, 2, 1), "690123456789012345") << name;
    EXPECT_EQ(value(doc, 3, 1), gbk("条码纸")) << name;
    EXPECT_EQ(value(doc, 3, 2), gbk("碳带")) << name;
    EXPECT_EQ(sumSourceField(def, gbk("字段3"), "").total, 7) << name;
    closeSourceCache(cache);
  }
}

TEST_F(TextSourceRun, RelativePathFollowsTheLabelFile) {
  auto doc = labelWith(testing::textSource("goods.csv", ",", 3));
  doc.currentFilePath = folder.modelPath("label.qbx");
  EXPECT_EQ(value(doc, 2, 2), "690123456789012345");
}

}  // namespace
}  // namespace qb::data
