#include "render/canvas/canvas_object_steps.h"

#include <cmath>

#include "barcode/linear/data_check.h"
#include "data/design_time.h"
#include "file/file_access.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/device_linear_target.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/display_values.h"
#include "render/object_step.h"
#include "render/renderer_paragraph.h"
#include "render/symbol_refusal.h"
#include "render/text_metrics.h"
#include "render/text_object_line.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::LabelObject;
using document::ObjectType;
using platform::truncToInt;

namespace {

constexpr float kBarcodeFrameMargin = 50.0f;

document::LabelObject& storedObject(const CanvasStepContext& c, int i) {
  return c.document.objectList[static_cast<size_t>(i - 1)].object;
}

DeviceBox documentBox(const LabelObject& o) {
  return {truncToInt(o.points[0].x), truncToInt(o.points[0].y), truncToInt(o.points[1].x),
          truncToInt(o.points[1].y)};
}

void drawByPrinterStep(const CanvasStepContext& c, int i, const LabelObject& copy, const std::string& text) {
  c.canvas.useDocumentUnits(c.zoom, c.originX, c.originY);
  drawObjectStep(c.canvas.dc(), c.document, copy, documentBox(copy), {}, text, i, CaptionBox::Measured,
                 c.run);
  c.canvas.useCanvasUnits();
}

bool turned(int rotation) { return rotation == 90 || rotation == 270; }

// The box follows the measured text; the area follows it unless fixed.
void textStep(const CanvasStepContext& c, int i, LabelObject& copy, const std::string& value) {
  LabelObject& stored = storedObject(c, i);
  const document::TextSettings& t = copy.text();
  const std::string shown = displayedText(t, value);
  const TextObjectFont font = textObjectFont(t);
  const double width = measureTextWidth(font.font, shown, font.charWidth, font.lineHeight, letterSpacingOf(t),
                                        font.face, t.extraSpacing);
  if (t.areaWidthSet == 0) stored.text().areaWidth = static_cast<float>(width);
  if (turned(t.rotation))
    stored.points[1].y = static_cast<float>(stored.points[0].y + width);
  else
    stored.points[1].x = static_cast<float>(stored.points[0].x + width);
  copy.points = stored.points;
  copy.text().areaWidth = stored.text().areaWidth;
  drawByPrinterStep(c, i, copy, value);
  CanvasBox box = c.boxOf(stored);
  if (t.areaWidthSet == 1) {
    const float area = static_cast<float>(stored.text().areaWidth * c.zoom);
    if (turned(t.rotation))
      box.y2 = box.y1 + area;
    else
      box.x2 = box.x1 + area;
    drawVariableFrame(c.canvas, box, 0.0f);
  } else if (t.contentMode != 0) {
    drawVariableFrame(c.canvas, box, 0.0f);
  }
  // A text past the label's edge prints cut: the canvas says so.
  if (objectRunsOffLabel(stored, c.document.labelPage)) drawOffLabelMark(c.canvas, c.boxOf(stored));
}

void barcodeStep(const CanvasStepContext& c, int i, LabelObject& copy, const std::string& value) {
  LabelObject& stored = storedObject(c, i);
  const document::BarcodeSettings& b = copy.barcode();
  CanvasBox box = c.boxOf(stored);
  DeviceLinearTarget target(c.canvas.dc(), kHundredthsMmPerPoint);
  // Scaled by this canvas's zoom, in the canvas's 0.01 mm.
  PainterSetup setup = painterSetupFrom(b, value);
  setup.zoom = static_cast<float>(c.zoom);
  setup.units = c.canvas.dc().outputResolution();
  BarcodePainter& painter = barcodePainter();
  painter.setup(&target, setup);
  const float w = painter.draw({box.x1, box.y1, box.x2, box.y2}, symbolOptionsFrom(b));
  if (std::isfinite(w) && w > 0.0f && c.zoom > 0.0) {
    if (turned(b.rotation)) {
      stored.points[1].y = static_cast<float>(stored.points[0].y + w / c.zoom);
      box.y2 = box.y1 + w;
    } else {
      stored.points[1].x = static_cast<float>(stored.points[0].x + w / c.zoom);
      box.x2 = box.x1 + w;
    }
  }
  if (b.contentMode > 0) {
    CanvasBox frame = box;
    if (std::abs(b.areaWidth) > 1e-7f) {
      const float area = static_cast<float>(b.areaWidth * c.zoom);
      if (turned(b.rotation))
        frame.y2 = frame.y1 + area;
      else
        frame.x2 = frame.x1 + area;
    }
    drawVariableFrame(c.canvas, frame, kBarcodeFrameMargin);
  }
  stored.runtimeFlag = barcode::checkBarcodeData(b.symbology, value, b.gs1Layout);
  if (stored.runtimeFlag == 0)
    drawFailureIcon(c.canvas, box);
  else if (objectRunsOffLabel(stored, c.document.labelPage))
    drawOffLabelMark(c.canvas, box);
}

// A data-source paragraph shows its field (name or preview value), one
// typed at print time its stored lines.
std::vector<std::string> paragraphLines(const CanvasStepContext& c, const LabelObject& o) {
  const document::ParagraphSettings& p = o.paragraph();
  if (p.contentMode == static_cast<int>(document::ParagraphContentMode::SourceField)) {
    if (c.settings.dataSourceDisplay == 2 && data::dataSourceHasPreviewRows(c.document, p.source.sourceName))
      return {data::dataSourcePreviewValue(c.document, p.source.sourceName, p.source.fieldNumber)};
    return {p.source.fieldName};
  }
  return p.lines;
}

void paragraphStep(const CanvasStepContext& c, int i, const LabelObject& copy) {
  c.canvas.useDocumentUnits(c.zoom, c.originX, c.originY);
  drawParagraphStep(c.canvas.dc(), c.document, i, documentBox(copy), paragraphLines(c, copy));
  c.canvas.useCanvasUnits();
  if (copy.paragraph().contentMode >= 1) drawVariableFrame(c.canvas, c.boxOf(copy), 0.0f);
}

void drawMissingPictureMark(const CanvasStepContext& c, const LabelObject& o, const std::string& name) {
  const CanvasBox box = c.boxOf(o);
  gdi::DeviceContext& dc = c.canvas.dc();
  dc.selectPen(gdi::Pen{gdi::PenStyle::Solid, 0, 0});
  dc.selectBrush(gdi::Brush::null());
  const gdi::Rect r{truncToInt(box.x1), truncToInt(box.y1), truncToInt(box.x2), truncToInt(box.y2)};
  dc.rectangle(r);
  dc.moveTo({r.left, r.top});
  dc.lineTo({r.right, r.bottom});
  dc.moveTo({r.left, r.bottom});
  dc.lineTo({r.right, r.top});
  DeviceLinearTarget text(dc, kHundredthsMmPerPoint);
  text.setFont(document::FontSpec{});
  text.setTextColor(kVariableFrameColour);
  const int w = text.textWidth(name), h = text.textHeight(name);
  text.writeText(truncToInt(box.x1 + (box.x2 - box.x1 - w) / 2), truncToInt(box.y1 + h / 2.0f), name);
}

void pictureStep(const CanvasStepContext& c, int i, const LabelObject& copy) {
  const document::PictureSettings& p = copy.picture();
  using Kind = document::PictureSourceKind;
  if (p.sourceKind == static_cast<int>(Kind::LinkedFile) &&
      !file::fileExists(platform::resolveLinkedPath(p.path, c.document.currentFilePath))) {
    drawMissingPictureMark(c, copy, missingPictureText());
    return;
  }
  if (p.sourceKind == static_cast<int>(Kind::SourceField) && !p.sourceName.empty()) {
    drawMissingPictureMark(c, copy, p.sourceName);
    return;
  }
  drawByPrinterStep(c, i, copy, std::string());
}

}  // namespace

std::string missingPictureText() { return platform::gbk("图片链接丢失"); }

void drawObjectOnCanvas(const CanvasStepContext& c, int i, LabelObject copy, const std::string& value) {
  c.canvas.useCanvasUnits();
  switch (copy.objectType()) {
    case ObjectType::Line:
    case ObjectType::Circle:
    case ObjectType::Rectangle:
    case ObjectType::FilledRectangle:
    case ObjectType::Diamond:
    case ObjectType::Curve:
    case ObjectType::Polygon:
      drawByPrinterStep(c, i, copy, std::string());
      break;
    case ObjectType::Paragraph:
      paragraphStep(c, i, copy);
      break;
    case ObjectType::Picture:
      pictureStep(c, i, copy);
      break;
    case ObjectType::DataSource: {
      const CanvasBox box = c.boxOf(copy);
      drawDataSourcePicture(c.canvas, box.x1, box.y1, copy.dataSource().kind != 0);
      break;
    }
    case ObjectType::Text:
      copy.text().text = value;
      textStep(c, i, copy, value);
      break;
    case ObjectType::Barcode:
      copy.barcode().data = value;
      barcodeStep(c, i, copy, value);
      break;
    case ObjectType::Code2D:
      copy.code2d().data = value;
      drawCode2DOnCanvas(c, i, copy);
      break;
    default:
      break;
  }
}

}  // namespace qb::render
