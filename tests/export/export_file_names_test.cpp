// The names a batch gives its pictures: made from data, they stay one file
// name inside the chosen folder whatever the data holds, characters of two
// and four bytes kept whole.
#include "export/export_file_names.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace qb::exporting {
namespace {

TEST(ExportFileNames, DataBecomesOneFileName) {
  struct Case {
    std::string data;
    std::string name;
  } const cases[] = {
      {"A/B:C", "A_B_C"},
      {"..", "__"},
      {".", "_"},
      {"", "_"},
      {"../../etc/passwd", ".._.._etc_passwd"},
      {"/abs", "_abs"},
      {"a\\b", "a_b"},
      {"q?*\"<>|", "q______"},
      {std::string("tab\tnl\n", 7), "tab_nl_"},
      // A GBK character whose second byte is 0x5C stays whole.
      {"\x81\x5C"
       "1",
       "\x81\x5C"
       "1"},
      // A lone lead byte at the end is no character.
      {"x\x81", "x_"},
      // Characters outside GBK (Korean, an emoji) keep their four bytes.
      {platform::gbk("라벨/😀"), platform::gbk("라벨_😀")},
      // Four bytes that break off are no character.
      {"\x83\x36\x84", "_6_"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(fileNameFromText(c.data), c.name);
  }
}

TEST(ExportFileNames, FolderAndNumberedNames) {
  EXPECT_EQ(folderWithSeparator("/out"), "/out/");
  EXPECT_EQ(folderWithSeparator("/out/"), "/out/");
  EXPECT_EQ(folderWithSeparator("D:\\out\\"), "D:\\out\\");
  EXPECT_EQ(folderWithSeparator(""), "");
  // A folder ending in a GBK character whose second byte is 0x5C.
  EXPECT_EQ(folderWithSeparator("/\x81\x5C"), "/\x81\x5C/");
  EXPECT_EQ(numberedName("label", 1), "label1");
  EXPECT_EQ(numberedName("label", 10), "label10");
}

}  // namespace
}  // namespace qb::exporting
