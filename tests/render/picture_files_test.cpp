// Picture files: extensions, header resolutions, BMP conversions, pool.

#include "render/picture_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "document/picture_pool.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/pictures/picture.h"
#include "render/picture_collection.h"
#include "support/surface_probe.h"

namespace qb::render {
namespace {

using namespace platform::gdi;

// Builds small picture headers byte by byte and checks what the picture functions read from them,
// then covers special files, conversion to BMP and the shared picture pool. The builders fill in
// just enough of each format to carry a density, which the DPI table writes to temporary files and
// reads back. Later tests use real PNG bytes where a picture has to be decoded. The pool outlives
// a single test, so its size is compared with the size before.
std::string le32(uint32_t v) {
  return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}
// Most significant byte first, as PNG and JPEG store numbers; `bytes` sets how many low bytes of
// the value are written.
std::string be(uint32_t v, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out.push_back(char((v >> (8 * i)) & 0xFF));
  return out;
}

// A BMP header whose horizontal pixels per metre are `ppm`.
std::string bmpWith(uint32_t ppm) { return "BM" + std::string(36, '\0') + le32(ppm) + std::string(16, '\0'); }
std::string jpegWith(const std::string& tag, uint16_t density) {
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once. With a four-letter tag the density lands at offset 14, where JFIF keeps the horizontal
  // one; the four zeros before it cover the tag's terminator, the version and the unit.
  return "\xFF\xD8\xFF\xE0" + std::string("\x00\x10", 2) + tag + std::string(4, '\0') + be(density, 2) +
         std::string(6, '\0');
}
// A PNG whose four bytes at offset 41 (a pHYs right after IHDR) hold `value`.
std::string pngWith(uint32_t value) {
  std::string head =
      "\x89PNG\r\n\x1A\n" + be(13, 4) + "IHDR" + std::string(13, '\0') + be(0, 4) + be(9, 4) + "pHYs";
  // The five zeros are the unit byte and the checksum. Both checksums in this header are zero, so
  // it serves for reading the density and not for decoding a picture.
  return head + be(value, 4) + be(value, 4) + std::string(5, '\0');
}

TEST(PictureFiles, ExtensionsAndHexText) {
  // The extension is whatever follows the last dot, even a dot in a folder name, and a name
  // without a dot comes back whole in lower case.
  EXPECT_EQ(fileExtensionLower("C:\\a.B\\picture"), "b\\picture");
  EXPECT_EQ(fileExtensionLower("photo.JPEG"), "jpeg");
  EXPECT_EQ(fileExtensionLower("README"), "readme");
  EXPECT_EQ(hexTextToInt("7FFFFFFF"), 0x7FFFFFFF);
  // Eight digits fill all 32 bits, so the top bit makes the result negative. Text that is not hex
  // gives 0, the same as a real zero.
  EXPECT_EQ(hexTextToInt("FFFFFFFF"), -1);
  EXPECT_EQ(hexTextToInt("zz"), 0);
  EXPECT_EQ(hexTextToInt(""), 0);
}

TEST(PictureFiles, DpiFromTheHeaders) {
  struct Row {
    int line;
    const char* name;
    std::string bytes;
    int32_t dpi;
  };
  // BMP and PNG store pixels per metre, so the value is multiplied by 0.0254 and rounded: 3780
  // gives 96.012, thus 96. PNG value 47263 gives 1200.48 and is kept as 1200, while 47264 gives
  // 1200.51, rounds to 1201 and falls back to 72. A file that can be read but has no usable
  // density also gets 72.
  const Row rows[] = {
      {__LINE__, "a.bmp", bmpWith(3780), 96},
      {__LINE__, "b.bmp", bmpWith(2835), 72},
      {__LINE__, "c.bmp", bmpWith(0), 72},
      {__LINE__, "d.bmp", bmpWith(11811), 300},
      {__LINE__, "e.bmp", bmpWith(0x80000000u), 72},
      {__LINE__, "short.bmp", "BM", 72},
      {__LINE__, "a.jpg", jpegWith("JFIF", 300), 300},
      {__LINE__, "b.jpeg", jpegWith("JFIF", 1), 72},
      {__LINE__, "c.jpg", jpegWith("Exif", 300), 72},
      {__LINE__, "a.png", pngWith(11811), 300},
      {__LINE__, "gama.png", pngWith(45455), 1155},
      {__LINE__, "big.png", pngWith(47264), 72},
      {__LINE__, "edge.png", pngWith(47263), 1200},
      {__LINE__, "a.gif", "GIF89a", 72},
      {__LINE__, "a.tif", "II*", 72},
      {__LINE__, "noext", "x", 72},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(detectPictureDpi(test::writeTempFile(row.name, row.bytes)), row.dpi);
  }
  // A file that cannot be opened gives -1, which keeps it apart from the fallback of 72.
  EXPECT_EQ(detectPictureDpi("/nonexistent/file.bmp"), -1);
  const LoadedPicture missing = loadPictureAsBitmap("/nonexistent/file.png");
  EXPECT_EQ(missing.dpi, -1);
  EXPECT_TRUE(missing.bytes.empty());
}

// A picture path read from a field may name a named pipe or a device: it
// counts as a missing picture at once instead of blocking or reading on.
TEST(PictureFiles, OnlyRegularFilesAreProbedOrRead) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "picture_specials";
  // A pipe left over from an earlier run would make mkfifo fail, since it does not replace an
  // existing path.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string pipe = (folder / "field.png").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string clipArt = (folder / "clip.qbm").string();
  ASSERT_EQ(::mkfifo(clipArt.c_str(), 0600), 0);
  // Opening a pipe for reading waits until something writes to it, and /dev/zero never ends.
  // Without a check of the file type, these calls would hang or read on instead of failing.
  for (const std::string& path : {pipe, clipArt, std::string("/dev/zero"), folder.string()}) {
    EXPECT_EQ(detectPictureDpi(path), -1) << path;
    EXPECT_TRUE(loadPictureAsBitmap(path).bytes.empty()) << path;
    EXPECT_TRUE(readPictureFile(path).bytes.empty()) << path;
    EXPECT_TRUE(loadPictureFile(path).isEmpty()) << path;
  }
  std::filesystem::remove_all(folder);
}

TEST(PictureFiles, BitmapsOfPictureBytes) {
  const std::string png = test::pngBytes(378, 189, 0x00FF00);
  const SizedBitmap sized = pictureBytesToBitmapSized(png);
  // The size is not in pixels: 378 pixels at 3780 per metre are 100 mm, or 10000 hundredths of a
  // millimetre. The bitmap itself keeps its 378 pixels.
  EXPECT_EQ(sized.width, 10000);
  EXPECT_EQ(sized.height, 5000);
  // A BMP's file header and info header take 14 + 40 bytes.
  ASSERT_GE(sized.bmp.size(), 54u);
  EXPECT_EQ(sized.bmp.substr(0, 2), "BM");
  const Picture back =
      loadPicture(std::span(reinterpret_cast<const uint8_t*>(sized.bmp.data()), sized.bmp.size()));
  EXPECT_EQ(back.image.width(), 378);
  // Bytes that cannot be decoded give an empty result, and empty input gives a width of 0.
  EXPECT_EQ(pictureBytesToBitmap("not a picture"), "");
  EXPECT_EQ(pictureBytesToBitmapSized("").width, 0);

  // The density comes from the file: 3937 pixels per metre are 100 dpi.
  const std::string at100Dpi = test::pngBytes(378, 189, 0x00FF00, 3937);
  const std::string path = test::writeTempFile("green.png", at100Dpi);
  const LoadedPicture asBitmap = loadPictureAsBitmap(path);
  EXPECT_EQ(asBitmap.bytes.substr(0, 2), "BM");
  EXPECT_EQ(asBitmap.dpi, 100);
  // Reading returns the PNG bytes unchanged, while loading as a bitmap converts them.
  EXPECT_EQ(readPictureFile(path).bytes, at100Dpi);
}

TEST(PicturePool, CollectAddsEachDistinctPictureOnce) {
  document::LabelDocument doc;
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.picture().sourceKind = 2;
  // The text must not be in the pool already, or the count would not grow by one.
  picture.object.picture().pictureData = "unique picture bytes for the pool test";
  doc.objectList = {picture, picture};
  const int32_t before = document::picturePool().size();
  EXPECT_TRUE(collectPictureData(doc));
  EXPECT_EQ(document::picturePool().size(), before + 1);
  // Collecting the same label again finds the bytes in the pool and adds nothing.
  collectPictureData(doc);
  EXPECT_EQ(document::picturePool().size(), before + 1);
  const int32_t at = document::picturePool().find(picture.object.picture().pictureData);
  EXPECT_EQ(document::picturePool().at(at), picture.object.picture().pictureData);
  // Place 0 holds the empty entry, so a collected picture is found at a later place.
  EXPECT_EQ(document::picturePool().at(0), "");
}

}  // namespace
}  // namespace qb::render
