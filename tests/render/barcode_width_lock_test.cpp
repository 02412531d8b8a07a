// The width lock of linear barcodes: the symbol measured with its quiet zones
// and add-on, refitted to the area by lock mode and placed by alignment and
// rotation on the preview and the printer.

#include "render/barcode/barcode_width_lock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "render/barcode/output_rules.h"
#include "render/barcode/output_units.h"

namespace qb::render {
namespace {

constexpr const char* kEan13 = "5901234123457";
constexpr float kModule = 10.0f;  // mils
constexpr float kEntry = kModule * 2.54f;

struct Lock {
  LinearSymbolRenderer renderer;
  LinearSymbolOptions options;
  document::BarcodeSettings settings;
  SymbolBox box{100, 200, 900, 1200};

  explicit Lock(int symbology = barcode::storedCode(barcode::Symbology::Ean13), std::string data = kEan13,
                LinearOutputRules rules = {})
      : renderer(std::move(rules)) {
    LinearStyle style;
    style.symbology = barcode::symbologyOfCode(symbology);
    style.dataText = std::move(data);
    renderer.setStyle(style);
    options.moduleMils = kModule;
    settings.contentMode = 2;  // serial
  }
  float run(LockDevice device = LockDevice::Preview, const OutputResolution& resolution = {}) {
    return lockBarcodeWidthAndPosition(renderer, device, resolution, settings, options, box);
  }
};

TEST(RenderBarcodeWidthLock, StartFollowsAlignmentAndRotation) {
  struct Row {
    int line, rotation, alignment;
    float start;
  };
  // Area 1000 from 100, symbol 600 wide: 400 to spare.
  const Row rows[] = {
      {__LINE__, 0, 0, 100},   {__LINE__, 0, 1, 500},   {__LINE__, 0, 2, 300},   {__LINE__, 90, 0, 100},
      {__LINE__, 90, 1, 500},  {__LINE__, 90, 2, 300},  {__LINE__, 180, 0, 500}, {__LINE__, 180, 1, 100},
      {__LINE__, 180, 2, 300}, {__LINE__, 270, 0, 500}, {__LINE__, 270, 1, 100}, {__LINE__, 270, 2, 300},
      {__LINE__, 45, 2, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_FLOAT_EQ(alignedSymbolStart(r.rotation, r.alignment, 100, 1000, 600), r.start);
  }
}

TEST(RenderBarcodeWidthLock, Ean13MeasuresWithQuietZonesAndAddOn) {
  Lock plain;
  plain.renderer.measure(plain.box, plain.options);
  EXPECT_NEAR(plain.renderer.totalWidth(), (95 + 18) * kEntry, 0.01);

  Lock addOn(24, std::string(kEan13) + "12345");
  addOn.options.eanUpc.addOnOn = 1;
  addOn.options.eanUpc.addOnLength = 1;
  addOn.options.eanUpc.addOnGap = 7;
  addOn.options.eanUpc.quietZoneMarks = 1;
  addOn.renderer.measure(addOn.box, addOn.options);
  EXPECT_NEAR(addOn.renderer.totalWidth(), (95 + 18 + 47 + 7 + 7) * kEntry, 0.01);
}

TEST(RenderBarcodeWidthLock, ModesFitOrOnlyAlign) {
  const float width = 113 * kEntry;
  struct Row {
    int line, mode, alignment;
    float area, module, x1;
  };
  const Row rows[] = {
      // Maximum lock, narrower symbol: kept and aligned.
      {__LINE__, 1, 1, 5000, kModule, 100 + 5000 - width},
      {__LINE__, 1, 2, 5000, kModule, 100 + (5000 - width) / 2},
      // Maximum lock, wider symbol: shrunk to the area.
      {__LINE__, 1, 0, 2000, 6.968f, 100},
      // Total lock: fitted; without the pixel driver it counts as the area,
      // so right and centre keep the start.
      {__LINE__, 2, 1, 5000, 17.42f, 100},
      {__LINE__, 2, 2, 5000, 17.42f, 100},
      // No lock, right alignment: moved only.
      {__LINE__, 0, 1, 5000, kModule, 100 + 5000 - width},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    Lock lock;
    lock.settings.widthLock = r.mode;
    lock.settings.lockedAlignment = r.alignment;
    lock.settings.areaWidth = r.area;
    EXPECT_FLOAT_EQ(lock.run(), r.module);
    EXPECT_FLOAT_EQ(lock.options.moduleMils, r.module);
    EXPECT_NEAR(lock.box.x1, r.x1, 0.01);
    EXPECT_FLOAT_EQ(lock.box.x2, 900);
  }
}

TEST(RenderBarcodeWidthLock, IdleCasesLeaveTheBoxAlone) {
  struct Row {
    int line, contentMode, mode, alignment, rotation;
    float area;
  };
  const Row rows[] = {
      {__LINE__, 0, 2, 1, 0, 5000},  // fixed data
      {__LINE__, 2, 2, 1, 0, 0},     // no area
      {__LINE__, 2, 0, 0, 0, 5000},  // no lock, left at 0 degrees
      {__LINE__, 2, 0, 1, 180, 5000},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    Lock lock;
    lock.settings.contentMode = r.contentMode;
    lock.settings.widthLock = r.mode;
    lock.settings.lockedAlignment = r.alignment;
    lock.settings.rotation = r.rotation;
    lock.settings.areaWidth = r.area;
    const SymbolBox before = lock.box;
    EXPECT_FLOAT_EQ(lock.run(LockDevice::Printer), kModule);
    EXPECT_EQ(lock.box.x1, before.x1);
    EXPECT_EQ(lock.box.y1, before.y1);
    EXPECT_EQ(lock.box.y2, before.y2);
  }
}

TEST(RenderBarcodeWidthLock, RotatedStartAndFarEndOnThePreview) {
  Lock lock;
  lock.settings.rotation = 90;
  lock.settings.widthLock = 2;
  lock.settings.areaWidth = 5000;
  lock.run();
  EXPECT_FLOAT_EQ(lock.box.y1, 200);
  EXPECT_FLOAT_EQ(lock.box.y2, 200 + 5000);
  EXPECT_FLOAT_EQ(lock.box.x1, 100);
}

TEST(RenderBarcodeWidthLock, UnitCountUsesTheStoredRatio) {
  // Code 128 has no ratio: drawn with 2, counted with what is stored.
  Lock lock(33, "QUILBAR-0001");
  lock.options.ratio = 2.5f;
  lock.renderer.measure(lock.box, lock.options);
  const ElementWidths units{1.0f, 2.5f, 3.75f, 5.0f};
  const float count = elementsWidth(lock.renderer.elements(), units);
  ASSERT_GT(count, 0);
  EXPECT_NEAR(fitModuleToAreaWidth(lock.renderer, {}, 5000, 2.5f, kModule),
              std::round(5000 / count / 2.54 * 1000) / 1000, 0.0005);
}

// Every refit of a module width (the lock's, the painter's) rounds to 3
// decimals by one rule: halves away from zero, a hair under a half counted as
// a half. One step below 1.0005 mils per module gives 1.001, where rounding
// the scaled value with std::round gave 1.000.
TEST(RenderBarcodeWidthLock, ModuleWidthRoundsByThePaintersRule) {
  struct Row {
    int line;
    double length, modules, mils;
  };
  const Row rows[] = {
      {__LINE__, std::nextafter(287.16351, 0.0), 113, 1.001},
      {__LINE__, 287.16351, 113, 1.001},
      {__LINE__, 5000, 113, 17.42},
      {__LINE__, 254, 100, 1.0},
      {__LINE__, 3302, 100, 13.0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_DOUBLE_EQ(moduleMilsForLength(r.length, r.modules), r.mils);
  }
  Lock lock;
  lock.renderer.measure(lock.box, lock.options);
  const ElementWidths units{1.0f, 2.0f, 3.0f, 4.0f};
  const double count = lock.renderer.symbolWidth(lock.renderer.elements(), barcode::Symbology::Ean13, units);
  EXPECT_FLOAT_EQ(fitModuleToAreaWidth(lock.renderer, {}, 5000, 2.0f, kModule),
                  static_cast<float>(moduleMilsForLength(5000, count)));
}

TEST(RenderBarcodeWidthLock, PixelDriverSnapsAndRemeasures) {
  const OutputResolution resolution{true, 300};
  Lock lock(24, kEan13, printerRules(resolution));
  lock.settings.widthLock = 2;
  lock.settings.lockedAlignment = 1;
  lock.settings.areaWidth = 5000;  // 591 dots
  const float module = lock.run(LockDevice::Printer, resolution);
  // 17.42 mils snaps to 5 dots of 1/300 inch; 113 modules of 5 dots.
  EXPECT_NEAR(module, 5 * 1000.0f / 300, 0.001);
  EXPECT_FLOAT_EQ(lock.box.x1, 100 + 591 - 113 * 5);
}

}  // namespace
}  // namespace qb::render
