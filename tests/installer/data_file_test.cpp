// The installer's data file read as the start-up and the install step read
// it: headers of every format version round trip through the writer the
// build packs with, and a damaged or hostile file is refused instead of
// being read past its end or into a loop.
#include "installer/data_file.h"

#include <gtest/gtest.h>

#include <sstream>

#include "installer/data_file_writer.h"
#include "platform/text.h"
#include "support/setup_fixture.h"

namespace qb::installer {
namespace {

using W = DataFileWriter;

HeaderResult readHeader(const std::string& bytes) {
  std::istringstream in(bytes);
  return readSetupHeader(in);
}

// Header fields up to styleScheme, all empty or zero, for hand-built files.
std::string lookBytes(std::int32_t version) {
  // The version is stored but not acted on: callers append whatever that version puts after the
  // style scheme.
  std::string b = W::intBytes(kSetupSignature) + W::intBytes(version);
  b += W::blockBytes("") + W::blockBytes("") + W::blockBytes("");  // title, read-me, licence
  for (int i = 0; i < 6; ++i) b += W::intBytes(0);                 // gradient on, mode, 3 colours, picture on
  b += W::blockBytes("") + W::intBytes(0) + W::intBytes(0) +
       W::intBytes(0);                                       // picture, colour on, colour, caption
  b += W::blockBytes("") + W::intBytes(0) + W::intBytes(0);  // banner, position, wizard only
  b += W::blockBytes("") + W::blockBytes("") + W::intBytes(0) + W::intBytes(0);
  return b;
}

// Five flags follow the folder. Only the third is 0, so a reader that is off by one field shows up
// in createProgramGroup.
std::string optionBytes(const std::string& folder) {
  return W::blockBytes(folder) + W::intBytes(1) + W::intBytes(1) + W::intBytes(0) + W::intBytes(1) +
         W::intBytes(1);
}

TEST(SetupHeaderRead, EveryVersionRoundTrips) {
  // Versions -3 and 0 are accepted and read like 2, without rows or group flag; the number itself
  // is kept as stored.
  for (std::int32_t version : {-3, 0, 2, 3, 4}) {
    SCOPED_TRACE(version);
    SetupHeader written = test::sampleHeader(version);
    HeaderResult read = readHeader(W(written).bytes());
    ASSERT_EQ(read.error, DataFileError::None);
    const SetupHeader& h = read.header;
    EXPECT_EQ(h.formatVersion, version);
    EXPECT_EQ(h.productTitle, written.productTitle);
    EXPECT_EQ(h.readmeText, written.readmeText);
    EXPECT_EQ(h.licenceText, written.licenceText);
    EXPECT_EQ(h.gradientMode, 4);
    EXPECT_EQ(h.gradientColours, written.gradientColours);
    EXPECT_EQ(h.backPicture, "BM");
    EXPECT_EQ(h.backColour, 0x123456u);
    EXPECT_EQ(h.bannerPosition, 4);
    EXPECT_EQ(h.styleScheme, 2);
    EXPECT_EQ(h.defaultFolder, "quilbar");
    EXPECT_TRUE(h.underProgramFiles);
    EXPECT_TRUE(h.offerRunAfterExit);
    EXPECT_EQ(h.groupProgramLink, version >= 4 ? 1 : 0);
    ASSERT_EQ(h.shortcuts.size(), version >= 3 ? 2u : 0u);
    if (version >= 3) {
      EXPECT_EQ(h.shortcuts[1].linkName, platform::gbk("测试\\设计"));
      EXPECT_EQ(h.shortcuts[1].linkTarget, "quilbar");
      EXPECT_EQ(h.shortcuts[1].isShortcut, 1);
    }
    // Nothing follows the header here, so the sections would start at the very end. One field read
    // too few or too many moves this offset.
    EXPECT_EQ(h.sectionsOffset, static_cast<std::int64_t>(W(written).bytes().size()));
    // Written again from what was read, the bytes are the same.
    EXPECT_EQ(W(h).bytes(), W(written).bytes());
  }
}

TEST(SetupHeaderRead, WrongSignatureNewerVersionOrShortFileIsRefused) {
  struct Case {
    const char* name;
    std::string bytes;
    DataFileError error;
  };
  // The first row is the intact control for the others. Signature and version fill eight bytes: a
  // file that fails there is NotADataFile, one that passes and then promises more than it holds is
  // Damaged. Seven bytes is one short of a version.
  const Case cases[] = {
      {"version 4", lookBytes(4) + W::intBytes(0) + W::intBytes(0) + optionBytes("x"), DataFileError::None},
      {"version 5", lookBytes(5), DataFileError::NotADataFile},
      {"other signature", W::intBytes(0x02BBF4F9) + W::intBytes(4), DataFileError::NotADataFile},
      {"seven bytes", std::string("\xF8\xF4\xBB\x02\x04\x00\x00", 7), DataFileError::NotADataFile},
      {"empty", "", DataFileError::NotADataFile},
      // A count of rows the rest of the file cannot hold.
      {"row count past the end", lookBytes(4) + W::intBytes(0) + W::intBytes(1000000),
       DataFileError::Damaged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readHeader(c.bytes).error, c.error);
  }
}

TEST(SetupHeaderRead, FieldsFollowTheLayoutOfTheirVersion) {
  // Version 2: the folder right after the style scheme; 3: the row count
  // first; 4: the group flag, then the count. A count of 0 or -1 reads no row.
  struct Case {
    std::int32_t version;
    std::string between;
  };
  const Case cases[] = {
      {2, ""},
      {3, W::intBytes(0)},
      {3, W::intBytes(-1)},
      {4, W::intBytes(1) + W::intBytes(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    HeaderResult r = readHeader(lookBytes(c.version) + c.between + optionBytes("folder"));
    ASSERT_EQ(r.error, DataFileError::None);
    // The folder comes out right only if the fields before it were consumed exactly; a missed
    // count of 0 would be taken for its length and leave it empty.
    EXPECT_EQ(r.header.defaultFolder, "folder");
    EXPECT_TRUE(r.header.shortcuts.empty());
    // Version 4 stores 1 and then 0, so swapping them would give group flag 0 and one row.
    EXPECT_EQ(r.header.groupProgramLink, c.version == 4 ? 1 : 0);
    EXPECT_EQ(r.header.createProgramGroup, 0);
    EXPECT_EQ(r.header.createDesktopLink, 1);
  }
}

TEST(SetupHeaderRead, TextsEndAtTheirFirstZeroAndLoseTheirBlanks) {
  // The title is trimmed at both ends, here of two spaces in front and a two-byte blank behind;
  // the licence below keeps its blanks.
  std::string title = std::string("  ") + platform::gbk("标签") + "\xA1\xA1";
  std::string b = W::intBytes(kSetupSignature) + W::intBytes(2) + W::blockBytes(title);
  // The explicit 5 keeps the zero and CD in the block. The reader must step over all five bytes,
  // or the licence length would be read from CD.
  b += W::blockBytes(std::string("AB\0CD", 5));  // read-me: AB, and the next field after the fifth byte
  b += W::blockBytes(" \tlicence ");
  HeaderResult r = readHeader(b + W::intBytes(1));
  EXPECT_EQ(r.header.productTitle, platform::gbk("标签"));
  EXPECT_EQ(r.header.readmeText, "AB");
  EXPECT_EQ(r.header.licenceText, " \tlicence ");
  EXPECT_TRUE(r.header.gradientOn);
}

TEST(SetupHeaderRead, HeaderEndingAfterTheRowsLeavesTheOptionsEmpty) {
  // Row texts end with a zero and have no length in front, unlike blocks: 3 + 1 + 6 + 1 = 11
  // bytes. Without the 11 the string would stop after "row".
  std::string b = lookBytes(3) + W::intBytes(1) + std::string("row\0target\0", 11) + W::intBytes(1);
  HeaderResult r = readHeader(b);
  ASSERT_EQ(r.error, DataFileError::None);
  ASSERT_EQ(r.header.shortcuts.size(), 1u);
  EXPECT_EQ(r.header.shortcuts[0].linkTarget, "target");
  EXPECT_EQ(r.header.defaultFolder, "");
  EXPECT_FALSE(r.header.offerRunAfterExit);
  std::istringstream in(b);
  SectionReader sections(in, r.header.sectionsOffset);
  // There are no section bytes at all; that counts as zero entries, not as damage.
  EXPECT_EQ(sections.fileCount(), 0);
  EXPECT_EQ(sections.treeCount(), 0);
  EXPECT_EQ(sections.error(), DataFileError::None);
}

TEST(FieldReader, AFailedReadTakesNothing) {
  // A block claiming more bytes than are left, then a negative one.
  std::string b = W::intBytes(100) + "abc" + W::intBytes(-1);
  std::istringstream in(b);
  FieldReader r(in);
  std::string text = "kept";
  // The length 100 is read before the shortage shows, so the reader has to go back: position 0
  // again, and text untouched.
  EXPECT_FALSE(r.readBlock(text));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(r.position(), 0);
  EXPECT_EQ(r.readCount(4), W::intBytes(100));
  // Seven bytes are left, three letters and the four of -1, so asking for ten returns seven. That
  // leaves nothing for readInt, which must not alter v.
  EXPECT_EQ(r.readCount(10), "abc" + W::intBytes(-1));  // by count: up to the end
  std::int32_t v = 7;
  EXPECT_FALSE(r.readInt(v));
  EXPECT_EQ(v, 7);
}

// Sections built from entries, read back with SectionReader.
struct Walk {
  std::vector<FileEntry> files;
  std::vector<TreeEntry> tree;
  std::vector<std::vector<std::string>> paths;
  DataFileError error = DataFileError::None;
};

Walk walk(const std::string& sections) {
  std::istringstream in(sections);
  SectionReader r(in, 0);
  Walk w;
  while (auto f = r.nextFile()) w.files.push_back(*f);
  // The tree count lies behind the last file entry, so the files are read out first. This also
  // runs after damage in the files, and the error must outlast it.
  r.treeCount();
  while (auto t = r.nextTree()) {
    w.tree.push_back(*t);
    // Entries are numbered from 1, so the size after push_back is the number of the entry just
    // read.
    w.paths.push_back(r.treePath(static_cast<std::int32_t>(w.tree.size())));
  }
  w.error = r.error();
  return w;
}

std::string fileBytes(std::int32_t kind, const std::string& name, std::int32_t size,
                      const std::string& content) {
  // The size is written as given, whatever content holds: a case can claim 1000 bytes for three,
  // or -1 for a file without content.
  return W::intBytes(kind) + W::blockBytes(name) + W::blockBytes("") + W::intBytes(size) + content;
}

std::string treeBytes(std::int32_t parent, std::int32_t kind, const std::string& name,
                      const std::string& content = "") {
  // A folder, kind 0, ends after its name; other kinds carry a content block even when it is
  // empty. The parent is 0 at the top level, otherwise an entry's number.
  return W::intBytes(parent) + W::intBytes(kind) + W::blockBytes(name) + (kind ? W::blockBytes(content) : "");
}

TEST(SectionRead, EntriesComeAsWritten) {
  std::string s = W::intBytes(3) + fileBytes(2, "quilbar", 3, "bin") + fileBytes(0, "copied.txt", -1, "") +
                  fileBytes(0, "empty.txt", 0, "");
  // "data" is entry 1 and both later entries name 1 as parent, so "deep" lies beside "a.txt", not
  // below it.
  s += W::intBytes(3) + treeBytes(0, 0, "data") + treeBytes(1, 1, "a.txt", "alpha") + treeBytes(1, 0, "deep");
  Walk w = walk(s);
  ASSERT_EQ(w.error, DataFileError::None);
  ASSERT_EQ(w.files.size(), 3u);
  EXPECT_EQ(w.files[0].content, "bin");
  EXPECT_EQ(w.files[1].size, -1);  // no content: the next kind follows the size
  EXPECT_EQ(w.files[2].name, "empty.txt");
  EXPECT_EQ(w.files[2].content, "");
  ASSERT_EQ(w.tree.size(), 3u);
  EXPECT_EQ(w.tree[1].content, "alpha");
  EXPECT_EQ(w.paths[1], (std::vector<std::string>{"data", "a.txt"}));
  EXPECT_EQ(w.paths[2], (std::vector<std::string>{"data", "deep"}));
}

TEST(SectionRead, DamagedOrCyclicSectionsAreRefused) {
  struct Case {
    const char* name;
    std::string bytes;
    DataFileError error;
  };
  const std::string folder = treeBytes(0, 0, "f");
  // A parent must be 0 or an earlier folder, so climbing from entry to parent always ends at 0.
  // Entry 1 naming 1 or 2 breaks that, as does entry 2 naming entry 1 when that is a file. The
  // length -5 is written by hand because treeBytes writes content as a well-formed block.
  const Case cases[] = {
      {"content size past the end", W::intBytes(1) + fileBytes(0, "a", 1000, "abc") + W::intBytes(0),
       DataFileError::Damaged},
      {"name length past the end", W::intBytes(1) + W::intBytes(0) + W::intBytes(500) + "ab",
       DataFileError::Damaged},
      {"file count past the end", W::intBytes(0x7FFFFFFF) + fileBytes(0, "a", 0, ""), DataFileError::Damaged},
      {"tree count past the end", W::intBytes(0) + W::intBytes(50000) + folder, DataFileError::Damaged},
      {"negative tree content length",
       W::intBytes(0) + W::intBytes(1) + W::intBytes(0) + W::intBytes(1) + W::blockBytes("a") +
           W::intBytes(-5),
       DataFileError::Damaged},
      {"parent is itself", W::intBytes(0) + W::intBytes(1) + treeBytes(1, 0, "a"), DataFileError::BadParent},
      {"parent comes later", W::intBytes(0) + W::intBytes(2) + treeBytes(2, 0, "a") + folder,
       DataFileError::BadParent},
      {"negative parent", W::intBytes(0) + W::intBytes(1) + treeBytes(-1, 0, "a"), DataFileError::BadParent},
      {"parent is a file",
       W::intBytes(0) + W::intBytes(2) + treeBytes(0, 1, "a", "x") + treeBytes(1, 1, "b", "y"),
       DataFileError::BadParent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(walk(c.bytes).error, c.error);
  }
}

}  // namespace
}  // namespace qb::installer
