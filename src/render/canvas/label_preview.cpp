#include "render/canvas/label_preview.h"

#include "data/object_content.h"
#include "file/label_file_reader.h"
#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "render/barcode/device_linear_target.h"
#include "render/canvas/canvas_object_steps.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/display_values.h"
#include "render/canvas/label_page_drawing.h"
#include "render/text_fit_cache.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

// RGB(218, 223, 217) as a Windows colour.
constexpr gdi::Rgb kPreviewGround = 0xD9DFDA;

// Combined objects show their stored content in a preview.
void storedCombinedContent(const document::LabelDocument& document, DisplayValues& values) {
  for (size_t k = 0; k < document.objectList.size(); ++k) {
    const document::LabelObject& o = document.objectList[k].object;
    if (!data::isCombinedObject(o)) continue;
    if (o.objectType() == document::ObjectType::Text)
      values.values[k] = o.text().text;
    else if (o.objectType() == document::ObjectType::Barcode)
      values.values[k] = o.barcode().data;
    else
      values.values[k] = o.code2d().data;
  }
}

}  // namespace

QImage renderLabelPreview(const document::LabelDocument& source, const CanvasSettings& settings) {
  document::LabelDocument document = source;
  const float w = document.labelPage.width * 100.0f, h = document.labelPage.height * 100.0f;
  CanvasSurface canvas(convertCanvasUnits(platform::truncToInt(w), CanvasConversion::LogicalToPixelsX),
                       convertCanvasUnits(platform::truncToInt(h), CanvasConversion::LogicalToPixelsY));
  canvas.setBackground(kPreviewGround);
  canvas.clear();
  drawLabelPageShape(canvas.dc(), document.labelPage, {0, 0, w, h}, document.labelPage.cornerSize * 100.0f);
  DisplayValues values = computeDisplayValues(document, {settings.dataSourceDisplay, {}});
  storedCombinedContent(document, values);
  Code2DSymbolCache codes;
  TextFitCache fits;
  CanvasStepContext context{document, canvas, settings, 1.0, 0.0, 0.0, &codes, {.fits = &fits}};
  const int count = static_cast<int>(document.objectList.size());
  for (int i = 1; i <= count; ++i) {
    const document::LayerEntry& entry = document.objectList[static_cast<size_t>(i - 1)];
    if (entry.hidden == 1) continue;
    drawObjectOnCanvas(context, i, entry.object, values.values[static_cast<size_t>(i - 1)]);
  }
  return canvas.image();
}

QImage protectedLabelPreview(int widthPixels, int heightPixels, const std::string& message) {
  CanvasSurface canvas(widthPixels, heightPixels);
  canvas.setBackground(kPreviewGround);
  canvas.clear();
  DeviceLinearTarget text(canvas.dc(), kHundredthsMmPerPoint);
  text.setFont(document::FontSpec{});
  text.setTextColor(0x0000FF);
  const int tw = text.textWidth(message), th = text.textHeight(message);
  text.writeText((canvas.drawableWidth() - tw) / 2, (canvas.drawableHeight() - th) / 2, message);
  return canvas.image();
}

LabelFilePreview previewLabelFile(const std::string& path, int widthPixels, int heightPixels,
                                  file::OpenOptions options) {
  LabelFilePreview preview;
  document::LabelDocument document;
  std::string file = path;
  options.noPrompt = true;
  const file::OpenResult result = file::openLabelFile(file, document, options);
  preview.opened = result.opened;
  preview.protectedLabel = result.protectedLabel;
  if (!result.opened) return preview;
  if (result.protectedLabel) {
    const std::string message = platform::gbk("加密标签！");
    preview.picture = protectedLabelPreview(widthPixels, heightPixels,
                                            options.translate ? options.translate(message) : message);
    return preview;
  }
  preview.page = document.labelPage;
  preview.settings = document.labelSettings;
  preview.picture = renderLabelPreview(document);
  return preview;
}

}  // namespace qb::render
