#include "print/run/driver_resolution.h"

#include <cmath>

#include "barcode/symbology_table.h"
#include "document/label_object.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"
#include "render/design_context.h"

namespace qb::print {
namespace {

float twoDecimals(float value) { return static_cast<float>(platform::roundHalfAway(value, 2)); }

bool hasCodes(const document::LabelDocument& document) {
  for (const auto& entry : document.objectList) {
    const document::ObjectType type = entry.object.objectType();
    if (type == document::ObjectType::Barcode || type == document::ObjectType::Code2D) return true;
  }
  return false;
}

bool applyPixelDriver(render::DesignContext& design, DriverCheckMode mode, int printerDpi,
                      const DriverHooks& hooks) {
  document::LabelDocument& document = design.document();
  if (hooks.magnificationEnabled) hooks.magnificationEnabled(false);
  const int designDpi = document.labelSettings.designDpi;
  switch (mode) {
    case DriverCheckMode::BeforePrinting: {
      if (printerDpi <= 0 || printerDpi == designDpi) {
        design.setDesignDpi(designDpi);
        return false;
      }
      std::string question = platform::gbk("您选择打印机的分辨率与设计的分辨率不相符，请问是否继续打印？！");
      if (hooks.askContinue && !hooks.askContinue(question)) return true;
      design.setDesignDpi(printerDpi);
      return false;
    }
    case DriverCheckMode::SettingsChanged:
      if (designDpi == design.designDpi() || hooks.newLabelWindowOpen || hooks.labelBeingOpened) return false;
      design.setDesignDpi(designDpi);
      if (hasCodes(document)) {
        if (hooks.notice) hooks.notice(platform::gbk("您改变了标签的驱动属性，条码图形做自动调整！"));
        snapBarcodesToPrinterDots(design, hooks);
      }
      return false;
    case DriverCheckMode::LabelOpened:
      design.setDesignDpi(designDpi);
      return false;
  }
  return false;
}

bool isObject(const document::LabelObject& object, document::ObjectType type) {
  return object.objectType() == type;
}

// The ratio list of one barcode, and the item its (maybe moved) ratio takes.
void offerRatios(const render::DesignContext& design, int index, int item, const DriverHooks& hooks) {
  if (!hooks.ratioList) return;
  const document::LabelDocument& document = design.document();
  const auto& barcode = document.objectList[static_cast<size_t>(index - 1)].object.barcode();
  hooks.ratioList(barcodeRatioTexts(barcode.options.moduleWidth, barcode.symbology, design.resolution()),
                  index == document.currentObject ? item : -1);
}

void applyStandardDriver(render::DesignContext& design, DriverCheckMode mode, const DriverHooks& hooks) {
  design.setDesignDpi(0);
  if (hooks.magnificationEnabled) hooks.magnificationEnabled(true);
  document::LabelDocument& document = design.document();
  for (size_t i = 0; i < document.objectList.size(); ++i) {
    auto& object = document.objectList[i].object;
    if (!isObject(object, document::ObjectType::Barcode)) continue;
    auto& barcode = object.barcode();
    const int item = matchBarcodeRatioItem(barcode.options.moduleWidth, barcode.symbology,
                                           barcode.options.ratio, design.resolution());
    offerRatios(design, static_cast<int>(i + 1), item, hooks);
    // A ratio moved by an opened label is no change the user made.
    if (mode != DriverCheckMode::LabelOpened && hooks.designChanged) hooks.designChanged();
  }
}

}  // namespace

// The driver in force is the design context's: the outputs never read it
// while they draw, each takes it as a value when it starts, in the context
// of the device it draws on.
bool checkPrinterDriverResolution(render::DesignContext& design, DriverCheckMode mode, int printerDpi,
                                  const DriverHooks& hooks) {
  auto& settings = design.document().labelSettings;
  if (settings.designDpi <= 0) settings.pixelDriver = 0;
  if (settings.pixelDriver == 1) return applyPixelDriver(design, mode, printerDpi, hooks);
  applyStandardDriver(design, mode, hooks);
  return false;
}

float getPrinterDotSizeInMils(const render::OutputResolution& units) {
  const int dpi = units.pixelDriver ? units.pixelDriverDpi : 0;
  if (dpi <= 0) return 1.0f;
  float dotsPerMm = static_cast<float>(dpi / 25.4);
  return static_cast<float>(1.0 / dotsPerMm / 0.0254);
}

void snapBarcodesToPrinterDots(render::DesignContext& design, const DriverHooks& hooks) {
  document::LabelDocument& document = design.document();
  const render::OutputResolution units = design.resolution();
  for (size_t i = 0; i < document.objectList.size(); ++i) {
    auto& object = document.objectList[i].object;
    const int index = static_cast<int>(i + 1);
    if (isObject(object, document::ObjectType::Barcode)) {
      auto& options = object.barcode().options;
      options.moduleWidth = render::snapModuleWidthToPrinterDots(units, options.moduleWidth);
      const int item =
          matchBarcodeRatioItem(options.moduleWidth, object.barcode().symbology, options.ratio, units);
      offerRatios(design, index, item, hooks);
      render::barcodePainter().encodeObject(document, index);
    } else if (isObject(object, document::ObjectType::Code2D)) {
      object.code2d().moduleSize = render::snapModuleWidthToPrinterDots(units, object.code2d().moduleSize);
    }
  }
  if (hooks.designChanged) hooks.designChanged();
  const int current = document.currentObject;
  if (current < 1 || current > static_cast<int>(document.objectList.size()) || !hooks.currentModuleWidth)
    return;
  const auto& object = document.objectList[static_cast<size_t>(current - 1)].object;
  if (isObject(object, document::ObjectType::Barcode))
    hooks.currentModuleWidth(false, object.barcode().options.moduleWidth);
  else if (isObject(object, document::ObjectType::Code2D))
    hooks.currentModuleWidth(true, object.code2d().moduleSize);
}

bool twoWidthSymbology(barcode::Symbology symbologyCode) {
  const barcode::SymbologyInfo* info = barcode::findSymbology(symbologyCode);
  return info && info->usesRatio;
}

std::vector<float> barcodeRatioItems(float narrowMils, barcode::Symbology symbologyCode,
                                     const render::OutputResolution& units) {
  std::vector<float> items;
  if (!twoWidthSymbology(symbologyCode)) {
    for (int i = 0; i <= 10; ++i) items.push_back(twoDecimals(2.0f + i / 10.0f));
    return items;
  }
  // A snapped width is rounded to three decimals and so may lie a hair
  // below its whole number of dots; that hair is not a dot less.
  int n = static_cast<int>(std::floor(narrowMils / getPrinterDotSizeInMils(units) + 1e-3));
  items.push_back(2.0f);
  for (int i = 1; i < n; ++i)
    items.push_back(twoDecimals(static_cast<float>(2 * n + i) / static_cast<float>(n)));
  items.push_back(3.0f);
  return items;
}

std::vector<std::string> barcodeRatioTexts(float narrowMils, barcode::Symbology symbologyCode,
                                           const render::OutputResolution& units) {
  std::vector<std::string> texts;
  for (float item : barcodeRatioItems(narrowMils, symbologyCode, units))
    texts.push_back(platform::formatFixed(item, 2));
  return texts;
}

int matchBarcodeRatioItem(float narrowMils, barcode::Symbology symbologyCode, float& ratio,
                          const render::OutputResolution& units) {
  if (!twoWidthSymbology(symbologyCode)) return 0;
  std::vector<float> items = barcodeRatioItems(narrowMils, symbologyCode, units);
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == ratio) return static_cast<int>(i);
  for (size_t i = 0; i + 1 < items.size(); ++i) {
    float lower = items[i], upper = items[i + 1];
    if (lower < ratio && ratio < upper) {
      bool takeLower = upper - ratio > ratio - lower;
      ratio = takeLower ? lower : upper;
      return static_cast<int>(takeLower ? i : i + 1);
    }
  }
  return -1;
}

}  // namespace qb::print
