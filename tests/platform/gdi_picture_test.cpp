// Pictures: every format the layer reads and writes, their resolutions,
// and unreadable or oversized input.

#include <gtest/gtest.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include <QBuffer>
#include <filesystem>

#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/pictures/picture.h"
#include "platform/gdi/pictures/picture_codecs.h"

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

// Chunks the picture is not drawn from (here text, short and compressed)
// are passed over: the pixels and the resolution are those of a file without them.
TEST(Picture, PngChunksBesideThePictureAreReadPast) {
  QImage image = sample();
  image.setDotsPerMeterX(11811);
  image.setDotsPerMeterY(11811);
  image.setText("Title", "label");
  image.setText("Description", QString(2000, QChar('x')));
  Picture p = loadPicture(viaQt(image, "PNG"));
  ASSERT_FALSE(p.isEmpty());
  EXPECT_EQ(p.image.size(), QSize(6, 4));
  EXPECT_EQ(p.image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(p.image.pixel(5, 3), qRgb(0, 0, 255));
  EXPECT_EQ(p.dpiX, 300);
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
  auto path =
      std::filesystem::temp_directory_path() / ("qb_gdi_picture_test_" + std::to_string(::getpid()) + ".tif");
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

// A picture drawn into a box is decoded no larger than the box, with its
// proportions and its own size kept; one that fits is decoded whole.
TEST(Picture, ABoundedPictureIsDecodedNoLargerThanItsBox) {
  QImage large(2000, 1500, QImage::Format_RGB32);
  large.fill(qRgb(0, 0, 0));
  large.setPixel(1999, 1499, qRgb(255, 255, 255));
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } formats[] = {
      {"png", *encodePng(large)},
      {"jpeg", *encodeJpeg(large)},
      {"bmp", Dib::fromImage(large, {24, 0, 0})->bmpFile()},
      {"gif", viaQt(large, "GIF")},
  };
  const struct {
    PictureBounds bounds;
    QSize decoded;
  } boxes[] = {
      {{100, 100}, {134, 100}},      // covers the box's height, its width follows
      {{100, 1000}, {400, 1000}},    // but to four times the box's width at most
      {{3000, 3000}, {2000, 1500}},  // never larger than its own size
      {{}, {2000, 1500}},
  };
  for (const auto& format : formats) {
    if (format.bytes.empty()) continue;  // no GIF writer in this Qt
    for (const auto& box : boxes) {
      SCOPED_TRACE(std::string(format.name) + " in " + std::to_string(box.bounds.width) + "x" +
                   std::to_string(box.bounds.height));
      const Picture p = loadPicture(format.bytes, box.bounds);
      ASSERT_FALSE(p.isEmpty());
      EXPECT_EQ(p.image.size(), box.decoded);
      EXPECT_EQ(p.ownSize, QSize(2000, 1500));
      EXPECT_EQ(p.sizeHimetric(), (Size{52917, 39688}));
      EXPECT_LT(qGray(p.image.pixel(p.image.width() / 2, p.image.height() / 2)), 32);
    }
  }
}

// A picture of fine detail, in which any other choice of sampled pixels shows.
QImage detailed(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y,
                     qRgb((x * 7 ^ y * 13) & 0xFF, (x * 3 + y * 5) & 0xFF, ((x / 9) ^ (y / 7)) * 40 & 0xFF));
  return image;
}

// The colours of every pixel, as one number.
uLong pixelsSum(const QImage& image) {
  uLong crc = crc32(0, nullptr, 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y) & 0xFFFFFF;
      const unsigned char rgb[3] = {static_cast<unsigned char>(qRed(c)),
                                    static_cast<unsigned char>(qGreen(c)),
                                    static_cast<unsigned char>(qBlue(c))};
      crc = crc32(crc, rgb, 3);
    }
  return crc;
}

// Pictures as labels hold them, in the boxes users draw them into — at
// their own size, smaller, stretched, larger than themselves — decode to
// the very pixels they decoded to before pictures far longer than their
// boxes were bounded (the sums were taken from that decoder).
TEST(Picture, NormalPicturesDecodeToThePixelsTheyHadBefore) {
  const std::vector<uint8_t> jpeg = *encodeJpeg(detailed(640, 480));
  const std::vector<uint8_t> png = *encodePng(detailed(640, 480));
  const std::vector<uint8_t> tallJpeg = *encodeJpeg(detailed(300, 1000));
  const std::vector<uint8_t> tallPng = *encodePng(detailed(300, 1000));
  const struct {
    int line;
    const std::vector<uint8_t>& bytes;
    PictureBounds bounds;
    QSize decoded;
    uLong sum;
  } rows[] = {
      {__LINE__, jpeg, {640, 480}, {640, 480}, 219615178},  // at its own size
      {__LINE__, jpeg, {320, 240}, {320, 240}, 4187547126},
      {__LINE__, jpeg, {200, 300}, {400, 300}, 70856277},  // stretched
      {__LINE__, jpeg, {97, 61}, {97, 73}, 3245397508},
      {__LINE__, jpeg, {1000, 1000}, {640, 480}, 219615178},  // larger than itself
      {__LINE__, png, {640, 480}, {640, 480}, 2383904633},
      {__LINE__, png, {320, 240}, {320, 240}, 1579737373},
      {__LINE__, png, {200, 300}, {400, 300}, 1454644532},
      {__LINE__, png, {97, 61}, {97, 73}, 2641009674},
      {__LINE__, tallJpeg, {100, 100}, {100, 334}, 3698858225},
      {__LINE__, tallPng, {100, 100}, {100, 334}, 4191316986},
  };
  for (const auto& row : rows) {
    const Picture p = loadPicture(row.bytes, row.bounds);
    ASSERT_FALSE(p.isEmpty()) << "line " << row.line;
    EXPECT_EQ(p.image.size(), row.decoded) << "line " << row.line;
    EXPECT_EQ(pixelsSum(p.image), row.sum) << "line " << row.line;
  }
}

// A picture far longer than its box, whose other side is below the box's,
// is decoded to four times the box along its length, whatever its length;
// what it shows stays where it was.
TEST(Picture, APictureFarLongerThanItsBoxIsDecodedToFourTimesTheBox) {
  const auto halves = [](int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (width > height ? x < width / 2 : y < height / 2) image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
  };
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
    QSize decoded;
  } rows[] = {
      {"jpeg across", *encodeJpeg(halves(64230, 64)), {1416, 64}},
      {"png across", *encodePng(halves(64230, 64)), {1416, 64}},
      {"jpeg down", *encodeJpeg(halves(64, 64230)), {64, 1416}},
      {"png down", *encodePng(halves(64, 64230)), {64, 1416}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Picture p = loadPicture(row.bytes, {354, 354});
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p.image.size(), row.decoded);
    EXPECT_EQ(p.ownSize, row.decoded.width() > row.decoded.height() ? QSize(64230, 64) : QSize(64, 64230));
    const bool across = row.decoded.width() > row.decoded.height();
    const QPoint dark = across ? QPoint(p.image.width() / 4, 32) : QPoint(32, p.image.height() / 4);
    const QPoint light = across ? QPoint(p.image.width() * 3 / 4, 32) : QPoint(32, p.image.height() * 3 / 4);
    EXPECT_LT(qGray(p.image.pixel(dark)), 32);
    EXPECT_GT(qGray(p.image.pixel(light)), 224);
  }
}

// Small files that claim vast pictures cost nothing: what a file may
// claim is bounded against its size, for every format, drawn or imported.
TEST(Picture, AFileThatCannotHoldItsPictureIsRefused) {
  auto le = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
  };
  // One RLE8 run and the end of the picture, for 5600 x 5600 pixels.
  std::vector<uint8_t> rle = Dib::create(1, 1, {8, 0, 0})->bmpFile();
  le(rle, 18, 5600), le(rle, 22, 5600), le(rle, 30, 1);
  rle.resize(rle.size() - 4);
  for (uint8_t b : {0xFF, 0x00, 0x00, 0x01}) rle.push_back(b);
  // A GIF frame of 5600 x 5600 with one pixel's codes.
  const std::vector<uint8_t> gif = {'G',  'I',  'F',  '8',  '9', 'a', 0xE0, 0x15, 0xE0, 0x15, 0x80, 0,
                                    0,    0,    0,    0,    255, 255, 255,  ',',  0,    0,    0,    0,
                                    0xE0, 0x15, 0xE0, 0x15, 0,   2,   2,    0x44, 1,    0,    ';'};
  // A GIF of one small frame on a screen of 5600 x 5600, which Qt would
  // allocate whole.
  const std::vector<uint8_t> screen = {'G',  'I',  'F',  '8',  '9',  'a',  0xE0, 0x15, 0xE0, 0x15,
                                       0x80, 0xFF, 0xFF, 0xFF, 0xFF, 1,    0,    0xFF, 0xFF, ',',
                                       0,    0,    0,    0,    0xE0, 0x44, 1,    0,    ';'};
  // A JPEG whose frame header claims 11000 x 11400 pixels over six by four.
  std::vector<uint8_t> jpeg = *encodeJpeg(sample());
  for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
    if (jpeg[at] == 0xFF && jpeg[at + 1] == 0xC0) {
      jpeg[at + 5] = 11400 >> 8, jpeg[at + 6] = 11400 & 0xFF, jpeg[at + 7] = 11000 >> 8,
                jpeg[at + 8] = 11000 & 0xFF;
      break;
    }
  }
  // A PNG header of 8000 x 8000 grey pixels over a few bytes of data.
  QImage grey(4, 4, QImage::Format_Grayscale8);
  grey.fill(0);
  std::vector<uint8_t> png = viaQt(grey, "PNG");
  png[18] = 0x1F, png[19] = 0x40, png[22] = 0x1F, png[23] = 0x40;
  const uLong crc = crc32(0, png.data() + 12, 17);  // the header chunk's type and data
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  const struct {
    const char* name;
    const std::vector<uint8_t>& bytes;
  } claims[] = {{"rle bmp", rle}, {"gif", gif}, {"gif screen", screen}, {"jpeg", jpeg}, {"png", png}};
  for (const auto& claim : claims) {
    SCOPED_TRACE(claim.name);
    EXPECT_TRUE(loadPicture(claim.bytes, {200, 200}).isEmpty());
    EXPECT_TRUE(loadPicture(claim.bytes).isEmpty());
  }
  // The bound is the file's worth, not a fixed size: a picture of as many
  // pixels passes from a file that can hold it.
  EXPECT_FALSE(pictureFitsItsFile(int64_t{5600} * 5600, 64, kWholeFramePixelsPerByte));
  EXPECT_TRUE(pictureFitsItsFile(int64_t{5600} * 5600, 5600 * 5600 / 8, kWholeFramePixelsPerByte));
  EXPECT_TRUE(pictureFitsItsFile(int64_t{11000} * 11400, 366 << 10, kStreamedPixelsPerByte));
}

}  // namespace
}  // namespace qb::platform::gdi
