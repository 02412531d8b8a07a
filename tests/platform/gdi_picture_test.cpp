// Pictures: every format the layer reads and writes, their resolutions,
// and unreadable or oversized input.

#include <gtest/gtest.h>
#include <tiffio.h>

#include <QBuffer>
#include <filesystem>
#include <unistd.h>

#include "platform/gdi/dib.h"
#include "platform/gdi/picture.h"
#include "platform/gdi/picture_codecs.h"

namespace qb::platform::gdi {
namespace {

QImage sample() {
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(5, 3, qRgb(0, 0, 255));
  return image;
}

std::vector<uint8_t> viaQt(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return std::vector<uint8_t>(data.begin(), data.end());
}

TEST(Picture, PngRoundTripWithItsPixels) {
  auto png = encodePng(sample());
  ASSERT_TRUE(png);
  Picture p = loadPicture(*png);
  ASSERT_FALSE(p.isEmpty());
  EXPECT_EQ(p.format, PictureFormat::Png);
  EXPECT_EQ(p.image.size(), QSize(6, 4));
  EXPECT_EQ(p.image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(p.image.pixel(5, 3), qRgb(0, 0, 255));
  EXPECT_EQ(p.dpiX, 0);
  EXPECT_EQ(p.sizeHimetric(), (Size{159, 106}));  // 96 dpi without a header value
}

TEST(Picture, PngResolutionFromItsHeader) {
  QImage image = sample();
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(11811);
  Picture p = loadPicture(viaQt(image, "PNG"));
  EXPECT_EQ(p.dpiX, 300);
  EXPECT_EQ(p.sizeHimetric(), (Size{51, 34}));
}

TEST(Picture, JpegRoundTripKeepsResolution) {
  auto jpeg = encodeJpeg(sample(), {200, 95});
  ASSERT_TRUE(jpeg);
  Picture p = loadPicture(*jpeg);
  ASSERT_FALSE(p.isEmpty());
  EXPECT_EQ(p.format, PictureFormat::Jpeg);
  EXPECT_EQ(p.dpiX, 200);
  EXPECT_EQ(p.image.size(), QSize(6, 4));
  EXPECT_GT(qRed(p.image.pixel(3, 2)), 200);
}

TEST(Picture, BmpFromTheOwnWriterAndGifThroughQt) {
  auto dib = Dib::fromImage(sample(), {24, 300, 300});
  ASSERT_TRUE(dib);
  Picture bmp = loadPicture(dib->bmpFile());
  ASSERT_FALSE(bmp.isEmpty());
  EXPECT_EQ(bmp.format, PictureFormat::Bmp);
  EXPECT_EQ(bmp.dpiX, 300);
  EXPECT_EQ(bmp.image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(bmp.image.pixel(5, 3), qRgb(0, 0, 255));
  auto mono = Dib::fromImage(sample(), {1, 0, 0});
  Picture one = loadPicture(mono->bmpFile());
  EXPECT_EQ(one.image.pixel(1, 1), qRgb(255, 255, 255));
  // The smallest GIF: one pixel of colour 0 (red) of a two-colour table.
  const std::vector<uint8_t> gifBytes = {'G', 'I',  'F', '8', '9', 'a', 1, 0,   1, 0, 0x80, 0,
                                         0,   0xFF, 0,   0,   0,   0,   0, ',', 0, 0, 0,    0,
                                         1,   0,    1,   0,   0,   2,   2, 'D', 1, 0, ';'};
  Picture gif = loadPicture(gifBytes);
  ASSERT_FALSE(gif.isEmpty());
  EXPECT_EQ(gif.format, PictureFormat::Gif);
  EXPECT_EQ(gif.image.pixel(0, 0) | 0xFF000000u, qRgb(255, 0, 0));
}

TEST(Picture, TiffWriterWritesAReadableFile) {
  auto path = std::filesystem::temp_directory_path() / ("qb_gdi_picture_test_" + std::to_string(::getpid()) + ".tif");
  ASSERT_TRUE(writeTiff(path, sample(), {300, 0}));
  TIFF* t = TIFFOpen(path.string().c_str(), "r");
  ASSERT_TRUE(t);
  uint32_t width = 0;
  float xres = 0;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(t, TIFFTAG_XRESOLUTION, &xres);
  TIFFClose(t);
  EXPECT_EQ(width, 6u);
  EXPECT_FLOAT_EQ(xres, 300);
  std::filesystem::remove(path);
}

TEST(Picture, UnreadableInputIsAnEmptyPicture) {
  EXPECT_TRUE(loadPicture(std::vector<uint8_t>{}).isEmpty());
  EXPECT_TRUE(loadPicture(std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}).isEmpty());
  auto png = *encodePng(sample());
  png.resize(png.size() / 2);
  EXPECT_TRUE(loadPicture(png).isEmpty());
  auto jpeg = *encodeJpeg(sample());
  jpeg.resize(20);
  EXPECT_TRUE(loadPicture(jpeg).isEmpty());
  EXPECT_TRUE(loadPictureFile("/nonexistent/picture.png").isEmpty());
  EXPECT_EQ(Picture{}.sizeHimetric(), (Size{0, 0}));
}

TEST(Picture, OversizedHeadersAreRefusedBeforeDecoding) {
  // A BMP header claiming 60000 × 60000 pixels and no pixel data.
  auto dib = Dib::create(1, 1);
  auto bytes = dib->bmpFile();
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = (v >> (8 * i)) & 0xFF;
  };
  put(18, 60000);
  put(22, 60000);
  EXPECT_TRUE(loadPicture(bytes).isEmpty());
}

}  // namespace
}  // namespace qb::platform::gdi
