#include "platform/ini.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/text.h"

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

class PlatformIni : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path folder() const { return fs::path(dir_.path().toStdString()); }
  ProfileFile fileWith(const std::string& bytes) {
    fs::path path = folder() / "test.ini";
    EXPECT_TRUE(writeWholeFile(path, bytes));
    return ProfileFile(path);
  }
  std::string contentOf(const ProfileFile& file) { return readWholeFile(file.path()).value_or("<none>"); }

 private:
  QTemporaryDir dir_;
};

const std::string kSample =
    "; settings\r\n"
    "[Open]\r\n"
    "Start screen=1\r\n"
    "newfiles = 0 \r\n"
    "\r\n"
    "[Color]\r\n"
    "ruler=15133397\r\n"
    "empty=\r\n"
    "quoted=\"  a b  \"\r\n"
    "single='x'\r\n"
    "half=\"x\r\n"
    "inner=a\"b\"\r\n"
    "; ruler=1\r\n"
    "noequals\r\n"
    "ruler=999\r\n"
    "\r\n"
    "[color]\r\n"
    "shadow=1\r\n";

TEST_F(PlatformIni, ReadsKeysWithDefaultsForWhatIsMissing) {
  ProfileFile file = fileWith(kSample);
  const struct {
    int line;
    std::string section, key, expected;
  } cases[] = {
      {__LINE__, "Open", "Start screen", "1"},
      {__LINE__, "OPEN", "START SCREEN", "1"},   // names ignore ASCII case
      {__LINE__, "Open", "newfiles", "0"},       // blanks around key and value removed
      {__LINE__, "Color", "ruler", "15133397"},  // the first of repeated keys counts
      {__LINE__, "Color", "empty", ""},          // present and empty is not missing
      {__LINE__, "Color", "quoted", "  a b  "},  // one pair of quotes removed, blanks inside kept
      {__LINE__, "Color", "single", "x"},
      {__LINE__, "Color", "half", "\"x"},  // unmatched quote kept
      {__LINE__, "Color", "inner", "a\"b\""},
      {__LINE__, "Color", "shadow", "<default>"},   // a repeated section is not read
      {__LINE__, "Color", "; ruler", "<default>"},  // comments are no keys
      {__LINE__, "Color", "noequals", "<default>"},
      {__LINE__, "Open", "ruler", "<default>"},  // keys belong to their own section
      {__LINE__, "Missing", "ruler", "<default>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file.readString(c.section, c.key, "<default>"), c.expected) << "line " << c.line;
  }
  EXPECT_EQ(ProfileFile(folder() / "none.ini").readString("Open", "Start screen", "0"), "0");
}

TEST_F(PlatformIni, ReadsNumbersLikeAtof) {
  ProfileFile file = fileWith("[Undo]\nonce=12.7 steps\nbad=x5\n");
  EXPECT_DOUBLE_EQ(file.readNumber("Undo", "once", "10"), 12.7);
  EXPECT_DOUBLE_EQ(file.readNumber("Undo", "bad", "10"), 0.0);
  EXPECT_DOUBLE_EQ(file.readNumber("Undo", "missing", "10"), 10.0);
}

TEST_F(PlatformIni, GbkNamesAndValuesPassThroughUnchanged) {
  ProfileFile file = fileWith("");
  const std::string section = gbk("打印");
  const std::string value = gbk("宋体 \\ 条码");
  ASSERT_TRUE(file.writeString(section, gbk("字体"), value));
  EXPECT_EQ(file.readString(section, gbk("字体"), ""), value);
  // A two-byte character whose second byte is a letter: its case is not folded.
  const std::string upper =
      "\x81"
      "A";
  const std::string lower =
      "\x81"
      "a";
  ASSERT_TRUE(file.writeString("S", upper, "1"));
  EXPECT_EQ(file.readString("S", lower, "none"), "none");
  EXPECT_EQ(file.readString("s", upper, "none"), "1");
}

TEST_F(PlatformIni, WritingKeepsEveryOtherLine) {
  ProfileFile file = fileWith(kSample);
  ASSERT_TRUE(file.writeString("color", "RULER", "42"));
  ASSERT_TRUE(file.writeString("Open", "added", "yes"));
  ASSERT_TRUE(file.writeString("Color", "empty", ""));
  ASSERT_TRUE(file.writeString("New", "k", "v"));
  std::string expected = kSample;
  expected.replace(expected.find("ruler=15133397"), 14, "ruler=42");  // the stored key spelling stays
  expected.replace(expected.find("newfiles = 0 \r\n") + 15, 0, "added=yes\r\n");
  expected += "[New]\r\nk=v\r\n";
  EXPECT_EQ(contentOf(file), expected);
  EXPECT_EQ(file.readString("Color", "ruler", ""), "42");
  EXPECT_EQ(file.readString("Open", "added", ""), "yes");
}

TEST_F(PlatformIni, WritingAddsToSectionsAndFilesOfEveryShape) {
  // A missing file is created with the section and key.
  ProfileFile created(folder() / "new.ini");
  ASSERT_TRUE(created.writeString("Open", "newfiles", "1"));
  EXPECT_EQ(contentOf(created), "[Open]\r\nnewfiles=1\r\n");

  // LF files stay LF; a last line without break gets one first.
  ProfileFile lf = fileWith("[A]\nx=1");
  ASSERT_TRUE(lf.writeString("A", "y", "2"));
  ASSERT_TRUE(lf.writeString("B", "z", "3"));
  EXPECT_EQ(contentOf(lf), "[A]\nx=1\ny=2\n[B]\nz=3\n");

  // A last line that ends in a carriage return alone keeps its value when a
  // key or a section is added after it (found by fuzzing).
  for (const char* section : {"A", "B"}) {
    SCOPED_TRACE(section);
    ProfileFile cr = fileWith("[A]\r\nx=1\r");
    ASSERT_TRUE(cr.writeString(section, "y", "2"));
    EXPECT_EQ(cr.readString("A", "x", ""), "1") << contentOf(cr);
    EXPECT_EQ(cr.readString(section, "y", ""), "2") << contentOf(cr);
  }

  // A key added to a section that ends in blank lines and is followed by another.
  ProfileFile gap = fileWith("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
  ASSERT_TRUE(gap.writeString("a", "n", "5"));
  EXPECT_EQ(contentOf(gap), "[A]\r\nx=1\r\nn=5\r\n\r\n[B]\r\ny=2\r\n");

  // A key added to an empty section lands right after its header.
  ProfileFile bare = fileWith("[A]\r\n[B]\r\n");
  ASSERT_TRUE(bare.writeString("A", "k", "v"));
  EXPECT_EQ(contentOf(bare), "[A]\r\nk=v\r\n[B]\r\n");

  // The value read back is exactly what was written, nothing cached in between.
  ASSERT_TRUE(bare.writeString("A", "k", "w"));
  EXPECT_EQ(bare.readString("A", "k", ""), "w");
  ASSERT_TRUE(writeWholeFile(bare.path(), "[A]\r\nk=outside\r\n"));
  EXPECT_EQ(bare.readString("A", "k", ""), "outside");
}

TEST_F(PlatformIni, RefusesTextsThatWouldAddOtherKeys) {
  ProfileFile file = fileWith("[Open]\r\nx=1\r\n");
  EXPECT_FALSE(file.writeString("Open", "x", "1\r\n[Password]\r\nP=0"));
  EXPECT_FALSE(file.writeString("Open", "a=b", "1"));
  EXPECT_FALSE(file.writeString("Open]", "x", "1"));
  EXPECT_FALSE(file.writeString("Open", "x\n", "1"));
  EXPECT_EQ(contentOf(file), "[Open]\r\nx=1\r\n");
  EXPECT_FALSE(ProfileFile(folder() / "no" / "such.ini").writeString("A", "b", "c"));
}

TEST_F(PlatformIni, TheSettingsFileLivesInTheProgramFolder) {
  std::string saved = std::getenv("QUILBAR_HOME") ? std::getenv("QUILBAR_HOME") : "";
  setenv("QUILBAR_HOME", folder().c_str(), 1);
  EXPECT_EQ(settingsFile().path(), folder() / "Qsystem.ini");
  setenv("QUILBAR_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace qb::platform
