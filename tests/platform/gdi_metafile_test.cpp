// Metafile recording: the EMF and WMF files the layer writes are read back
// record by record, and the EMF is converted by an independent program.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>

#include "platform/gdi/metafile/metafile_dc.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/text.h"
#include "support/metafile_reader.h"

namespace qb::platform::gdi {
namespace {

using namespace std::string_literals;
using test::readEmf;
using test::readWmf;

void drawSample(MetafileDc& dc) {
  dc.setMapMode(MapMode::Anisotropic);
  dc.setWindowExt({2540, 2540});
  dc.setViewportExt({96, 96});
  dc.selectPen(Pen{PenStyle::Solid, 20, 0x0000FF});
  dc.selectBrush(Brush::hatched(kHatchCross, 0xFF0000));
  dc.rectangle({100, 100, 1500, 900});
  dc.selectBrush(Brush::hatched(35, 0x008000));
  dc.ellipse({1600, 100, 2400, 900});
  dc.selectPen(Pen{PenStyle::Dash, 0, 0});
  dc.moveTo({100, 1000});
  dc.lineTo({2400, 1000});
  FontRequest song;
  song.height = -353;
  song.charSet = 134;
  song.faceName = gbk("宋体");
  dc.selectFont(song);
  dc.setBkMode(BkMode::Transparent);
  dc.textOut({100, 1100}, gbk("条码 ABC"));
  const GradientVertex v[] = {gradientVertex({100, 1600}, 0x0000FF), gradientVertex({2400, 2000}, 0xFF0000)};
  const GradientMesh rect[] = {{0, 1, 0}};
  dc.gradientFill(v, rect, GradientMode::RectH);
  auto dib = Dib::create(4, 4);
  dc.stretchDib({100, 2100, 400, 400}, *dib, {0, 0, 4, 4}, rop3::kSrcCopy);
}

bool hasType(const std::vector<test::MetaRecord>& records, uint32_t type) {
  return std::any_of(records.begin(), records.end(), [type](const auto& r) { return r.type == type; });
}

TEST(Metafile, EmfRecordsParseBackWithHeaderFrameAndEnd) {
  MetafileOptions options;
  options.frame = Rect{0, 0, 2540, 2540};
  options.application = "Quilbar";
  options.title = "矢量条码";
  MetafileDc dc(options);
  drawSample(dc);
  const std::vector<uint8_t>& bytes = dc.finish();
  auto emf = readEmf(bytes);
  ASSERT_EQ(emf.error, "");
  EXPECT_EQ(emf.frame[2], 2540);
  EXPECT_EQ(emf.description, u"Quilbar\0矢量条码\0\0"s);
  EXPECT_GE(emf.handles, 3);
  // Bounds in reference pixels: the drawing spans about 96 × 96.
  EXPECT_LE(emf.bounds[0], 4);
  EXPECT_GE(emf.bounds[2], 88);
  for (uint32_t type : {17u, 9u, 11u, 38u, 39u, 94u, 37u, 40u, 43u, 42u, 27u, 54u, 82u, 84u, 118u, 81u})
    EXPECT_TRUE(hasType(emf.records, type)) << type;
  // Finishing twice gives the same file; nothing records afterwards.
  EXPECT_EQ(dc.finish(), bytes);
  EXPECT_FALSE(dc.rectangle({0, 0, 10, 10}));
}

TEST(Metafile, EmfConvertsWithAnIndependentConverter) {
  MetafileDc dc(MetafileOptions{});
  drawSample(dc);
  QTemporaryDir dir;
  const std::string emfPath = dir.filePath("sample.emf").toStdString();
  {
    std::ofstream out(emfPath, std::ios::binary);
    const auto& bytes = dc.finish();
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  QProcess convert;
  convert.start("emf2svg-conv", {"-i", QString::fromStdString(emfPath), "-o", dir.filePath("sample.svg")});
  if (!convert.waitForStarted()) GTEST_SKIP() << "emf2svg-conv is not installed";
  ASSERT_TRUE(convert.waitForFinished());
  EXPECT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
  QFile svg(dir.filePath("sample.svg"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(svg.readAll());
  EXPECT_TRUE(text.contains("<svg"));
  EXPECT_TRUE(text.contains("<rect") || text.contains("<path") || text.contains("<polygon"));
  EXPECT_TRUE(text.contains(QString::fromUtf8("条码"))) << text.left(400).toStdString();
}

TEST(Metafile, WmfWithPlaceableHeaderParsesBack) {
  MetafileOptions options;
  options.kind = MetafileKind::Wmf;
  options.frame = Rect{0, 0, 2540, 2540};
  MetafileDc dc(options);
  drawSample(dc);
  auto wmf = readWmf(dc.finish());
  ASSERT_EQ(wmf.error, "");
  EXPECT_EQ(wmf.unitsPerInch, 2540);
  EXPECT_EQ(wmf.bbox[2], 2540);
  EXPECT_GE(wmf.objects, 2);
  for (uint32_t type :
       {0x0103u, 0x02FAu, 0x02FCu, 0x0142u, 0x012Du, 0x041Bu, 0x0418u, 0x02FBu, 0x0A32u, 0x0F43u})
    EXPECT_TRUE(hasType(wmf.records, type)) << std::hex << type;
}

TEST(Metafile, WmfRefusesCoordinatesBeyondSixteenBits) {
  MetafileOptions options;
  options.kind = MetafileKind::Wmf;
  MetafileDc dc(options);
  EXPECT_FALSE(dc.rectangle({0, 0, 40000, 10}));
  EXPECT_TRUE(dc.rectangle({0, 0, 30000, 10}));
  EXPECT_EQ(readWmf(dc.finish()).error, "");
}

TEST(Metafile, MeasuresTextLikeTheScreen) {
  MetafileDc dc(MetafileOptions{});
  dc.setMapMode(MapMode::HiMetric);
  FontRequest arial;
  arial.height = -353;
  arial.faceName = "Arial";
  dc.selectFont(arial);
  Size extent = dc.textExtent("ABC");
  EXPECT_GT(extent.cx, 500);
  EXPECT_GT(extent.cy, 353);
  EXPECT_EQ(dc.getPixel({0, 0}), kInvalidColor);
}

}  // namespace
}  // namespace qb::platform::gdi
