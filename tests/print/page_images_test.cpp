/*
 * Checks how a printed page becomes an image file: its name, its pixel sizes, and the bytes
 * written as BMP, JPEG or TIFF. A request gives the page in millimetres with a resolution per
 * axis; the sizes derived from it set both the surface that is drawn and the image that is stored.
 * The fixture draws a small page, writes it into a folder of its own and returns the path, and the
 * tests then read the headers back. BMP and JPEG headers are read byte by byte, while TIFF tags go
 * through libtiff.
 */
#include "print/images/page_images.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdi/pictures/dib.h"
#include "platform/paths.h"
#include "render/raster_surface.h"

namespace qb::print {
namespace {

// A file that cannot be opened yields an empty vector, which the size assertions in the callers
// turn into a failure.
std::vector<uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The top byte is widened to unsigned first, because shifting a promoted int by 24 could reach the
// sign bit. There is no bounds check, so callers must test the size beforehand.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
// JFIF stores its numbers high byte first: 0x01 0x2C reads as 256 + 44 = 300.
uint16_t be16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>((b[at] << 8) | b[at + 1]);
}

class PageImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder name, so tests of this fixture do not share files.
    folder_ = std::filesystem::temp_directory_path() /
              ("qb_page_images_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A page with one black square in its top-left corner, written at the
  // given format and resolutions.
  std::filesystem::path writePage(int format, const PageImageRequest& request) {
    // Two sizes are in play: the surface has the same resolution on both axes, while the image may
    // have fewer pixels along one of them. writePageImage receives both and has to bridge the
    // difference.
    const PageImageSizes sizes = pageImageSizes(request);
    render::RasterSurface page;
    const int dpi = outputDpiOf(request);
    EXPECT_TRUE(
        page.create(sizes.surfaceWidth, sizes.surfaceHeight,
                    {.background = 0xFFFFFF, .depth = surfaceDepth(format), .dpiX = dpi, .dpiY = dpi}));
    page.setPixel(0, 0, 0);
    // The name depends on the extension alone, so the BMP depths all write page.bmp. Each file has
    // to be read before the next one is written.
    const std::string path = platform::fromNativePath(folder_ / ("page" + imageExtension(format)));
    EXPECT_TRUE(writePageImage(page, {path, format, sizes, request.dpiX, request.dpiY}));
    return platform::toNativePath(path);
  }

  std::filesystem::path folder_;
};

TEST(PageImageNames, PrefixCounterAndPadding) {
  // A naming holds the folder, the prefix, the format, the padding switch and the digit width. The
  // width counts only when padding is on: with width 3, counter 2 gives p2 without padding, while
  // counter 1 gives p001 with it.
  struct Row {
    int line;
    ImageNaming naming;
    int64_t counter;
    const char* expected;
  } rows[] = {
      // A folder typed without its last separator still holds the images.
      {__LINE__, {"C:\\out", "lbl", 1, false, 3}, 1, "C:\\out\\lbl1.bmp"},
      {__LINE__, {"/tmp/out", "p", 24, false, 3}, 2, "/tmp/out/p2.bmp"},
      {__LINE__, {"/tmp/", "p", 24, true, decimalDigits(120)}, 1, "/tmp/p001.bmp"},
      {__LINE__, {"/tmp/", "p", 24, true, decimalDigits(120)}, 12, "/tmp/p012.bmp"},
      // Two labels of sixty copies: the width comes from the slot total.
      {__LINE__, {"", "p", 1, true, decimalDigits(2)}, 12, "p12.bmp"},
      {__LINE__, {"", "p", 1, false, 4}, 7, "p7.bmp"},
      {__LINE__, {"d/", "", kImageFormatJpeg, true, 2}, 3, "d/03.jpg"},
      {__LINE__, {"d/", "t", kImageFormatTiff, false, 1}, 3, "d/t3.tif"},
      {__LINE__, {"d/", "x", 4, false, 1}, 10, "d/x10.bmp"},
  };
  // The separator added to a folder follows the style already in the path, a backslash for C:\out
  // and a slash for /tmp/out. An empty folder gets none.
  for (const Row& row : rows) EXPECT_EQ(imageFileName(row.naming, row.counter), row.expected) << row.line;
  // Zero still takes one digit to write, so the width is never 0 here.
  EXPECT_EQ(decimalDigits(0), 1);
  EXPECT_EQ(decimalDigits(9), 1);
  EXPECT_EQ(decimalDigits(10), 2);
  EXPECT_EQ(decimalDigits(1000), 4);
}

TEST(PageImageSizesTest, EachAxisAtItsOwnResolution) {
  // A4 landscape, 297 x 210 mm, at 300 x 360 dpi: drawn at 360 dpi, written
  // 300 dpi across and 360 dpi down.
  const PageImageSizes sizes = pageImageSizes({297, 210, 300, 360});
  // 297 / 25.4 * 360 = 4209.4, which rounds to 4209.
  EXPECT_EQ(sizes.surfaceWidth, 4209);
  EXPECT_EQ(sizes.surfaceHeight, 2976);
  // 297 / 25.4 * 300 = 3507.9 gives 3508, so sizes are rounded to the nearest pixel, not cut off.
  EXPECT_EQ(sizes.imageWidth, 3508);
  EXPECT_EQ(sizes.imageHeight, 2976);
  const PageImageSizes same = pageImageSizes({50, 30, 203, 203});
  EXPECT_EQ(same.surfaceWidth, same.imageWidth);
  EXPECT_EQ(same.surfaceHeight, same.imageHeight);
  EXPECT_EQ(same.imageWidth, 400);
  // The larger of the two resolutions is used for drawing, so neither axis has to be enlarged
  // afterwards.
  EXPECT_EQ(outputDpiOf({1, 1, 600, 200}), 600);
}

TEST(PageImageSizesTest, BoundRefusesPagesThatDoNotFit) {
  // About 4961 x 7016 pixels at four bytes each, some 139 million bytes.
  EXPECT_TRUE(pageImageFits(pageImageSizes({210, 297, 600, 600}), 32));
  // About 165354 x 233858 pixels at three bytes each, far beyond what a 32-bit size field in a BMP
  // header can express.
  EXPECT_FALSE(pageImageFits(pageImageSizes({210, 297, 20000, 20000}), 24));
  // A zero side or a zero resolution is refused even at one bit per pixel, where the amount of
  // memory cannot be the reason.
  EXPECT_FALSE(pageImageFits(pageImageSizes({0, 297, 300, 300}), 1));
  EXPECT_FALSE(pageImageFits(pageImageSizes({210, 297, 300, 0}), 1));
}

// The offsets follow the BMP layout: a 14-byte file header, a 40-byte info header, then the
// palette at 54 and the pixels after it.
TEST_F(PageImagesTest, BmpHeadersAndPalettes) {
  const PageImageRequest request{10, 5, 300, 360};
  const PageImageSizes sizes = pageImageSizes(request);
  // For BMP the format number is the bit depth itself, hence the same value goes to writePage and
  // into the size formulas.
  for (int depth : {1, 4, 8, 24, 32}) {
    const std::vector<uint8_t> b = readFile(writePage(depth, request));
    // Must stop the test here, since the reads below index the headers without checking.
    ASSERT_GE(b.size(), 54u) << depth;
    // Only depths up to 8 have a palette: 8 bits give 256 entries, so the pixels start at 54 +
    // 1024 = 1078; at 24 bits they start at 54.
    const uint32_t colours = depth <= 8 ? 1u << depth : 0;
    // BMP rows are padded to a multiple of four bytes. The 118 pixels across take 354 bytes at 24
    // bits and are stored as 356.
    const uint32_t stride = (static_cast<uint32_t>(sizes.imageWidth) * depth + 31) / 32 * 4;
    const uint32_t offset = 54 + 4 * colours;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size()) << depth;
    EXPECT_EQ(le32(b, 10), offset) << depth;
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(static_cast<int32_t>(le32(b, 18)), sizes.imageWidth) << depth;
    // The height is expected to be positive, which in a BMP means the bottom row comes first.
    EXPECT_EQ(static_cast<int32_t>(le32(b, 22)), sizes.imageHeight) << depth;
    EXPECT_EQ(le16(b, 26), 1);
    EXPECT_EQ(le16(b, 28), depth);
    EXPECT_EQ(b.size(), offset + stride * static_cast<uint32_t>(sizes.imageHeight)) << depth;
    // BMP counts pixels per metre: 300 / 0.0254 = 11811 and 360 / 0.0254 = 14173, both rounded.
    EXPECT_EQ(le32(b, 38), 11811u) << depth;  // 300 dpi
    EXPECT_EQ(le32(b, 42), 14173u) << depth;  // 360 dpi
    const auto& palette = platform::gdi::paletteForDepth(depth);
    // Guards the indexing below; at 24 and 32 bits the palette must be empty.
    ASSERT_EQ(palette.size(), colours);
    for (uint32_t i = 0; i < colours; ++i) {
      const size_t at = 54 + 4 * i;
      // The palette keeps red in its low byte, while the file stores blue, green, red and a zero.
      // The shifts therefore run from high to low.
      EXPECT_EQ(b[at], (palette[i] >> 16) & 0xFF) << depth << " " << i;
      EXPECT_EQ(b[at + 1], (palette[i] >> 8) & 0xFF) << depth << " " << i;
      EXPECT_EQ(b[at + 2], palette[i] & 0xFF) << depth << " " << i;
      EXPECT_EQ(b[at + 3], 0) << depth << " " << i;
    }
  }
  // The one-bit table is white then black.
  const std::vector<uint8_t> mono = readFile(writePage(1, request));
  EXPECT_EQ(std::vector<uint8_t>(mono.begin() + 54, mono.begin() + 62),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}));
}

TEST_F(PageImagesTest, JpegCarriesBothResolutions) {
  const std::vector<uint8_t> b = readFile(writePage(kImageFormatJpeg, {20, 10, 300, 360}));
  // The last value read, the vertical density, occupies bytes 16 and 17.
  ASSERT_GE(b.size(), 18u);
  // The length of 5 is needed to include the identifier's closing zero byte, which a plain literal
  // would drop.
  ASSERT_EQ(std::string(b.begin() + 6, b.begin() + 11), std::string("JFIF\0", 5));
  EXPECT_EQ(b[13], 1);  // dots per inch
  EXPECT_EQ(be16(b, 14), 300);
  EXPECT_EQ(be16(b, 16), 360);
  // Decoding the file shows that the picture data is readable and has the image size, which the
  // header checks alone would not.
  const QImage image(QString::fromStdString((folder_ / "page.jpg").string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), pageImageSizes({20, 10, 300, 360}).imageWidth);
  EXPECT_EQ(image.height(), pageImageSizes({20, 10, 300, 360}).imageHeight);
}

// The lower resolution is on the vertical axis this time: 472 pixels across at 600 dpi and 80 down
// at 203 dpi.
TEST_F(PageImagesTest, TiffCarriesBothResolutions) {
  const std::filesystem::path path = writePage(kImageFormatTiff, {20, 10, 600, 203});
  TIFF* tiff = TIFFOpen(path.string().c_str(), "r");
  ASSERT_NE(tiff, nullptr);
  // libtiff writes through untyped pointers, so each variable must have the exact type of its tag.
  // The zeros make an absent tag fail the checks below.
  float x = 0, y = 0;
  uint32_t width = 0, height = 0;
  uint16_t unit = 0, bits = 0, samples = 0;
  TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &x);
  TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &y);
  TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFClose(tiff);
  EXPECT_FLOAT_EQ(x, 600);
  EXPECT_FLOAT_EQ(y, 203);
  EXPECT_EQ(unit, RESUNIT_INCH);
  // The product is compared so that the check concerns the bits per pixel as a whole.
  EXPECT_EQ(bits * samples, 24);
  EXPECT_EQ(static_cast<int32_t>(width), pageImageSizes({20, 10, 600, 203}).imageWidth);
  EXPECT_EQ(static_cast<int32_t>(height), pageImageSizes({20, 10, 600, 203}).imageHeight);
}

// The writer must report false and not create the folder. One format per file type is tried,
// because each could handle a failed open differently.
TEST_F(PageImagesTest, MissingFolderIsAFailedWrite) {
  render::RasterSurface page;
  const PageImageSizes sizes = pageImageSizes({10, 10, 96, 96});
  ASSERT_TRUE(page.create(sizes.surfaceWidth, sizes.surfaceHeight,
                          {.background = 0xFFFFFF, .depth = 1, .dpiX = 96, .dpiY = 96}));
  for (int format : {1, kImageFormatJpeg, kImageFormatTiff}) {
    const std::string path = platform::fromNativePath(folder_ / "missing" / ("p" + imageExtension(format)));
    EXPECT_FALSE(writePageImage(page, {path, format, sizes, 96, 96})) << format;
  }
}

}  // namespace
}  // namespace qb::print
