// The picture step shared by the canvas, the printer and the bitmap
// renderer, drawn on a bitmap in pixel units: where a picture goes in its
// box, what every picture goes through (colour effect, mirror, rotation),
// whether read now or held, the transparent colour, and the missing-file
// message of a run.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <vector>

#include "platform/gdi/raster/raster_dc.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "render/picture_placement.h"
#include "render/picture_run.h"
#include "render/renderer_picture.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;
using document::PictureSourceKind;

constexpr gdi::Rgb kWhite = 0xFFFFFF;
constexpr gdi::Rgb kRed = 0x0000FF;  // Windows RGB: blue, green, red from the top byte down
constexpr gdi::Rgb kGreen = 0x00FF00;
constexpr gdi::Rgb kBlue = 0xFF0000;
constexpr gdi::Rgb kBlack = 0;
constexpr auto kNoColour = static_cast<std::int32_t>(0xFF000000u);

QColor qColour(gdi::Rgb c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

std::string pngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// 40 x 20 pixels of green with a red 10 x 10 marker in the top-left corner:
// every turn and mirror moves the marker to a corner of its own.
QImage markerImage() {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(qColour(kGreen));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) image.setPixelColor(x, y, qColour(kRed));
  return image;
}

QImage plainImage(int w, int h, gdi::Rgb colour) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qColour(colour));
  return image;
}

document::LabelObject pictureObject(PictureSourceKind kind) {
  document::LabelObject object;
  object.setKind(document::ObjectType::Picture);
  object.picture().sourceKind = static_cast<std::int32_t>(kind);
  object.picture().transparentColour = kNoColour;
  return object;
}

class PictureStepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    pictures_.setSink([this](const std::string& path) { shown_.push_back(path); });
    clearPage(kWhite);
  }

  void clearPage(gdi::Rgb colour) {
    std::optional<gdi::Dib> dib = gdi::Dib::create(120, 120);
    ASSERT_TRUE(dib);
    page_ = std::make_unique<gdi::RasterDc>(std::move(*dib));
    page_->fillRect({0, 0, 120, 120}, gdi::Brush::solid(colour));
  }
  std::string writeFile(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return platform::fromNativePath(path.toStdString());
  }
  // The object drawn into the box 0..100 across and down.
  PictureOutcome draw(const document::LabelObject& object, const std::string& fieldPath = {},
                      const std::string& labelFile = {}) {
    return drawPictureStep(*page_, object, {0, 0, 100, 100}, labelFile, fieldPath, {.pictures = &pictures_});
  }
  gdi::Rgb at(int x, int y) const { return page_->getPixel({x, y}); }

  QTemporaryDir dir_;
  std::unique_ptr<gdi::RasterDc> page_;
  PictureRun pictures_;  // the run's message
  std::vector<std::string> shown_;
};

TEST(PicturePlacement, FitsTheBoxOrStretchesOverIt) {
  struct Row {
    int line;
    PictureBox box;
    double w, h;
    bool keep;
    gdi::BlitRect expected;
  } rows[] = {
      // A wide picture spans the box across and is centred down.
      {__LINE__, {0, 0, 1000, 1000}, 200, 100, true, {0, 250, 1000, 500}},
      // A tall one spans it down and is centred across.
      {__LINE__, {0, 0, 1000, 1000}, 100, 200, true, {250, 0, 500, 1000}},
      // The box's own proportions fill it.
      {__LINE__, {10, 20, 310, 170}, 200, 100, true, {10, 20, 300, 150}},
      {__LINE__, {0, 0, 1000, 1000}, 200, 100, false, {0, 0, 1000, 1000}},
      // Values are cut toward zero: 1000 x 333.33 at 333.33 down.
      {__LINE__, {0, 0, 1000, 1000}, 300, 100, true, {0, 333, 1000, 333}},
      {__LINE__, {5, 7, 105, 57}, 10, 10, true, {30, 7, 50, 50}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const gdi::BlitRect r = placePicture(row.box, row.w, row.h, row.keep);
    EXPECT_EQ(r.x, row.expected.x);
    EXPECT_EQ(r.y, row.expected.y);
    EXPECT_EQ(r.width, row.expected.width);
    EXPECT_EQ(r.height, row.expected.height);
  }
}

TEST_F(PictureStepTest, KeptAspectRatioLeavesBarsOfBackground) {
  document::LabelObject object = pictureObject(PictureSourceKind::Embedded);
  object.picture().pictureData = pngOf(plainImage(20, 10, kBlack));
  object.picture().lockAspect = 1;
  EXPECT_EQ(draw(object), PictureOutcome::Drawn);
  // 100 x 50 at 25 down.
  EXPECT_EQ(at(50, 24), kWhite);
  EXPECT_EQ(at(50, 25), kBlack);
  EXPECT_EQ(at(0, 50), kBlack);
  EXPECT_EQ(at(99, 74), kBlack);
  EXPECT_EQ(at(50, 75), kWhite);
  object.picture().pictureData = pngOf(plainImage(10, 20, kBlack));
  clearPage(kWhite);
  draw(object);
  EXPECT_EQ(at(24, 50), kWhite);
  EXPECT_EQ(at(25, 0), kBlack);
  EXPECT_EQ(at(74, 99), kBlack);
  EXPECT_EQ(at(75, 50), kWhite);
  // Without it the picture is stretched over the whole box.
  object.picture().lockAspect = 0;
  clearPage(kWhite);
  draw(object);
  EXPECT_EQ(at(0, 0), kBlack);
  EXPECT_EQ(at(99, 99), kBlack);
  EXPECT_EQ(at(100, 50), kWhite);
}

// The marker picture in the 100 x 100 box with its aspect ratio kept: 100 x
// 50 at 25 down when it lies, 50 x 100 at 25 across when turned upright.
struct TurnRow {
  int line;
  int rotation;
  int mirrorLeftRight;
  int mirrorTopBottom;
  gdi::Point marker;    // inside the marker's corner
  gdi::Point opposite;  // inside the far corner
  gdi::Point bar;       // background left beside or above the picture
};

const TurnRow kTurns[] = {
    {__LINE__, 0, 0, 0, {12, 37}, {87, 62}, {50, 10}},
    {__LINE__, 0, 1, 0, {87, 37}, {12, 62}, {50, 10}},
    {__LINE__, 0, 0, 1, {12, 62}, {87, 37}, {50, 90}},
    {__LINE__, 0, 1, 1, {87, 62}, {12, 37}, {50, 10}},
    {__LINE__, 180, 0, 0, {87, 62}, {12, 37}, {50, 90}},
    // A quarter turn clockwise takes the top-left corner to the top right.
    {__LINE__, 90, 0, 0, {62, 12}, {37, 87}, {10, 50}},
    {__LINE__, -90, 0, 0, {37, 87}, {62, 12}, {90, 50}},
    // Mirrored first, then turned.
    {__LINE__, 90, 1, 0, {62, 87}, {37, 12}, {10, 50}},
    {__LINE__, 29, 0, 0, {12, 37}, {87, 62}, {50, 90}},
};

// Where the picture comes from: read from its file now, from a data-source
// field, or held in the label (embedded, or a linked file's bytes kept,
// the file itself then differing). Held bytes are the picture as read, so
// every source is mirrored, then turned alike.
struct SourceRow {
  PictureSourceKind kind;
  bool held;
};

const SourceRow kSources[] = {{PictureSourceKind::LinkedFile, false},
                              {PictureSourceKind::SourceField, false},
                              {PictureSourceKind::Embedded, true},
                              {PictureSourceKind::LinkedFile, true}};

TEST_F(PictureStepTest, PicturesAreMirroredThenTurned) {
  const std::string marker = pngOf(markerImage());
  const std::string file = writeFile("marker.png", marker);
  const std::string other = writeFile("other.png", pngOf(plainImage(40, 20, kBlue)));
  for (const TurnRow& row : kTurns) {
    SCOPED_TRACE(row.line);
    for (const SourceRow& source : kSources) {
      SCOPED_TRACE(static_cast<int>(source.kind) * 10 + source.held);
      document::LabelObject object = pictureObject(source.kind);
      object.picture().path = source.held ? other : file;
      if (source.held) object.picture().pictureData = marker;
      object.picture().rotation = row.rotation;
      object.picture().mirrorHorizontal = row.mirrorLeftRight;
      object.picture().mirrorVertical = row.mirrorTopBottom;
      object.picture().lockAspect = 1;
      clearPage(kWhite);
      EXPECT_EQ(draw(object, source.kind == PictureSourceKind::SourceField ? file : std::string()),
                PictureOutcome::Drawn);
      EXPECT_EQ(at(row.marker.x, row.marker.y), kRed);
      EXPECT_EQ(at(row.opposite.x, row.opposite.y), kGreen);
      EXPECT_EQ(at(row.bar.x, row.bar.y), kWhite);
    }
  }
}

TEST_F(PictureStepTest, BlackAndWhiteBeforeTheTurn) {
  // Red (luminance 76) turns black and green (149) white, then the quarter
  // turn clockwise takes the marker to the top right.
  const std::string file = writeFile("marker.png", pngOf(markerImage()));
  for (int effect : {1, 2}) {
    SCOPED_TRACE(effect);
    document::LabelObject object = pictureObject(PictureSourceKind::SourceField);
    object.picture().colourEffect = effect;
    object.picture().rotation = 90;
    object.picture().lockAspect = 1;
    clearPage(kBlue);
    EXPECT_EQ(draw(object, file), PictureOutcome::Drawn);
    // Grey is the mean of the three: 85 for either colour.
    EXPECT_EQ(at(62, 12), effect == 2 ? kBlack : 0x555555u);
    EXPECT_EQ(at(37, 87), effect == 2 ? kWhite : 0x555555u);
    EXPECT_EQ(at(10, 50), kBlue);
  }
}

TEST_F(PictureStepTest, ColourEffectsOfReadAndHeldPictures) {
  // Red 200, green 100, blue 30: the mean is 110, the luminance 121.
  const gdi::Rgb colour = 200 | (100 << 8) | (30 << 16);
  const std::string file = writeFile("colour.png", pngOf(plainImage(8, 8, colour)));
  struct Row {
    int line;
    int effect;
    int mode;
    gdi::Rgb expected;
  } rows[] = {
      {__LINE__, 0, 0, colour},    {__LINE__, 1, 0, 0x6E6E6E},  {__LINE__, 2, 0, kBlack},  // threshold 128
      {__LINE__, 2, -120, kWhite}, {__LINE__, 2, -121, kBlack}, {__LINE__, 7, 0, colour},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    document::LabelObject object = pictureObject(PictureSourceKind::LinkedFile);
    object.picture().path = file;
    object.picture().colourEffect = row.effect;
    object.picture().threshold = row.mode;
    clearPage(kWhite);
    draw(object);
    EXPECT_EQ(at(50, 50), row.expected);
    // An embedded picture takes the same effect.
    object.picture().sourceKind = static_cast<std::int32_t>(PictureSourceKind::Embedded);
    object.picture().pictureData = pngOf(plainImage(8, 8, colour));
    clearPage(kWhite);
    draw(object);
    EXPECT_EQ(at(50, 50), row.expected);
  }
}

TEST_F(PictureStepTest, TransparentColourLeavesTheBackground) {
  // Left half white, right half black.
  QImage halves = plainImage(20, 20, kWhite);
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) halves.setPixelColor(x, y, Qt::black);
  struct Row {
    int line;
    std::int32_t transparent;
    gdi::Rgb left, right;
  } rows[] = {
      {__LINE__, kNoColour, kWhite, kBlack},
      {__LINE__, 0xFFFFFF, kBlue, kBlack},
      // Black is stored as 0x01000000 and as 0 alike.
      {__LINE__, 0x01000000, kWhite, kBlue},
      {__LINE__, 0, kWhite, kBlue},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    document::LabelObject object = pictureObject(PictureSourceKind::Embedded);
    object.picture().pictureData = pngOf(halves);
    object.picture().transparentColour = row.transparent;
    clearPage(kBlue);
    draw(object);
    EXPECT_EQ(at(20, 50), row.left);
    EXPECT_EQ(at(80, 50), row.right);
  }
}

TEST_F(PictureStepTest, MissingLinkedFileIsReportedOncePerRun) {
  const std::vector<std::string>& shown = shown_;
  document::LabelObject first = pictureObject(PictureSourceKind::LinkedFile);
  first.picture().path = platform::gbk("/nowhere/标志.png");
  // Held bytes do not stand in for a missing file.
  first.picture().pictureData = pngOf(plainImage(4, 4, kBlack));
  document::LabelObject second = pictureObject(PictureSourceKind::LinkedFile);
  second.picture().path = "/nowhere/b.bmp";
  for (int label = 0; label < 10; ++label) {
    EXPECT_EQ(draw(first), PictureOutcome::MissingFile);
    EXPECT_EQ(draw(second), PictureOutcome::MissingFile);
  }
  EXPECT_EQ(shown, std::vector<std::string>{first.picture().path});
  EXPECT_TRUE(pictures_.shown());
  EXPECT_EQ(at(50, 50), kWhite);
  // The next run shows it again.
  pictures_.reset();
  draw(second);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.back(), second.picture().path);
}

TEST(PictureRun, MessageTextNamesThePathOnItsFirstLine) {
  const std::string path = platform::gbk("D:\\图片\\a.bmp");
  const std::string text = missingPictureText(path, [](std::string_view t) { return std::string(t); });
  EXPECT_EQ(text, platform::gbk("读取“") + path + platform::gbk("”图片失败！") + "\r\n" +
                      platform::gbk("请检查图片连接文件是否存在！"));
  // The fixed pieces are translated, the path is not.
  const std::string marked =
      missingPictureText(path, [](std::string_view t) { return "<" + std::string(t) + ">"; });
  EXPECT_EQ(marked, platform::gbk("<读取>“") + path +
                        platform::gbk("”<图片失败！>\r\n<请检查图片连接文件是否存在！>"));
}

TEST_F(PictureStepTest, DataSourcePathsAndClipArtFiles) {
  const std::vector<std::string>& shown = shown_;
  ASSERT_TRUE(QDir(dir_.path()).mkpath("pic"));
  writeFile("pic/a.png", pngOf(plainImage(4, 4, kBlue)));
  const std::string labelFile = platform::fromNativePath(dir_.filePath("x.qbx").toStdString());
  document::LabelObject object = pictureObject(PictureSourceKind::SourceField);
  // A relative path is read from the label file's folder, either separator.
  for (const char* text : {"pic/a.png", "pic\\a.png"}) {
    SCOPED_TRACE(text);
    clearPage(kWhite);
    EXPECT_EQ(draw(object, text, labelFile), PictureOutcome::Drawn);
    EXPECT_EQ(at(50, 50), kBlue);
  }
  EXPECT_EQ(pictureSourcePath("pic\\a.png", labelFile), platform::folderOfPath(labelFile) + "pic\\a.png");
  EXPECT_EQ(pictureSourcePath("/abs/a.png", labelFile), "/abs/a.png");
  // A path that names no file draws nothing and says nothing.
  clearPage(kWhite);
  EXPECT_EQ(draw(object, "pic/none.png", labelFile), PictureOutcome::Nothing);
  EXPECT_EQ(draw(object, "", labelFile), PictureOutcome::Nothing);
  EXPECT_EQ(at(50, 50), kWhite);
  EXPECT_TRUE(shown.empty());

  // A linked clip-art file: its picture, read now, mirrored.
  auto le32 = [](std::uint32_t v) {
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
  };
  const std::string png = pngOf(markerImage());
  const std::string clipArt =
      le32(0) + le32(0) + le32(7) + le32(2) + le32(std::uint32_t(png.size())) + png + le32(0xFF000000u);
  document::LabelObject linked = pictureObject(PictureSourceKind::LinkedFile);
  linked.picture().path = writeFile("star.qbm", clipArt);
  linked.picture().mirrorHorizontal = 1;
  linked.picture().lockAspect = 1;
  clearPage(kWhite);
  EXPECT_EQ(draw(linked), PictureOutcome::Drawn);
  EXPECT_EQ(at(87, 37), kRed);
  EXPECT_EQ(at(12, 37), kGreen);
}

}  // namespace
}  // namespace qb::render
