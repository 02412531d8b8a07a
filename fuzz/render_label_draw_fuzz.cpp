// Any byte string that opens as a label draws: its texts are computed and
// the label goes to a small bitmap both the way the printer draws it and the
// way page images are drawn. Nothing crashes, reaches undefined behaviour,
// hangs or allocates without bound, whatever numbers the file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/label_content.h"
#include "file/label_file_reader.h"
#include "fixed_answers.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/barcode/output_units.h"
#include "render/bitmap_label_renderer.h"
#include "render/label_renderer.h"
#include "windowless_application.h"

namespace {

namespace gdi = qb::platform::gdi;

constexpr int kWidth = 160, kHeight = 120, kDpi = 72;

using qb::fuzz::FixedAnswers;

qb::data::LabelContext contextFor(qb::data::OutputDevice device) {
  qb::data::LabelContext context;
  context.device = device;
  context.now = [] { return qb::text::Moment{}; };
  return context;
}

void drawAsPrinted(const qb::document::LabelDocument& document, const qb::data::LabelTexts& texts,
                   const qb::render::OutputResolution& resolution) {
  gdi::DeviceCaps caps;
  caps.horzRes = kWidth;
  caps.vertRes = kHeight;
  caps.horzSizeMm = kWidth * 254 / (kDpi * 10);
  caps.vertSizeMm = kHeight * 254 / (kDpi * 10);
  caps.logPixelsX = caps.logPixelsY = kDpi;
  gdi::RasterDc page(*gdi::Dib::create(kWidth, kHeight, {24, kDpi, kDpi}), caps);
  page.fillRect({0, 0, kWidth, kHeight}, gdi::Brush::solid(0xFFFFFF));
  page.setOutputResolution(resolution);
  const int units =
      resolution.pixelDriver && resolution.pixelDriverDpi > 0 ? resolution.pixelDriverDpi : 2540;
  page.setMapMode(gdi::MapMode::Anisotropic);
  page.setWindowExt({units, units});
  page.setViewportExt({kDpi, kDpi});
  qb::render::LabelSlot slot;
  slot.cutLineStyle = 1;
  slot.firstOnPage = true;
  renderLabelToPrinter(page, document, texts, contextFor(qb::data::OutputDevice::Printer), slot);
}

void drawAsPageImage(const qb::document::LabelDocument& document, const qb::data::LabelTexts& texts,
                     const qb::render::OutputResolution& resolution) {
  qb::render::RasterSurface surface;
  if (!surface.create(kWidth, kHeight, {.background = 0xFFFFFF, .depth = 24, .dpiX = kDpi, .dpiY = kDpi}))
    return;
  surface.setOutputResolution({resolution.pixelDriver, resolution.pixelDriverDpi, kDpi});
  qb::render::BitmapLabelSlot slot;
  slot.cutLineStyle = 2;
  slot.cutLineWidth = 0.2f;
  slot.pageWidth = kWidth * 254.0f / kDpi;
  slot.pageHeight = kHeight * 254.0f / kDpi;
  renderLabelToBitmap(surface, document, texts, contextFor(qb::data::OutputDevice::Bitmap), slot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Text and painting need the application object.
  qb::fuzz::needGuiApplication();
  FixedAnswers answers;
  qb::file::OpenOptions options;
  options.prompts = &answers;
  qb::document::LabelDocument document;
  if (!qb::file::readLabelImage(std::string_view(reinterpret_cast<const char*>(data), size), document,
                                options)
           .opened)
    return 0;
  // The pixel driver and its resolution come from the label, as a run
  // settles them before drawing.
  const qb::render::OutputResolution resolution = qb::render::withPixelDriverDpi(
      document.labelSettings.pixelDriver == 1 ? document.labelSettings.designDpi : 0);
  qb::data::LabelRunState run;
  const qb::data::LabelTexts texts =
      qb::data::computeObjectTexts(document, run, contextFor(qb::data::OutputDevice::Printer));
  drawAsPrinted(document, texts, resolution);
  drawAsPageImage(document, texts, resolution);
  return 0;
}
