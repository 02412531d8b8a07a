// 导出选中条码图片 and 批量导出条码图片 as the user reaches them: the designer
// started on a new label, a code drawn with the mouse, its symbology picked
// and its data typed in the panel, the command run from the program and the
// chosen file read back: the BMP header byte for byte, the JPEG and TIFF
// with their form and resolution, every picture decoded with zxing-cpp,
// the metafiles converted or walked.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <memory>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/print_windows/images_window_names.h"
#include "app/print_windows/print_settings_window_names.h"
#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/panel_names.h"
#include "export/batch_export_window_names.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"
#include "support/barcode_window_program.h"
#include "support/decode.h"
#include "support/metafile_reader.h"
#include "support/svg_raster.h"

namespace qb::exporttest {
namespace {

namespace fs = std::filesystem;
using platform::MessageIcon;

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kLinearTool = render::drawTool(document::ObjectType::Barcode);
constexpr auto kEan13 = barcode::Symbology::Ean13, kCode128Auto = barcode::Symbology::Code128Auto;
constexpr auto kPdf417 = barcode::Symbology::Pdf417, kDataMatrix = barcode::Symbology::DataMatrix;

std::vector<uint8_t> bytesOf(const fs::path& path) {
  const std::string bytes = platform::readWholeFile(path).value_or("");
  return {bytes.begin(), bytes.end()};
}

void putLe(std::vector<uint8_t>& b, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The 54 header bytes of an uncompressed bottom-up 24-bit BMP of w x h at
// `pixelsPerMetre` on both axes.
std::vector<uint8_t> bmpHeader(int w, int h, uint32_t pixelsPerMetre) {
  const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) / 4 * 4;
  const uint32_t pixels = rowBytes * static_cast<uint32_t>(h);
  std::vector<uint8_t> b = {'B', 'M'};
  putLe(b, 54 + pixels, 4);
  putLe(b, 0, 4);
  putLe(b, 54, 4);
  putLe(b, 40, 4);
  putLe(b, static_cast<uint32_t>(w), 4);
  putLe(b, static_cast<uint32_t>(h), 4);
  putLe(b, 1, 2);
  putLe(b, 24, 2);
  putLe(b, 0, 4);
  putLe(b, pixels, 4);
  putLe(b, pixelsPerMetre, 4);
  putLe(b, pixelsPerMetre, 4);
  for (int i = 0; i < 2; ++i) putLe(b, 0, 4);
  return b;
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

int dpiOf(const QImage& image) { return qRound(image.dotsPerMeterX() * 0.0254); }

// Characters beyond ASCII typed as an input method gives them, as key
// events that carry the text.
void sendText(QWidget* box, const QString& text) {
  for (const QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &press);
  }
}

// Replaces a line edit's text from the keyboard.
void typeLine(QLineEdit* box, const QString& text) {
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  sendText(box, text);
}

struct TiffFacts {
  uint16_t samples = 0, bits = 0, photometric = 0, compression = 0;
  float dpiX = 0;
  bool palette = false;
  QImage image;
};

TiffFacts readTiff(const fs::path& path) {
  TiffFacts f;
  std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(path.string().c_str(), "r"), &TIFFClose);
  if (!tiff) return f;
  TIFF* t = tiff.get();
  uint32_t w = 0, h = 0;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(t, TIFFTAG_IMAGELENGTH, &h);
  TIFFGetField(t, TIFFTAG_SAMPLESPERPIXEL, &f.samples);
  TIFFGetField(t, TIFFTAG_BITSPERSAMPLE, &f.bits);
  TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &f.photometric);
  TIFFGetField(t, TIFFTAG_COMPRESSION, &f.compression);
  TIFFGetField(t, TIFFTAG_XRESOLUTION, &f.dpiX);
  uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
  f.palette = TIFFGetField(t, TIFFTAG_COLORMAP, &r, &g, &b) == 1 && r && r[255] == 255 * 256;
  QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
  if (TIFFReadRGBAImageOriented(t, w, h, reinterpret_cast<uint32_t*>(image.bits()), ORIENTATION_TOPLEFT, 0)) {
    // libtiff gives ABGR words; Qt's ARGB32 holds them with red and blue swapped.
    f.image = image.rgbSwapped();
  }
  return f;
}

// The picture with a white quiet zone, enlarged without smoothing, as a
// scanner sees a printed copy.
QImage scannable(const QImage& picture) {
  const int quiet = 20;
  QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  QImage out(grey.width() + 2 * quiet, grey.height() + 2 * quiet, QImage::Format_Grayscale8);
  out.fill(255);
  for (int y = 0; y < grey.height(); ++y)
    std::copy_n(grey.constScanLine(y), grey.width(), out.scanLine(y + quiet) + quiet);
  return out.scaled(out.width() * 3, out.height() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

struct Code {
  const char* name;
  bool linear;
  barcode::Symbology symbology;
  const char* data;
};

constexpr Code kCodes[] = {{"EAN-13", true, kEan13, "6901234567892"},
                           {"Code 128", true, kCode128Auto, "QB-2026"},
                           {"QR Code", false, barcode::Symbology::QrCode, "QB 2026"},
                           {"PDF417", false, kPdf417, "PDF 417"},
                           {"Data Matrix", false, kDataMatrix, "DM 26"}};

class BarcodeExportTest : public barcodeuitest::BarcodeWindowProgramTest {
 protected:
  fs::path folder() {
    const fs::path f = program->home() / "exports";
    fs::create_directories(f);
    return f;
  }
  // The code drawn with its tool, picked and its data typed in the panel;
  // its object index.
  int drawCode(const Code& c) {
    if (c.linear) {
      chooseTool(kLinearTool);
      drag(at(1000, 1000), at(9000, 3500));
      pick(qb::editor::panel::条码类型组合框, c.symbology);
      const int index = objects();
      typeInto(qb::editor::panel::条码数字编辑框, u(c.data));
      EXPECT_EQ(object(index).barcode().data, c.data);
      // The panel's own module width: the picture keeps it whole pixels.
      return index;
    }
    const int index = drawCode2D();
    pick(qb::editor::panel::二维_条码类型组合框, c.symbology);
    if (c.symbology == barcode::Symbology::QrCode) {
      // A code drawn at start-up has no version and mask yet (a known fault
      // of the panel's start items, mended with the QR page): both "Auto".
      pickItem(control<QComboBox>(qb::editor::panel::QR_型号组合框), 0);
      pickItem(control<QComboBox>(qb::editor::panel::QR_掩码组合框), 0);
    }
    // The code's data box takes several lines; Enter keeps what it holds.
    auto* box = control<QTextEdit>(qb::editor::panel::二维_条码数字编辑框);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, u(c.data));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(object(index).code2d().data, c.data);
    return index;
  }
  void run(app::Command command) { EXPECT_TRUE(app::commands().run(command)); }
  void exportSelected(const fs::path& path) {
    dialogs().answerFile(QString::fromStdString(path.string()));
    run(app::Command::exportSelectedBarcodeImage);
  }
  QString lastMessage() {
    const auto texts = dialogs().messageTexts();
    return texts.empty() ? QString() : texts.back();
  }
  MessageIcon lastIcon() {
    return dialogs().messages().empty() ? MessageIcon::None : dialogs().messages().back().icon;
  }
  // The picture size of object i's box at `dpi`.
  QSize boxPixels(int index, int dpi) {
    const document::LabelObject& o = object(index);
    const auto pixels = [dpi](float units) { return qRound(std::trunc(units) / 2540.0 * dpi); };
    return {pixels(o.points[1].x - o.points[0].x), pixels(o.points[1].y - o.points[0].y)};
  }
  // The module of object i in mils, as its page holds it.
  double moduleMils(int index) {
    const document::LabelObject& o = object(index);
    return o.objectType() == document::ObjectType::Barcode ? o.barcode().options.moduleWidth
                                                           : o.code2d().moduleSize;
  }
  int dumped_ = 0;
  void expectDecodes(const QImage& picture, const char* data) {
    ASSERT_FALSE(picture.isNull());
    const test::Decoded d = test::decodeImage(scannable(picture));
    if (!d.ok && getenv("QB_DUMP")) {
      scannable(picture).save(QString("/tmp/export_fail_%1.png").arg(++dumped_));
      picture.convertToFormat(QImage::Format_RGB888).save(QString("/tmp/export_fail_%1.bmp").arg(dumped_));
    }
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.text, data);
  }
};

TEST_F(BarcodeExportTest, RasterFilesHoldTheCodeAtItsBoxAndDecode) {
  // The pictures have the codes' true size whatever the canvas's zoom.
  run(app::Command::zoomIn);
  const float zoom = doc().zoomFactor;
  ASSERT_GT(zoom, 1.0f);
  for (const Code& c : kCodes) {
    SCOPED_TRACE(c.name);
    const int index = drawCode(c);
    const fs::path stem = folder() / c.name;

    exportSelected(fs::path(stem).replace_extension(".bmp"));
    EXPECT_EQ(lastMessage(), u("条码图片导出成功！")) << lastMessage().toStdString();
    EXPECT_EQ(lastIcon(), MessageIcon::Information);
    const std::vector<uint8_t> bmp = bytesOf(fs::path(stem).replace_extension(".bmp"));
    ASSERT_GE(bmp.size(), 54u);
    // The picture records its resolution: the one where the module is a
    // whole number of pixels, and the box is its true size there.
    const uint32_t pixelsPerMetre = le32(bmp, 38);
    const int dpi = qRound(pixelsPerMetre * 0.0254);
    const double modulePixels = moduleMils(index) * dpi / 1000.0;
    EXPECT_GE(modulePixels, 1.99);
    EXPECT_NEAR(modulePixels, std::round(modulePixels), 0.02) << dpi << " dpi";
    const QSize size = boxPixels(index, dpi);
    const int w = static_cast<int>(le32(bmp, 18)), h = static_cast<int>(le32(bmp, 22));
    EXPECT_NEAR(w, size.width(), 1);
    EXPECT_NEAR(h, size.height(), 1);
    EXPECT_EQ(std::vector<uint8_t>(bmp.begin(), bmp.begin() + 54), bmpHeader(w, h, pixelsPerMetre));
    EXPECT_EQ(bmp.size(), le32(bmp, 2));
    expectDecodes(QImage(QString::fromStdString(fs::path(stem).replace_extension(".bmp").string())), c.data);

    // An upper-case extension is the same type.
    exportSelected(fs::path(stem).replace_extension(".JPG"));
    const QImage jpeg(QString::fromStdString(fs::path(stem).replace_extension(".JPG").string()));
    EXPECT_EQ(jpeg.format(), QImage::Format_Grayscale8) << "one grey component";
    EXPECT_EQ(dpiOf(jpeg), dpi);
    EXPECT_EQ(jpeg.size(), QSize(w, h));
    expectDecodes(jpeg, c.data);

    exportSelected(fs::path(stem).replace_extension(".tif"));
    const TiffFacts tiff = readTiff(fs::path(stem).replace_extension(".tif"));
    EXPECT_EQ(tiff.samples, 3);
    EXPECT_EQ(tiff.bits, 8);
    EXPECT_EQ(tiff.photometric, PHOTOMETRIC_RGB);
    EXPECT_EQ(tiff.compression, COMPRESSION_NONE);
    EXPECT_EQ(std::lround(tiff.dpiX), dpi);
    EXPECT_EQ(tiff.image.size(), QSize(w, h));
    expectDecodes(tiff.image, c.data);
  }
  EXPECT_EQ(doc().zoomFactor, zoom);
  // Nothing is left beside the pictures (the conversions work in memory).
  for (const fs::directory_entry& e : fs::directory_iterator(folder()))
    EXPECT_TRUE(e.path().extension() != ".tmp") << e.path();
}

TEST_F(BarcodeExportTest, MetafilesReadBack) {
  for (const Code& c : {kCodes[0], kCodes[2]}) {
    SCOPED_TRACE(c.name);
    drawCode(c);
    const fs::path emf = folder() / (std::string(c.name) + ".emf");
    exportSelected(emf);
    EXPECT_EQ(lastMessage(), u("条码图片导出成功！"));
    const fs::path wmf = folder() / (std::string(c.name) + ".wmf");
    exportSelected(wmf);
    const platform::gdi::test::WmfFile read = platform::gdi::test::readWmf(bytesOf(wmf));
    EXPECT_EQ(read.error, "");
    EXPECT_GT(read.records.size(), 10u);
    EXPECT_EQ(platform::gdi::test::readEmf(bytesOf(emf)).error, "");
    const QString svg = test::convertEmfToSvg(QString::fromStdString(emf.string()),
                                              QString::fromStdString((folder() / "code.svg").string()));
    if (svg.isEmpty()) GTEST_SKIP() << "emf2svg-conv is not installed";
    const QImage image = test::rasteriseSvgShapes(svg, 4.0);
    const test::Decoded d = test::decodeImage(image);
    ASSERT_TRUE(d.ok) << d.error;
    EXPECT_EQ(d.text, c.data);
  }
}

// A metafile's reader sets each run of text it holds by itself: a
// caption's runs stand in the order the line reads, a right-to-left word
// whole, in its own order and marked as read from the right, whichever way
// the code is turned.
TEST_F(BarcodeExportTest, AMetafileCaptionRunsAsTheLineReads) {
  const QString data = u("ئۇيغۇرچە 新疆");
  const struct {
    platform::ControlName rotation;
    bool down;  // the line runs down the picture
  } rows[] = {{qb::editor::panel::二维_条码0单选框, false}, {qb::editor::panel::二维_条码90单选框, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.down ? "turned" : "upright");
    drawCode2D();
    pick(qb::editor::panel::二维_条码类型组合框, barcode::Symbology::QrCode);
    pickItem(control<QComboBox>(qb::editor::panel::QR_型号组合框), 0);
    pickItem(control<QComboBox>(qb::editor::panel::QR_掩码组合框), 0);
    auto* box = control<QTextEdit>(qb::editor::panel::二维_条码数字编辑框);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    sendText(box, data);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(platform::toQString(object(objects()).code2d().data), data);
    tick(qb::editor::panel::二维条码_显示字符选择框);
    click(r.rotation);
    const fs::path emf = folder() / (r.down ? "turned.emf" : "upright.emf");
    exportSelected(emf);
    ASSERT_EQ(lastMessage(), u("条码图片导出成功！"));
    const std::vector<platform::gdi::test::EmfTextRecord> texts =
        platform::gdi::test::readEmfTexts(bytesOf(emf));
    const auto holding = [&](const QString& piece) {
      const auto t = std::find_if(texts.begin(), texts.end(), [&](const auto& e) {
        return QString::fromStdU16String(e.units).contains(piece);
      });
      EXPECT_NE(t, texts.end()) << piece.toStdString() << " is not in the metafile";
      return t;
    };
    QString recorded;
    for (const auto& t : texts) recorded += QString::fromStdU16String(t.units);
    EXPECT_EQ(recorded.size(), data.size()) << "every character once";
    const auto uyghur = holding(u("ئۇيغۇرچە")), hanzi = holding(u("新疆"));
    if (uyghur == texts.end() || hanzi == texts.end()) continue;
    EXPECT_TRUE(uyghur->rightToLeft());
    EXPECT_FALSE(hanzi->rightToLeft());
    // The line reads from the right: the hanzi, written after the Uyghur
    // word, stand before it along the line.
    const auto along = [&](const auto& t) { return r.down ? t->y : t->x; };
    EXPECT_LT(along(hanzi), along(uyghur));
  }
}

// The picture as its file holds it, on a white quiet zone of `quiet`
// pixels, nothing enlarged: what a scanner sees of a copy printed at the
// picture's resolution.
QImage onQuietZone(const QImage& picture, int quiet) {
  QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  QImage out(grey.width() + 2 * quiet, grey.height() + 2 * quiet, QImage::Format_Grayscale8);
  out.fill(255);
  for (int y = 0; y < grey.height(); ++y)
    std::copy_n(grey.constScanLine(y), grey.width(), out.scanLine(y + quiet) + quiet);
  return out;
}

// The widths of the dark and light runs across row y, from the first dark
// pixel to the last.
std::vector<int> runsAcross(const QImage& picture, int y) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  const uchar* line = grey.constScanLine(y);
  std::vector<int> runs;
  int first = 0, last = grey.width() - 1;
  while (first <= last && line[first] >= 128) ++first;
  while (last >= first && line[last] >= 128) --last;
  for (int x = first; x <= last; ++x) {
    const bool dark = line[x] < 128;
    if (x == first || dark != (line[x - 1] < 128)) runs.push_back(0);
    ++runs.back();
  }
  return runs;
}

TEST_F(BarcodeExportTest, PicturesKeepWholeModulesAndDecodeAtEveryModuleWidth) {
  // Bars of 1, 2, 3 and 4 modules: each run across the bars is a whole
  // number of module pixels. The 2D codes decode at every size.
  const Code gs1{"GS1-128", true, barcode::Symbology::Gs1128Auto, "01095011015300031726123110ABC123"};
  struct Case {
    Code code;
    bool wholeRuns;
    const char* decoded;
  } const cases[] = {
      {kCodes[0], true, kCodes[0].data},
      {kCodes[1], true, kCodes[1].data},
      {gs1, true, "01095011015300031726123110ABC123"},
      {kCodes[2], false, kCodes[2].data},
      {kCodes[3], false, kCodes[3].data},
      {kCodes[4], false, kCodes[4].data},
  };
  const char* const mils[] = {"7.5", "10", "13", "19.821"};
  int file = 0;
  for (const Case& c : cases) {
    const int index = drawCode(c.code);
    for (const char* m : mils) {
      SCOPED_TRACE(std::string(c.code.name) + " at " + m + " mil");
      typeInto(c.code.linear ? qb::editor::panel::条码窄单元值 : qb::editor::panel::二维条码窄单元值, u(m));
      ASSERT_NEAR(moduleMils(index), std::stod(m), 1e-3);
      const fs::path path = folder() / ("m" + std::to_string(++file) + ".bmp");
      exportSelected(path);
      ASSERT_EQ(lastMessage(), u("条码图片导出成功！"));
      const QImage picture(QString::fromStdString(path.string()));
      ASSERT_FALSE(picture.isNull());
      const double modulePixels = std::stod(m) * dpiOf(picture) / 1000.0;
      const int module = qRound(modulePixels);
      EXPECT_GE(module, 2);
      EXPECT_NEAR(modulePixels, module, 0.02);
      if (c.wholeRuns) {
        const std::vector<int> runs = runsAcross(picture, picture.height() / 3);
        ASSERT_FALSE(runs.empty());
        for (size_t i = 0; i < runs.size(); ++i)
          EXPECT_EQ(runs[i] % module, 0) << "run " << i << ": " << runs[i];
      }
      const test::Decoded d = test::decodeImage(onQuietZone(picture, 10 * module));
      ASSERT_TRUE(d.ok) << d.error;
      EXPECT_EQ(d.text, c.decoded);
    }
  }
}

TEST_F(BarcodeExportTest, RefusalsCancelAndFailedWrites) {
  // Nothing selected on the new label: the warning, no dialog.
  run(app::Command::exportSelectedBarcodeImage);
  run(app::Command::openBatchBarcodeExportWindow);
  EXPECT_EQ(dialogs().messageTexts(),
            (std::vector<QString>{u("请选择要导出的条码！"), u("请选择要导出的条码！")}));
  EXPECT_TRUE(dialogs().files().empty());

  const int index = drawCode(kCodes[1]);
  const float zoom = doc().zoomFactor;
  dialogs().cancelFile();
  run(app::Command::exportSelectedBarcodeImage);
  EXPECT_EQ(dialogs().messages().size(), 2u) << "a cancelled dialog says nothing";
  EXPECT_EQ(doc().zoomFactor, zoom);

  // A folder that does not exist: the failure names the file, no success.
  const fs::path missing = folder() / "missing" / "code.bmp";
  exportSelected(missing);
  EXPECT_TRUE(lastMessage().startsWith(u("条码图片导出失败！"))) << lastMessage().toStdString();
  EXPECT_TRUE(lastMessage().contains(QString::fromStdString(missing.string())));
  EXPECT_EQ(lastIcon(), MessageIcon::Stop);
  EXPECT_FALSE(fs::exists(missing));

  // A failed write leaves the file that was there whole.
  const fs::path kept = folder() / "kept.bmp";
  exportSelected(kept);
  const std::vector<uint8_t> before = bytesOf(kept);
  fs::permissions(folder(), fs::perms::owner_read | fs::perms::owner_exec);
  exportSelected(kept);
  fs::permissions(folder(), fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_EQ(lastIcon(), MessageIcon::Stop);
    EXPECT_EQ(bytesOf(kept), before);
  }
  EXPECT_EQ(object(index).barcode().data, kCodes[1].data) << "the document is untouched";
}

// The batch window over a serial code: the label count from 打印设置, the
// folder and start name typed, the type picked, 确认 clicked.
class BatchExportTest : public BarcodeExportTest {
 protected:
  void setLabelCount(int count) {
    const bool seen = answerWindow(
        "打印设置", [this] { run(app::Command::onPrintSettingsMenu); },
        [count](QDialog& w) {
          // The count box never stands empty: the typed count replaces it.
          auto* box = in<QLineEdit>(w, qb::app::print_settings_window::标签数量编辑框);
          box->setFocus();
          box->selectAll();
          QTest::keyClicks(box, QString::number(count));
          clickIn(w, qb::app::images_window::确认);
        });
    ASSERT_TRUE(seen);
    ASSERT_EQ(doc().labelSettings.labelQuantity, count);
  }
  struct Batch {
    QString folder;
    QString startName;
    bool nameByData = false;
    int type = 0;
    std::function<void(QDialog&)> whileOpen;  // after the fields are filled
  };
  void runBatch(const Batch& b) {
    const bool seen = answerWindow(
        "批量导出条码图片", [this] { run(app::Command::openBatchBarcodeExportWindow); },
        [&b](QDialog& w) {
          EXPECT_EQ(in<QLabel>(w, qb::app::images_window::标签9)->text(), u(".emf"));
          typeLine(in<QLineEdit>(w, qb::app::images_window::目录编辑框), b.folder);
          typeLine(in<QLineEdit>(w, qb::app::images_window::名称编辑框), b.startName);
          pickItem(in<QComboBox>(w, qb::exporting::batch_export_window::图片类型组合框), b.type);
          if (b.nameByData) clickIn(w, qb::exporting::batch_export_window::以条码文件名选择框);
          if (b.whileOpen) b.whileOpen(w);
          clickIn(w, qb::app::images_window::确认);
          clickIn(w, qb::app::images_window::取消);
        });
    ASSERT_TRUE(seen);
  }
  std::vector<std::string> filesIn(const fs::path& f) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(f))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(BatchExportTest, SerialBatchWritesEveryPictureThatDecodes) {
  const int index = drawCode(kCodes[1]);
  typeInto(qb::editor::panel::条码数字编辑框, u("1001"));
  click(qb::editor::panel::条码_流水号单选框);
  ASSERT_EQ(object(index).barcode().contentMode, 2);
  setLabelCount(100);
  runBatch({QString::fromStdString(folder().string()), u("p"), false, 0, {}});
  EXPECT_EQ(lastMessage(), u("图片保存完成！"));
  EXPECT_EQ(lastIcon(), MessageIcon::Information);
  EXPECT_EQ(filesIn(folder()).size(), 100u);
  for (int i = 1; i <= 100; ++i) {
    SCOPED_TRACE(i);
    const QImage picture(QString::fromStdString((folder() / ("p" + std::to_string(i) + ".bmp")).string()));
    expectDecodes(picture, std::to_string(1000 + i).c_str());
  }
  EXPECT_EQ(object(index).barcode().data, "1001") << "the object is as before the run";
}

TEST_F(BatchExportTest, CountingDownPastZeroSkipsAndNamesByData) {
  const int index = drawCode(kCodes[1]);
  typeInto(qb::editor::panel::条码数字编辑框, u("3"));
  click(qb::editor::panel::条码_流水号单选框);
  click(qb::editor::panel::条码_递减单选框);
  ASSERT_EQ(object(index).barcode().serial.decrement, 1);
  setLabelCount(6);
  runBatch({QString::fromStdString(folder().string()), u("n"), true, 1, {}});
  EXPECT_EQ(lastMessage(), u("图片保存完成！"));
  // 3, 2, 1, 0; the steps past the counter's range are left out.
  EXPECT_EQ(filesIn(folder()), (std::vector<std::string>{"0.jpg", "1.jpg", "2.jpg", "3.jpg"}));
  expectDecodes(QImage(QString::fromStdString((folder() / "2.jpg").string())), "2");
}

TEST_F(BatchExportTest, SerialStepsAndRestartsGiveTheSequenceOfTheLabels) {
  struct Case {
    const char* step;
    const char* restart;  // 阈值: the count restarts after this many steps; "" none
    std::vector<int> values;
  } const cases[] = {
      {"1", "5", {10, 11, 12, 13, 14, 10, 11}},
      // The restart base only moves at multiples of the restart count.
      {"2", "5", {10, 12, 14, 16, 18, 10, 12}},
      // A restart count of 2 or less is no restart.
      {"1", "2", {10, 11, 12, 13, 14, 15, 16}},
      {"3", "", {10, 13, 16, 19, 22, 25, 28}},
  };
  setLabelCount(7);
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " / " + c.restart);
    const int index = drawCode(kCodes[1]);
    typeInto(qb::editor::panel::条码数字编辑框, u("10"));
    click(qb::editor::panel::条码_流水号单选框);
    typeInto(qb::editor::panel::条码_增减量框, u(c.step));
    if (*c.restart) {
      tick(qb::editor::panel::条码_阈值选择框);
      typeInto(qb::editor::panel::条码阈值框, u(c.restart));
      ASSERT_EQ(object(index).barcode().serial.thresholdOn, 1);
    }
    const fs::path out = folder() / std::to_string(++run);
    fs::create_directories(out);
    runBatch({QString::fromStdString(out.string()), u("v"), false, 0, {}});
    EXPECT_EQ(lastMessage(), u("图片保存完成！"));
    if (*c.restart) {
      EXPECT_EQ(object(index).barcode().serial.thresholdOn, 1) << "the object is as before the run";
    }
    for (size_t i = 0; i < c.values.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const fs::path file = out / ("v" + std::to_string(i + 1) + ".bmp");
      expectDecodes(QImage(QString::fromStdString(file.string())), std::to_string(c.values[i]).c_str());
    }
  }
}

// Names from the data that repeat (a serial that restarts gives its values
// again): every record keeps its picture, a name written already in the
// run taking the next free number, and the report counts the files there are.
TEST_F(BatchExportTest, NamesByDataThatRepeatEachKeepTheirPicture) {
  struct Case {
    const char* restart;
    std::vector<std::pair<std::string, int>> files;  // name, the value it decodes to
  } const cases[] = {
      {"3", {{"10", 10}, {"10-2", 10}, {"10-3", 10}, {"11", 11}, {"11-2", 11}, {"12", 12}, {"12-2", 12}}},
      {"", {{"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16}}},
  };
  setLabelCount(7);
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("restart ") + c.restart);
    const int index = drawCode(kCodes[1]);
    typeInto(qb::editor::panel::条码数字编辑框, u("10"));
    click(qb::editor::panel::条码_流水号单选框);
    if (*c.restart) {
      tick(qb::editor::panel::条码_阈值选择框);
      typeInto(qb::editor::panel::条码阈值框, u(c.restart));
      ASSERT_EQ(object(index).barcode().serial.thresholdOn, 1);
    }
    const fs::path out = folder() / ("names-" + std::to_string(++run));
    fs::create_directories(out);
    runBatch({QString::fromStdString(out.string()), u("n"), true, 0, {}});
    EXPECT_EQ(lastMessage(), u("图片保存完成！"));
    std::vector<std::string> expected;
    for (const auto& [name, value] : c.files) expected.push_back(name + ".bmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(out), expected);
    for (const auto& [name, value] : c.files) {
      SCOPED_TRACE(name);
      expectDecodes(QImage(QString::fromStdString((out / (name + ".bmp")).string())),
                    std::to_string(value).c_str());
    }
  }
}

TEST_F(BatchExportTest, StopEndsTheRunKeepingWhatWasWritten) {
  drawCode(kCodes[1]);
  typeInto(qb::editor::panel::条码数字编辑框, u("1"));
  click(qb::editor::panel::条码_流水号单选框);
  setLabelCount(5000);
  Batch b{QString::fromStdString(folder().string()), u("s"), false, 0, {}};
  QTimer stopper;
  b.whileOpen = [&stopper](QDialog& w) {
    // 取消 pressed as soon as the run shows its progress.
    QObject::connect(&stopper, &QTimer::timeout, [&w, &stopper] {
      auto* progress = platform::findControl<QLabel>(w, exporting::batch_export_window::进度标签);
      if (!progress || progress->text().isEmpty()) return;
      stopper.stop();
      clickIn(w, qb::editor::combined_data_window::取消);
    });
    stopper.start(1);
  };
  runBatch(b);
  EXPECT_TRUE(lastMessage().startsWith(u("图片保存已停止！"))) << lastMessage().toStdString();
  const std::vector<std::string> files = filesIn(folder());
  ASSERT_FALSE(files.empty());
  ASSERT_LT(files.size(), 5000u);
  for (size_t i = 1; i <= files.size(); ++i)
    EXPECT_TRUE(fs::exists(folder() / ("s" + std::to_string(i) + ".bmp"))) << i;
}

TEST_F(BatchExportTest, EmptyFolderAndMissingNameAreRefused) {
  drawCode(kCodes[1]);
  struct Case {
    const char* folder;
    const char* name;
    const char* message;
  } const cases[] = {{"", "p", "请选择要保存的目录！"},
                     {"\xE3\x80\x80 ", "p", "请选择要保存的目录！"},
                     {"/tmp", " ", "请输入要保存的起始文件名！"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    runBatch({u(c.folder), u(c.name), false, 0, {}});
    EXPECT_EQ(lastMessage(), u(c.message));
    EXPECT_EQ(lastIcon(), MessageIcon::Exclamation);
  }
}

}  // namespace
}  // namespace qb::exporttest
