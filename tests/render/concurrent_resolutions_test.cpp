// The shipped sample label drawn at several resolutions at the same time —
// page images at 150 and 300 dpi, printer pages with the pixel driver and in
// 0.01 mm — comes out pixel for pixel as each drawing does alone: the
// resolution travels with the page being drawn, so that a drawing at one
// resolution cannot change the lengths of another. So does what a run keeps
// between its labels (text fits, missing pictures): it travels with the
// drawing, so that threads drawing at once neither share nor lose it.

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/label_content.h"
#include "file/label_file_reader.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/output_units.h"
#include "render/bitmap_label_renderer.h"
#include "render/label_renderer.h"
#include "render/picture_run.h"
#include "render/text_fit_cache.h"
#include "support/decode.h"
#include "support/source_tree.h"
#include "support/text_line_probe.h"

namespace qb::render {
namespace {

namespace gdi = platform::gdi;

enum class Output { PageImage, Printer };

struct Drawing {
  const char* name;
  Output output;
  OutputResolution resolution;
};

const Drawing kDrawings[] = {
    {"page image at 150 dpi", Output::PageImage, {.dpi = 150}},
    {"page image at 300 dpi", Output::PageImage, {.dpi = 300}},
    {"printer page in dots of 203 dpi", Output::Printer, {true, 203, 203}},
    {"printer page in 0.01 mm at 300 dpi", Output::Printer, {false, 0, 300}},
};

// The label's box with a margin of 5 mm, in pixels at `dpi`.
struct PageSize {
  int width = 0, height = 0;
};
PageSize pageSizeFor(const document::LabelDocument& label, int dpi) {
  return {toPixelsAtDpi(label.labelPage.width * 100.0 + 1000, dpi),
          toPixelsAtDpi(label.labelPage.height * 100.0 + 1000, dpi)};
}

data::LabelContext contextFor(data::OutputDevice device) {
  data::LabelContext context;
  context.device = device;
  context.now = [] { return text::Moment{}; };
  return context;
}

QImage asPageImage(const document::LabelDocument& label, const data::LabelTexts& texts, const Drawing& d,
                   const DrawingRun& run) {
  const int dpi = d.resolution.dpi;
  const PageSize size = pageSizeFor(label, dpi);
  RasterSurface page;
  if (!page.create(size.width, size.height, {.background = 0xFFFFFF, .depth = 24, .dpiX = dpi, .dpiY = dpi}))
    return {};
  page.setOutputResolution(d.resolution);
  BitmapLabelSlot slot;
  slot.labelX = slot.labelY = 500;
  slot.cutLineStyle = 2;
  slot.cutLineWidth = 0.2f;
  slot.pageWidth = static_cast<float>(label.labelPage.width * 10.0 + 100);
  slot.pageHeight = static_cast<float>(label.labelPage.height * 10.0 + 100);
  if (renderLabelToBitmap(page, label, texts, contextFor(data::OutputDevice::Bitmap), slot, {}, run) !=
      LabelOutcome::Drawn)
    return {};
  return page.bitmapHandle()->toImage();
}

QImage asPrinterPage(const document::LabelDocument& label, const data::LabelTexts& texts, const Drawing& d,
                     const DrawingRun& run) {
  const int dpi = d.resolution.dpi;
  const PageSize size = pageSizeFor(label, dpi);
  gdi::DeviceCaps caps;
  caps.horzRes = size.width;
  caps.vertRes = size.height;
  caps.logPixelsX = caps.logPixelsY = dpi;
  gdi::RasterDc page(*gdi::Dib::create(size.width, size.height, {24, dpi, dpi}), caps);
  page.fillRect({0, 0, size.width, size.height}, gdi::Brush::solid(0xFFFFFF));
  // Mapped as the print job maps its pages: a logical unit is a printer unit.
  const int units = d.resolution.pixelDriver ? d.resolution.pixelDriverDpi : 2540;
  page.setMapMode(gdi::MapMode::Anisotropic);
  page.setWindowExt({units, units});
  page.setViewportExt({dpi, dpi});
  page.setOutputResolution(d.resolution);
  LabelSlot slot;
  slot.labelX = slot.labelY = 500;
  slot.cutLineStyle = 1;
  slot.firstOnPage = true;
  if (renderLabelToPrinter(page, label, texts, contextFor(data::OutputDevice::Printer), slot, run) !=
      LabelOutcome::Drawn)
    return {};
  return page.dib().toImage();
}

QImage drawn(const document::LabelDocument& label, const data::LabelTexts& texts, const Drawing& d,
             const DrawingRun& run = {}) {
  return d.output == Output::PageImage ? asPageImage(label, texts, d, run)
                                       : asPrinterPage(label, texts, d, run);
}

class ConcurrentResolutions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { app_ = test::guiApplicationIfNone(); }
  static void TearDownTestSuite() { app_.reset(); }
  void SetUp() override {
    std::string path = (std::filesystem::path(QB_SOURCE_DIR) / "examples" / "sample-labels.qbx").string();
    ASSERT_TRUE(file::openLabelFile(path, label_, {}).opened);
    data::LabelRunState run;
    texts_ = data::computeObjectTexts(label_, run, contextFor(data::OutputDevice::Bitmap));
  }
  static inline std::unique_ptr<QGuiApplication> app_;
  document::LabelDocument label_;
  data::LabelTexts texts_;
};

TEST_F(ConcurrentResolutions, EachDrawingMatchesItsSingleThreadPixels) {
  std::vector<QImage> alone;
  for (const Drawing& d : kDrawings) {
    alone.push_back(drawn(label_, texts_, d));
    ASSERT_FALSE(alone.back().isNull()) << d.name;
  }
  // The sizes follow the resolution, and the symbols read at each.
  EXPECT_EQ(alone[1].width(), pageSizeFor(label_, 300).width);
  EXPECT_LT(alone[0].width(), alone[1].width());
  for (size_t i : {size_t{1}, size_t{2}}) {
    const qb::test::Decoded qr = qb::test::decodeImage(alone[i], {.format = "QRCode", .characterSet = {}});
    EXPECT_TRUE(qr.ok) << kDrawings[i].name << ": " << qr.error;
  }

  constexpr int kRounds = 6;
  constexpr size_t kCount = std::size(kDrawings);
  std::vector<std::vector<std::string>> mismatches(kCount);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < kCount; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round)
        if (drawn(label_, texts_, kDrawings[t]) != alone[t])
          mismatches[t].push_back("round " + std::to_string(round));
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t t = 0; t < kCount; ++t)
    EXPECT_TRUE(mismatches[t].empty()) << kDrawings[t].name << " first differs in " << mismatches[t].front();
}

// Texts that only fit their areas once fitted (a smaller size, narrowed
// characters) and a linked picture whose file is gone, on the sample label.
void addRunObjects(document::LabelDocument& label) {
  for (int mode : {1, 2}) {
    document::LayerEntry text;
    text.object = test::probeTextObject(0, 2000);
    text.object.points[0].y = mode == 1 ? 200 : 3400;
    text.object.points[1].y = text.object.points[0].y + 500;
    text.object.text().text = "QUILBAR FITTED LABEL TEXT " + std::to_string(mode);
    text.object.text().widthLock = mode;
    text.object.text().areaWidth = 2000;
    label.objectList.push_back(text);
  }
  document::LayerEntry picture;
  picture.object.setKind(document::ObjectType::Picture);
  picture.object.points[0] = {4000, 200};
  picture.object.points[1] = {5000, 700};
  picture.object.picture().sourceKind = static_cast<std::int32_t>(document::PictureSourceKind::LinkedFile);
  picture.object.picture().path = "/nowhere/quilbar-gone.png";
  label.objectList.push_back(picture);
}

TEST_F(ConcurrentResolutions, RunStateTravelsWithEachDrawing) {
  addRunObjects(label_);
  data::LabelRunState run;
  texts_ = data::computeObjectTexts(label_, run, contextFor(data::OutputDevice::Bitmap));
  std::vector<QImage> alone;
  for (const Drawing& d : kDrawings) {
    TextFitCache fits;
    KeptPictureReports reports;
    alone.push_back(drawn(label_, texts_, d, {&fits, &reports}));
    ASSERT_FALSE(alone.back().isNull()) << d.name;
    EXPECT_EQ(reports.take(), std::vector<std::string>{"/nowhere/quilbar-gone.png"}) << d.name;
    EXPECT_EQ(fits.size(), 2u) << d.name;  // one fit a fitted text
  }
  // A fit kept is the fit measured: without a cache the pixels are the same.
  EXPECT_TRUE(drawn(label_, texts_, kDrawings[1]) == alone[1]);
  // Threads sharing one run's fits, as page workers do, each with its own
  // reports, drawing every output for several rounds.
  constexpr int kThreads = 6, kRounds = 4;
  TextFitCache shared;
  std::vector<std::vector<std::string>> mismatches(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      KeptPictureReports reports;
      for (int round = 0; round < kRounds; ++round)
        for (size_t d = 0; d < std::size(kDrawings); ++d) {
          const std::string at = kDrawings[d].name + std::string(", round ") + std::to_string(round);
          if (drawn(label_, texts_, kDrawings[d], {&shared, &reports}) != alone[d])
            mismatches[static_cast<size_t>(t)].push_back(at + ": the pixels differ");
          if (reports.take() != std::vector<std::string>{"/nowhere/quilbar-gone.png"})
            mismatches[static_cast<size_t>(t)].push_back(
                at + ": the missing picture was not told to this drawing");
        }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::vector<std::string>& found : mismatches) EXPECT_TRUE(found.empty()) << found.front();
  EXPECT_EQ(shared.size(), 2u);
  const qb::test::Decoded qr = qb::test::decodeImage(alone[1], {.format = "QRCode", .characterSet = {}});
  EXPECT_TRUE(qr.ok) << qr.error;
}

}  // namespace
}  // namespace qb::render
