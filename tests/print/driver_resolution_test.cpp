#include "print/run/driver_resolution.h"

#include <gtest/gtest.h>

#include "print/output/printer_access.h"
#include "render/barcode/output_units.h"

namespace qb::print {
namespace {

TEST(PrintDriver, NominalResolutions) {
  const std::pair<int, int> rows[] = {{203, 203}, {202, 200},   {204, 200}, {209, 200}, {210, 0},
                                      {191, 200}, {190, 0},     {150, 150}, {154, 150}, {155, 0},
                                      {146, 150}, {145, 0},     {-4, 0},    {-1, 0},    {0, 0},
                                      {300, 300}, {1440, 1440}, {720, 720}};
  for (auto [dpi, nominal] : rows) EXPECT_EQ(normalizePrinterResolution(dpi), nominal) << dpi;
}

TEST(PrintDriver, DotSizesAndSnapping) {
  render::OutputResolution units = render::withPixelDriverDpi(200);
  EXPECT_FLOAT_EQ(getPrinterDotSizeInMils(units), 5.0f);
  units = render::withPixelDriverDpi(300);
  EXPECT_NEAR(getPrinterDotSizeInMils(units), 3.3333333f, 1e-5);
  units = render::withPixelDriverDpi(203);
  EXPECT_NEAR(getPrinterDotSizeInMils(units), 4.926108f, 1e-5);
  EXPECT_FLOAT_EQ(render::snapModuleWidthToPrinterDots(units, 10.0f), 9.852f);
  EXPECT_FLOAT_EQ(render::snapModuleWidthToPrinterDots(units, 3.0f), 4.926f);
  EXPECT_FLOAT_EQ(render::snapModuleWidthToPrinterDots(units, 2.0f), 4.926f);
  EXPECT_FLOAT_EQ(render::snapModuleWidthToPrinterDots(units, 15.0f), 14.778f);
  units = render::withPixelDriverDpi(0);
  EXPECT_FLOAT_EQ(getPrinterDotSizeInMils(units), 1.0f);
  EXPECT_FLOAT_EQ(render::snapModuleWidthToPrinterDots(units, 7.3f), 7.3f);
}

TEST(PrintDriver, RatioLists) {
  render::OutputResolution units = render::withPixelDriverDpi(203);
  EXPECT_EQ(barcodeRatioTexts(9.852f, barcode::Symbology::Code39, units),
            (std::vector<std::string>{"2.00", "2.50", "3.00"}));
  struct Row {
    float ratio;
    int index;
    float after;
  };
  for (Row row : {Row{2.2f, 0, 2.0f}, Row{2.3f, 1, 2.5f}, Row{2.25f, 1, 2.5f}, Row{3.2f, -1, 3.2f},
                  Row{2.5f, 1, 2.5f}}) {
    float ratio = row.ratio;
    EXPECT_EQ(matchBarcodeRatioItem(9.852f, barcode::Symbology::Code39, ratio, units), row.index)
        << row.ratio;
    EXPECT_FLOAT_EQ(ratio, row.after) << row.ratio;
  }
  units = render::withPixelDriverDpi(0);
  EXPECT_EQ(barcodeRatioTexts(7.5f, barcode::Symbology::Code39, units),
            (std::vector<std::string>{"2.00", "2.14", "2.29", "2.43", "2.57", "2.71", "2.86", "3.00"}));
  EXPECT_EQ(barcodeRatioTexts(7.5f, barcode::symbologyOfCode(1), units).size(), 11u);
  float ratio = 2.77f;
  EXPECT_EQ(matchBarcodeRatioItem(7.5f, barcode::symbologyOfCode(1), ratio, units), 0);
  EXPECT_FLOAT_EQ(ratio, 2.77f);
}

TEST(PrintDriver, ChecksByMode) {
  document::LabelDocument doc;
  render::DesignContext design{doc};
  doc.labelSettings.pixelDriver = 1;
  doc.labelSettings.designDpi = 0;
  EXPECT_FALSE(checkPrinterDriverResolution(design, DriverCheckMode::LabelOpened, 0, {}));
  EXPECT_EQ(doc.labelSettings.pixelDriver, 0);
  EXPECT_EQ(design.designDpi(), 0);

  doc.labelSettings.pixelDriver = 1;
  doc.labelSettings.designDpi = 203;
  checkPrinterDriverResolution(design, DriverCheckMode::LabelOpened, 0, {});
  EXPECT_EQ(design.designDpi(), 203);

  DriverHooks decline;
  decline.askContinue = [](const std::string&) { return false; };
  EXPECT_TRUE(checkPrinterDriverResolution(design, DriverCheckMode::BeforePrinting, 300, decline));
  DriverHooks accept;
  accept.askContinue = [](const std::string&) { return true; };
  EXPECT_FALSE(checkPrinterDriverResolution(design, DriverCheckMode::BeforePrinting, 300, accept));
  EXPECT_EQ(design.designDpi(), 300);
  // A printer of unknown resolution asks nothing and keeps the design's.
  EXPECT_FALSE(checkPrinterDriverResolution(design, DriverCheckMode::BeforePrinting, 0, decline));
  EXPECT_EQ(design.designDpi(), 203);

  document::LayerEntry barcode;
  barcode.object.setKind(document::ObjectType::Barcode);
  barcode.object.barcode().symbology = barcode::Symbology::Code39;
  barcode.object.barcode().options.moduleWidth = 10.0f;
  barcode.object.barcode().options.ratio = 2.2f;
  doc.objectList.push_back(barcode);
  doc.labelSettings.designDpi = 200;
  int notices = 0;
  DriverHooks hooks;
  hooks.notice = [&](const std::string&) { ++notices; };
  checkPrinterDriverResolution(design, DriverCheckMode::SettingsChanged, 0, hooks);
  EXPECT_EQ(notices, 1);
  EXPECT_FLOAT_EQ(doc.objectList[0].object.barcode().options.moduleWidth, 10.0f);
  EXPECT_FLOAT_EQ(doc.objectList[0].object.barcode().options.ratio, 2.0f);
  // Unchanged resolution: no message.
  checkPrinterDriverResolution(design, DriverCheckMode::SettingsChanged, 0, hooks);
  EXPECT_EQ(notices, 1);
}

document::LayerEntry linearBarcode(int symbology, float mils, float ratio) {
  document::LayerEntry entry;
  auto& o = entry.object;
  o.setKind(document::ObjectType::Barcode);
  o.points[0] = {100, 200};
  o.points[1] = {900, 1700};
  o.barcode().symbology = barcode::symbologyOfCode(symbology);
  o.barcode().data = symbology == 24 ? "6901234567892" : "CODE39";
  o.barcode().options.moduleWidth = mils;
  o.barcode().options.ratio = ratio;
  return entry;
}

struct HookCalls {
  int designChanged = 0;
  std::vector<std::pair<std::vector<std::string>, int>> ratioLists;
  std::vector<std::pair<bool, float>> moduleWidths;
  std::vector<std::string> notices;
  DriverHooks hooks() {
    DriverHooks h;
    h.designChanged = [this] { ++designChanged; };
    h.ratioList = [this](const std::vector<std::string>& items, int selected) {
      ratioLists.emplace_back(items, selected);
    };
    h.currentModuleWidth = [this](bool twoD, float mils) { moduleWidths.emplace_back(twoD, mils); };
    h.notice = [this](const std::string& text) { notices.push_back(text); };
    return h;
  }
};

TEST(PrintDriver, StandardDriverOffersRatiosAndRedrawsOnlyForChanges) {
  const struct {
    int line;
    DriverCheckMode mode;
    int redraws;
  } rows[] = {
      {__LINE__, DriverCheckMode::SettingsChanged, 2},
      {__LINE__, DriverCheckMode::BeforePrinting, 2},
      {__LINE__, DriverCheckMode::LabelOpened, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    document::LabelDocument doc;
    render::DesignContext design{doc};
    doc.objectList.push_back(linearBarcode(13, 7.5f, 2.2f));
    doc.objectList.push_back(linearBarcode(24, 13, 2.0f));
    doc.currentObject = 1;
    HookCalls calls;
    EXPECT_FALSE(checkPrinterDriverResolution(design, row.mode, 0, calls.hooks()));
    EXPECT_EQ(calls.designChanged, row.redraws);
    ASSERT_EQ(calls.ratioLists.size(), 2u);
    EXPECT_EQ(calls.ratioLists[0].first,
              (std::vector<std::string>{"2.00", "2.14", "2.29", "2.43", "2.57", "2.71", "2.86", "3.00"}));
    EXPECT_EQ(calls.ratioLists[0].second, 1);  // 2.2 moves to 2.14, the current object's
    EXPECT_EQ(calls.ratioLists[1].second, -1);
    EXPECT_FLOAT_EQ(doc.objectList[0].object.barcode().options.ratio, 2.14f);
  }
}

TEST(PrintDriver, SnappingEncodesEveryBarcodeAgain) {
  document::LabelDocument doc;
  render::DesignContext design{doc};
  doc.labelSettings.pixelDriver = 1;
  doc.labelSettings.designDpi = 203;
  doc.objectList.push_back(linearBarcode(24, 13, 2.0f));
  document::LayerEntry code;
  code.object.setKind(document::ObjectType::Code2D);
  code.object.code2d().moduleSize = 10;
  doc.objectList.push_back(code);
  doc.currentObject = 2;
  HookCalls calls;
  checkPrinterDriverResolution(design, DriverCheckMode::SettingsChanged, 0, calls.hooks());
  EXPECT_EQ(calls.notices.size(), 1u);
  EXPECT_EQ(calls.designChanged, 1);
  const auto& ean = doc.objectList[0].object;
  EXPECT_NEAR(ean.barcode().options.moduleWidth, 14.778f, 1e-3);  // three dots
  // The box follows the snapped module: 113 modules of three dots.
  EXPECT_NEAR(ean.points[1].x - ean.points[0].x, 113 * 3 * 2540.0f / 203, 2.0f);
  EXPECT_EQ(ean.points[1].y, 1700);
  ASSERT_EQ(calls.moduleWidths.size(), 1u);
  EXPECT_TRUE(calls.moduleWidths[0].first);
  EXPECT_NEAR(calls.moduleWidths[0].second, 9.852f, 1e-3);
}

}  // namespace
}  // namespace qb::print
