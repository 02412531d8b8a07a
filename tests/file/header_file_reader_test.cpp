// A label file read as the page header of another: the files the program
// writes, with and without a password, give their objects as the label
// reader reads them; files that are missing, not label files, cut short or
// claiming more than they hold are refused with the header's message and
// read nothing; the path a label stores names the file as the header
// window explains it.
#include "file/header_file_reader.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstring>

#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/label_fixtures.h"

namespace qb::file {
namespace {

using platform::gbk;
using testing::fixedClock;
using testing::fixtureCatalogue;
using testing::ScriptedPrompts;

std::string imageOf(const document::LabelDocument& document) {
  return writeLabelImage(document, fixedClock());
}

OpenOptions optionsWith(ScriptedPrompts& prompts) {
  OpenOptions options;
  options.prompts = &prompts;
  return options;
}

TEST(HeaderFileReader, ReadsTheObjectsTheLabelReaderReads) {
  for (const testing::CatalogueDocument& entry : fixtureCatalogue()) {
    SCOPED_TRACE(entry.name);
    const std::string image = imageOf(entry.document);
    ASSERT_FALSE(image.empty());
    ScriptedPrompts prompts;
    document::LabelDocument opened;
    ASSERT_TRUE(readLabelImage(image, opened, optionsWith(prompts)).opened);
    const HeaderFileRead header = readHeaderLabelImage(image, optionsWith(prompts));
    ASSERT_TRUE(header.read);
    EXPECT_EQ(header.objects, opened.objectList);
    EXPECT_TRUE(prompts.errors.empty());
  }
}

struct PasswordRow {
  const char* name;
  std::deque<std::optional<std::string>> answers;
  bool read;
  std::size_t boxes;
};

TEST(HeaderFileReader, AsksForThePasswordThreeTimesAtMost) {
  document::LabelDocument locked = testing::documentWith({testing::objectOf(document::ObjectType::Text, 1)});
  locked.designHeader.password = "Ab1";
  const std::string image = imageOf(locked);
  const PasswordRow rows[] = {
      {"right at once", {"Ab1"}, true, 1},
      {"wrong, wrong, right", {"x", "y", "Ab1"}, true, 3},
      {"cancelled", {std::nullopt}, false, 1},
      {"cancelled after a wrong one", {"x", std::nullopt}, false, 2},
      {"three wrong", {"x", "y", "z"}, false, 3},
      {"letter case differs", {"ab1", "AB1", "aB1"}, false, 3},
  };
  for (const PasswordRow& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedPrompts prompts(row.answers);
    const HeaderFileRead header = readHeaderLabelImage(image, optionsWith(prompts));
    EXPECT_EQ(header.read, row.read);
    EXPECT_EQ(header.objects.size(), row.read ? 1u : 0u);
    ASSERT_EQ(prompts.titles.size(), row.boxes);
    EXPECT_EQ(prompts.titles[0], "Quilbar: " + gbk("(请输入密码)"));
    const std::vector<std::string> later = {gbk("您还有2次输入机会！"), gbk("您还有1次输入机会！")};
    for (std::size_t box = 1; box < row.boxes; ++box) EXPECT_EQ(prompts.titles[box], later[box - 1]);
    EXPECT_EQ(prompts.errors,
              row.read ? std::vector<std::string>{} : std::vector<std::string>{gbk("文件打开失败！")});
  }
}

// The 0-based index of the first byte where two images differ.
std::size_t firstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  return i;
}

TEST(HeaderFileReader, RefusesWhatIsNoWholeLabelFile) {
  const document::LabelDocument two =
      testing::documentWith({testing::objectOf(document::ObjectType::Text, 1),
                             testing::objectOf(document::ObjectType::Rectangle, 1)});
  const std::string image = imageOf(two);
  ASSERT_FALSE(image.empty());
  const std::string trailer = image.substr(image.size() - 4);
  // The object count begins where a file of no objects and one of two part
  // (its low byte first).
  std::string claiming = imageOf(testing::documentWith({}));
  const std::int32_t huge = 0x7FFFFFFF;
  std::memcpy(claiming.data() + firstDifference(claiming, image), &huge, 4);
  std::string wrongTrailer = image;
  wrongTrailer.back() ^= 1;
  struct Row {
    const char* name;
    std::string image;
  };
  const Row rows[] = {
      {"empty", ""},
      {"shorter than its frame", image.substr(0, 10)},
      {"another tag", "Quilbaz" + image.substr(7)},
      {"another trailer", wrongTrailer},
      {"cut inside its objects", image.substr(0, image.size() / 2) + trailer},
      {"more objects than bytes", claiming},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ScriptedPrompts prompts;
    const HeaderFileRead header = readHeaderLabelImage(row.image, optionsWith(prompts));
    EXPECT_FALSE(header.read);
    EXPECT_TRUE(header.objects.empty());
    EXPECT_EQ(prompts.errors, std::vector<std::string>{gbk("页眉文件打开失败！")});
  }
}

// A file saved by a newer version of the program is read without a word
// (the label reader refuses it and asks for an update).
TEST(HeaderFileReader, ReadsANewerVersion) {
  std::string image = imageOf(testing::documentWith({testing::objectOf(document::ObjectType::Line, 1)}));
  const float newer = 9.5f;
  std::memcpy(image.data() + 7, &newer, 4);
  ScriptedPrompts prompts;
  const HeaderFileRead header = readHeaderLabelImage(image, optionsWith(prompts));
  EXPECT_TRUE(header.read);
  EXPECT_EQ(header.objects.size(), 1u);
  EXPECT_TRUE(prompts.errors.empty());
  document::LabelDocument opened;
  EXPECT_FALSE(readLabelImage(image, opened, optionsWith(prompts)).opened);
}

TEST(HeaderFileReader, MissingFileIsRefused) {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  const std::string path = platform::fromNativePath(dir.filePath("none.qbx").toStdString());
  EXPECT_FALSE(readHeaderLabelFile(path, optionsWith(prompts)).read);
  EXPECT_EQ(prompts.errors, std::vector<std::string>{gbk("页眉文件打开失败！")});
}

TEST(HeaderFileReader, StoredPathNamesTheFile) {
  struct Row {
    const char* stored;
    const char* label;  // the open label's path; "" for a label never saved
    const char* opened;
  };
  const Row rows[] = {
      {"head", "/labels/a.qbx", "/labels/head.qbx"},
      {"head.qbx", "/labels/a.qbx", "/labels/head.qbx"},
      {"head.QBX", "/labels/a.qbx", "/labels/head.QBX.qbx"},
      {"hdr/top.qbx", "/labels/a.qbx", "/labels/hdr/top.qbx"},
      {"hdr\\top", "D:\\labels\\a.qbx", "D:\\labels\\hdr\\top.qbx"},
      {"/srv/top.qbx", "/labels/a.qbx", "/srv/top.qbx"},
      {"E:\\top.qbx", "D:\\labels\\a.qbx", "E:\\top.qbx"},
      {"\\\\server\\top.qbx", "D:\\labels\\a.qbx", "\\\\server\\top.qbx"},
      {"top.qbx", "", "top.qbx"},
      {"", "/labels/a.qbx", "/labels/.qbx"},
  };
  for (const Row& row : rows) EXPECT_EQ(headerFilePath(row.stored, row.label), row.opened) << row.stored;
}

}  // namespace
}  // namespace qb::file
