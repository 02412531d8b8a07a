#include "export/code_picture.h"

#include <optional>

#include "barcode/linear/data_check.h"
#include "data/label_content.h"
#include "export/export_checks.h"
#include "platform/paths.h"
#include "render/barcode/barcode_picture_export.h"
#include "render/design_context.h"
#include "render/vector_surface.h"

namespace qb::exporting {

namespace {

// Data the barcode painter cannot draw as it is: none, or data its check
// refuses (a wrong check digit, a length or a character the symbology
// does not take).
bool linearTextRefused(const document::BarcodeSettings& b, const std::string& text) {
  return text.empty() || barcode::checkBarcodeData(b.symbology, text, b.gs1Layout) == 0;
}

std::optional<render::EncodedSymbol> symbolOf(const document::LabelObject& object, const std::string& text) {
  return render::encodeCode2D(object.code2d(), text);
}

}  // namespace

std::string storedCodeText(const document::LabelDocument& document, int objectIndex) {
  const document::LabelObject& o = document.objectList[static_cast<size_t>(objectIndex - 1)].object;
  if (isLinearBarcode(o)) {
    const std::string data = data::applyObjectDataProcessing(document, objectIndex, o.barcode().data);
    return o.barcode().affixOn == 1 ? o.barcode().prefix + data + o.barcode().suffix : data;
  }
  const std::string data = data::applyObjectDataProcessing(document, objectIndex, o.code2d().data);
  return o.code2d().affixOn == 1 ? o.code2d().prefix + data + o.code2d().suffix : data;
}

bool drawCode(ExportCanvas& canvas, const document::LabelObject& object, const std::string& text) {
  if (isLinearBarcode(object)) {
    if (linearTextRefused(object.barcode(), text)) return false;
    canvas.drawLinear(object.barcode(), text);
    return true;
  }
  const std::optional<render::EncodedSymbol> symbol = symbolOf(object, text);
  if (!symbol) return false;
  canvas.drawCode2D(object.code2d(), *symbol);
  return true;
}

BarcodePicture renderSelectedCodeForExport(const render::DesignContext& design, int objectIndex) {
  const document::LabelDocument& document = design.document();
  if (objectIndex < 1 || objectIndex > static_cast<int>(document.objectList.size())) return {};
  const document::LayerEntry entry = document.objectList[static_cast<size_t>(objectIndex - 1)];
  if (entry.hidden == 1) return {};
  const document::LabelObject& o = entry.object;
  ExportCanvas canvas(design.resolution());
  if (!canvas.resize(o.points[1].x - o.points[0].x, o.points[1].y - o.points[0].y, pictureResolutionOf(o)))
    return {};
  if (!drawCode(canvas, o, storedCodeText(document, objectIndex))) return {};
  return canvas.picture();
}

bool writeCodeMetafile(const std::string& path, const document::LabelObject& object, const std::string& text,
                       MetafileKind kind, const render::OutputResolution& units) {
  document::LabelObject copy = object;
  if (isLinearBarcode(copy)) {
    if (linearTextRefused(copy.barcode(), text)) return false;
  } else {
    const std::optional<render::EncodedSymbol> symbol = symbolOf(copy, text);
    if (!symbol) return false;
    render::keepEncodedSymbol(copy.code2d(), *symbol);
  }
  render::VectorSurface surface;
  // The text is given whole (processed, with its affixes), so the export
  // draws it as it is.
  return render::renderBarcodeToPictureFile(surface, copy, units, platform::toNativePath(path).string(),
                                            kind == MetafileKind::Windows, text)
      .written;
}

}  // namespace qb::exporting
