// Values in every code page a store can name, read into the model: a DBF's
// code pages (its language driver byte or its ".cpg"), a CSV's UTF-8 and
// UTF-16. A value that ends in an invalid or cut sequence reads within its
// own bytes, whatever way the system's converter reports it (glibc's UHC
// converter consumes an invalid pair before it says so): U+FFFD for the
// sequence, every character before and after it kept, nothing of the
// memory beyond the value.
#include <gtest/gtest.h>
#include <iconv.h>
#include <shapefil.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/dbf_code_pages.h"
#include "data/db/text_encoding.h"
#include "document/data_source_def.h"
#include "platform/text.h"
#include "support/source_fixtures.h"

namespace qb::data {
namespace {

using platform::gbk;

// U+FFFD in the model.
const std::string kReplaced = "\x84\x31\xA4\x37";

// The value converted from a buffer of exactly its bytes, so that a read
// past it reaches memory the sanitizers watch.
std::string converted(const std::string& value, const std::string& charset) {
  const auto bytes = std::make_unique<char[]>(value.size());
  std::copy(value.begin(), value.end(), bytes.get());
  return platform::charsetToGbk(std::string_view(bytes.get(), value.size()), charset);
}

// True when some byte alone is the start of a longer sequence in `charset`.
bool takesSequences(const std::string& charset) {
  const iconv_t cd = iconv_open("GB18030", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  bool sequences = false;
  for (int byte = 0x80; byte <= 0xFF && !sequences; ++byte) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in = static_cast<char>(byte), out[16];
    char *src = &in, *dst = out;
    size_t srcLeft = 1, dstLeft = sizeof out;
    sequences = iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) && errno == EINVAL;
  }
  iconv_close(cd);
  return sequences;
}

// The tails a value may end in: every byte, and for a code page of
// sequences every byte from 0x80 followed by every byte.
std::vector<std::string> tailsOf(const std::string& charset) {
  std::vector<std::string> tails;
  for (int b = 0; b < 256; ++b) tails.emplace_back(1, static_cast<char>(b));
  if (!takesSequences(charset)) return tails;
  for (int lead = 0x80; lead < 256; ++lead)
    for (int trail = 0; trail < 256; ++trail)
      tails.push_back({static_cast<char>(lead), static_cast<char>(trail)});
  return tails;
}

// Every code page a DBF can be read in, every tail at the end of a value
// and in its middle: the characters before it and after it are kept, and
// the value grows by no more than a character a byte.
TEST(CodePageValues, EveryTailOfEveryCodePageReadsWithinItsValue) {
  for (const std::string& charset : db::dbfCharsets()) {
    if (charset == "GBK") continue;  // the model's own bytes
    SCOPED_TRACE(charset);
    std::vector<std::string> wrong;
    for (const std::string& tail : tailsOf(charset)) {
      // Digits are no trail byte of any of them, and take no accent.
      const std::string atEnd = converted("01" + tail, charset);
      const std::string inMiddle = converted("01" + tail + "23", charset);
      const bool whole = atEnd.starts_with("01") && atEnd.size() <= 4 * (2 + tail.size()) &&
                         platform::isWholeModelText(atEnd) && inMiddle.starts_with("01") &&
                         inMiddle.ends_with("23") && inMiddle.size() <= 4 * (4 + tail.size());
      if (!whole && wrong.size() < 8) wrong.push_back(tail);
    }
    std::string shown;
    for (const std::string& tail : wrong) {
      for (const char c : tail) shown += std::to_string(static_cast<unsigned char>(c)) + " ";
      shown += "| ";
    }
    EXPECT_TRUE(wrong.empty()) << "tails read wrongly: " << shown;
  }
}

// The sequences users meet at the end of a value, read exactly.
TEST(CodePageValues, AnInvalidOrCutSequenceBecomesOneReplacement) {
  const struct {
    int line;
    const char* charset;
    std::string value;
    std::string model;
  } rows[] = {
      // UHC has no character for A2 E8: its converter takes both bytes first.
      {__LINE__, "CP949", "\xC7\xD1\xA2\xE8", gbk("한") + kReplaced},
      {__LINE__, "CP949",
       "\xA2\xE8"
       "12",
       kReplaced + "12"},
      {__LINE__, "CP949", "\xA2\xE8\xA2\xE8", kReplaced + kReplaced},
      {__LINE__, "CP949", "\xA2\xE8\xC7\xD1", kReplaced + gbk("한")},
      {__LINE__, "CP949", "A\xC7", "A" + kReplaced},
      {__LINE__, "CP932", "\x82\xA0\x82", gbk("あ") + kReplaced},
      {__LINE__, "CP950", "\xA4\xA4\xA4", gbk("中") + kReplaced},
      {__LINE__, "EUC-JP", "x\xA4", "x" + kReplaced},
      {__LINE__, "CP1253", "a\xAA", "a" + kReplaced},
      {__LINE__, "CP874", "\xDB", kReplaced},
      // A letter is held back for an accent that may follow it.
      {__LINE__, "CP1258", "a", "a"},
      {__LINE__, "CP1258", "a\xEC", gbk("á")},
      {__LINE__, "CP1258",
       "ab\x81"
       "c",
       "ab" + kReplaced + "c"},
      {__LINE__, "UTF-8", "\xE6\xA0\x87\xE6\xA0", gbk("标") + kReplaced},
      {__LINE__, "UTF-8",
       "\xE6\xA0"
       "12",
       kReplaced + "12"},
  };
  for (const auto& row : rows) EXPECT_EQ(converted(row.value, row.charset), row.model) << "line " << row.line;
}

// A CSV's own encodings read a value cut short the same way.
TEST(CodePageValues, ACsvValueCutShortReadsWithinItsValue) {
  const struct {
    int line;
    const char* codePage;
    std::string bytes;
    std::string model;
  } rows[] = {
      {__LINE__, "65001", "a\xE6\xA0", "a" + kReplaced},
      // A surrogate pair cut after its first half.
      {__LINE__, "1200", std::string("a\0\x3D\xD8", 4), "a" + kReplaced},
      {__LINE__, "1201", std::string("\0a\xD8\x3D", 4), "a" + kReplaced},
      {__LINE__, "1201", std::string("\0a\xD8\x3D\xDE\x00", 6), "a" + gbk("😀")},
      {__LINE__, "1200", std::string("a\0b", 3), "a" + kReplaced},  // a unit cut in two
  };
  for (const auto& row : rows)
    EXPECT_EQ(db::decodeUnmarkedToGbk(row.bytes, row.codePage), row.model) << "line " << row.line;
}

// The road the fault was found on: a DBF of code page 949 (language driver
// 0x79) whose text field ends in A2 E8, read as a label's data source.
TEST(CodePageValues, AKoreanDbfValueEndingInAnInvalidPairReadsAsItIs) {
  testing::TempFolder folder;
  DBFHandle dbf = DBFCreateEx((folder.path() / "k.dbf").c_str(), "LDID/121");
  ASSERT_NE(dbf, nullptr);
  DBFAddField(dbf, "name", FTString, 4, 0);
  DBFAddField(dbf, "next", FTString, 8, 0);
  DBFWriteStringAttribute(dbf, 0, 0, "\xC7\xD1\xA2\xE8");
  DBFWriteStringAttribute(dbf, 0, 1, "after");
  DBFClose(dbf);
  db::DbConnection connection;
  ASSERT_TRUE(
      connection.open(static_cast<int>(document::DataSourceKind::Dbf), "Dbq=" + folder.modelPath("") + ";"));
  db::DbRecordset rows;
  rows.setConnection(connection);
  ASSERT_TRUE(rows.open("select name, next from [k.dbf]"));
  EXPECT_EQ(rows.fieldText(0), gbk("한") + kReplaced);
  EXPECT_EQ(rows.fieldText(1), "after");
}

}  // namespace
}  // namespace qb::data
