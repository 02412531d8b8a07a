// Clip-art files: the picture field, truncated and damaged files.

#include "render/clip_art.h"

#include <gtest/gtest.h>

#include "render/picture_files.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

std::string le32(int32_t value) {
  // Going through unsigned gives negative values their two's complement bytes: -5 becomes FB FF FF
  // FF.
  const auto v = static_cast<uint32_t>(value);
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// Length first, then the bytes; an empty block is just four zero bytes.
std::string block(const std::string& bytes) { return le32(static_cast<int32_t>(bytes.size())) + bytes; }

TEST(ClipArt, ReadsThePictureField) {
  const std::string png = test::pngBytes(3, 2, 0x0000FF);
  const std::string whole = block("") + block("") + le32(7) + le32(2) + block(png) + le32(-16777216);
  EXPECT_EQ(readClipArtFile(test::writeTempFile("whole.qbm", whole)), png);
  EXPECT_EQ(readClipArt(test::writeTempFile("whole.qbm", whole)).rest.readInt(), 0);  // nothing after field 6
  // The explicit length of 9 keeps the zero byte and what follows it; without it the string would
  // end after "name". The trailing colour is left out, and the picture must still be found.
  const std::string noColour =
      block("lead") + block(std::string("name\0junk", 9)) + le32(7) + le32(2) + block(png);
  EXPECT_EQ(readClipArtFile(test::writeTempFile("nocolour.qbm", noColour)), png);
  const LoadedPicture bitmap = loadPictureAsBitmap(test::writeTempFile("lib.qbm", whole));
  EXPECT_EQ(bitmap.dpi, 72);
  EXPECT_EQ(bitmap.bytes.substr(0, 2), "BM");
}

TEST(ClipArt, DamagedFilesReadAsEmpty) {
  const std::string png = test::pngBytes(3, 2, 0x0000FF);
  struct Row {
    // The row's source line goes into the trace, so a failure names its row.
    int line;
    std::string bytes;
    std::string picture;
  };
  // Negative lengths count as empty, so the fields after them are still found and "abc" is read. A
  // length beyond the end yields what is left: 1 << 30 before "xyz" gives "xyz", while 0x7FFFFFFF
  // in the first field uses up everything and leaves no picture.
  const Row rows[] = {
      {__LINE__, "", ""},
      {__LINE__, "\x01\x00", ""},
      {__LINE__, le32(-5) + le32(-1) + le32(7) + le32(2) + block("abc"), "abc"},
      {__LINE__, block("") + block("") + le32(7) + le32(2) + le32(1 << 30) + "xyz", "xyz"},
      {__LINE__, le32(0x7FFFFFFF) + "rest", ""},
      {__LINE__, block("") + block("") + le32(7) + le32(2) + le32(-100) + png, ""},
      {__LINE__, block("") + block("") + "\x07", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(readClipArtFile(test::writeTempFile("damaged.qbm", row.bytes)), row.picture);
  }
  ClipArtRead shortFile = readClipArt(test::writeTempFile("short.qbm", "\x02\x00\x00\x00a"));
  // Reads past the end keep returning empty values and zero instead of failing.
  EXPECT_EQ(shortFile.rest.readBytes(), std::string{});
  EXPECT_EQ(shortFile.rest.readText(), std::string{});
  EXPECT_EQ(shortFile.rest.readInt(), 0);
  EXPECT_EQ(readClipArtFile("/nonexistent/x.qbm"), "");
}

TEST(ClipArt, CursorOverABuffer) {
  ClipArtCursor cursor(block("ab") + std::string("\x05\x00", 2));
  EXPECT_EQ(cursor.readText(), "ab");
  EXPECT_EQ(cursor.readInt(), 5);  // missing bytes read as zero
  // 4 length bytes, 2 of text and 2 of the cut number make 8: the position stops at the end of the
  // buffer, not at 10.
  EXPECT_EQ(cursor.position(), 8u);
}

}  // namespace
}  // namespace qb::render
