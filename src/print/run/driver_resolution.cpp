#include "print/run/driver_resolution.h"

#include <array>
#include <cmath>

#include "document/label_object.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "print/run/print_engine.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"

namespace qb::print {
namespace {

constexpr std::array<int, 11> kTwoWidthCodes{10, 11, 12, 13, 14, 20, 22, 36, 39, 46, 48};

float twoDecimals(float value) { return static_cast<float>(platform::roundHalfAway(value, 2)); }

bool hasCodes(const document::LabelDocument& document) {
  for (const auto& entry : document.objectList) {
    const document::ObjectType type = entry.object.objectType;
    if (type == document::ObjectType::Barcode || type == document::ObjectType::Code2D) return true;
  }
  return false;
}

bool applyPixelDriver(document::LabelDocument& document, DriverCheckMode mode, int printerDpi,
                      const DriverHooks& hooks) {
  if (hooks.magnificationEnabled) hooks.magnificationEnabled(false);
  const int designDpi = document.labelSettings.designDpi;
  switch (mode) {
    case DriverCheckMode::BeforePrinting: {
      if (printerDpi <= 0 || printerDpi == designDpi) {
        setRunDesignDpi(designDpi);
        return false;
      }
      std::string question = platform::gbk("您选择打印机的分辨率与设计的分辨率不相符，请问是否继续打印？！");
      if (hooks.askContinue && !hooks.askContinue(question)) return true;
      setRunDesignDpi(printerDpi);
      return false;
    }
    case DriverCheckMode::SettingsChanged:
      if (designDpi == runDesignDpi() || hooks.newLabelWindowOpen || hooks.labelBeingOpened) return false;
      setRunDesignDpi(designDpi);
      if (hasCodes(document)) {
        if (hooks.notice) hooks.notice(platform::gbk("您改变了标签的驱动属性，条码图形做自动调整！"));
        snapBarcodesToPrinterDots(document, hooks);
      }
      return false;
    case DriverCheckMode::LabelOpened:
      setRunDesignDpi(designDpi);
      return false;
  }
  return false;
}

bool isObject(const document::LabelObject& object, document::ObjectType type) {
  return object.objectType == type;
}

// The ratio list of one barcode, and the item its (maybe moved) ratio takes.
void offerRatios(const document::LabelDocument& document, int index, int item, const DriverHooks& hooks) {
  if (!hooks.ratioList) return;
  const auto& barcode = document.objectList[static_cast<size_t>(index - 1)].object.barcode;
  hooks.ratioList(barcodeRatioTexts(barcode->options.moduleWidth, barcode->symbology),
                  index == document.currentObject ? item : -1);
}

void applyStandardDriver(document::LabelDocument& document, DriverCheckMode mode, const DriverHooks& hooks) {
  setRunDesignDpi(0);
  if (hooks.magnificationEnabled) hooks.magnificationEnabled(true);
  for (size_t i = 0; i < document.objectList.size(); ++i) {
    auto& object = document.objectList[i].object;
    if (!isObject(object, document::ObjectType::Barcode)) continue;
    auto& barcode = object.barcode;
    const int item =
        matchBarcodeRatioItem(barcode->options.moduleWidth, barcode->symbology, barcode->options.ratio);
    offerRatios(document, static_cast<int>(i + 1), item, hooks);
    // A ratio moved by an opened label is no change the user made.
    if (mode != DriverCheckMode::LabelOpened && hooks.designChanged) hooks.designChanged();
  }
}

}  // namespace

// The driver in force is the print engine's: the outputs never read it
// while they draw, each takes it as a value when it starts, in the context
// of the device it draws on.
int runDesignDpi() { return printEngine().designDpi(); }

void setRunDesignDpi(int dpi) { printEngine().setDesignDpi(dpi); }

render::OutputResolution designResolution() { return render::withPixelDriverDpi(runDesignDpi()); }

bool checkPrinterDriverResolution(document::LabelDocument& document, DriverCheckMode mode, int printerDpi,
                                  const DriverHooks& hooks) {
  auto& settings = document.labelSettings;
  if (settings.designDpi <= 0) settings.pixelDriver = 0;
  if (settings.pixelDriver == 1) return applyPixelDriver(document, mode, printerDpi, hooks);
  applyStandardDriver(document, mode, hooks);
  return false;
}

float getPrinterDotSizeInMils() {
  int dpi = runDesignDpi();
  if (dpi <= 0) return 1.0f;
  float dotsPerMm = static_cast<float>(dpi / 25.4);
  return static_cast<float>(1.0 / dotsPerMm / 0.0254);
}

void snapBarcodesToPrinterDots(document::LabelDocument& document, const DriverHooks& hooks) {
  for (size_t i = 0; i < document.objectList.size(); ++i) {
    auto& object = document.objectList[i].object;
    const int index = static_cast<int>(i + 1);
    if (isObject(object, document::ObjectType::Barcode)) {
      auto& options = object.barcode->options;
      options.moduleWidth = render::snapModuleWidthToPrinterDots(designResolution(), options.moduleWidth);
      const int item = matchBarcodeRatioItem(options.moduleWidth, object.barcode->symbology, options.ratio);
      offerRatios(document, index, item, hooks);
      render::barcodePainter().encodeObject(document, index);
    } else if (isObject(object, document::ObjectType::Code2D)) {
      object.code2d->moduleSize =
          render::snapModuleWidthToPrinterDots(designResolution(), object.code2d->moduleSize);
    }
  }
  if (hooks.designChanged) hooks.designChanged();
  const int current = document.currentObject;
  if (current < 1 || current > static_cast<int>(document.objectList.size()) || !hooks.currentModuleWidth)
    return;
  const auto& object = document.objectList[static_cast<size_t>(current - 1)].object;
  if (isObject(object, document::ObjectType::Barcode))
    hooks.currentModuleWidth(false, object.barcode->options.moduleWidth);
  else if (isObject(object, document::ObjectType::Code2D))
    hooks.currentModuleWidth(true, object.code2d->moduleSize);
}

bool twoWidthSymbology(int symbologyCode) {
  for (int code : kTwoWidthCodes)
    if (code == symbologyCode) return true;
  return false;
}

std::vector<float> barcodeRatioItems(float narrowMils, int symbologyCode) {
  std::vector<float> items;
  if (!twoWidthSymbology(symbologyCode)) {
    for (int i = 0; i <= 10; ++i) items.push_back(twoDecimals(2.0f + i / 10.0f));
    return items;
  }
  // A snapped width is rounded to three decimals and so may lie a hair
  // below its whole number of dots; that hair is not a dot less.
  int n = static_cast<int>(std::floor(narrowMils / getPrinterDotSizeInMils() + 1e-3));
  items.push_back(2.0f);
  for (int i = 1; i < n; ++i)
    items.push_back(twoDecimals(static_cast<float>(2 * n + i) / static_cast<float>(n)));
  items.push_back(3.0f);
  return items;
}

std::vector<std::string> barcodeRatioTexts(float narrowMils, int symbologyCode) {
  std::vector<std::string> texts;
  for (float item : barcodeRatioItems(narrowMils, symbologyCode))
    texts.push_back(platform::formatFixed(item, 2));
  return texts;
}

int matchBarcodeRatioItem(float narrowMils, int symbologyCode, float& ratio) {
  if (!twoWidthSymbology(symbologyCode)) return 0;
  std::vector<float> items = barcodeRatioItems(narrowMils, symbologyCode);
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
