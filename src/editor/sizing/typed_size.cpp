// CanvasEditor::applyTypedSize: the total width and height typed into the
// size boxes given to the current object by the rules of its type. Shapes
// and pictures take the box, polygons and curves scale their points into
// it, a line keeps its direction, a linear barcode turns its length into a
// module width and its other side into a bar height, a two-dimensional code
// becomes a whole symbol of the module its governing side gives, texts
// refit their lettering and paragraphs rewrap.
#include <cmath>

#include "barcode/linear/data_check.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/geometry/shape_points.h"
#include "editor/panel/barcode_bindings.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/sizing/code_module_size.h"
#include "platform/numbers.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"
#include "render/barcode/output_units.h"

namespace qb::editor {
namespace {

constexpr double kTolerance = 1e-7;

bool isZero(double difference) { return std::fabs(difference) <= kTolerance; }
bool alongX(int rotation) { return rotation == 0 || rotation == 180; }

// The text the barcode shows: its value as last drawn, or its own data
// before the first drawing.
std::string barcodeText(const document::LayerEntry& entry) {
  if (!entry.runtimeText.empty()) return entry.runtimeText;
  const document::BarcodeSettings& b = entry.object.barcode();
  return b.affixOn != 0 ? b.prefix + b.data + b.suffix : b.data;
}

// The typed size, and the size the boxes showed (two decimals), in mm.
struct TypedSize {
  double width, height;
  double shownWidth, shownHeight;
};

// Whether the typed size leaves the object as it is: the size shown, an
// emptied box (no size, for a line too), no extent, a hidden or locked
// object (a hidden one is not edited, a locked one keeps its size), or a
// drawing tool of another type.
bool typedSizeRefused(const document::LayerEntry& entry, const TypedSize& t, bool emptied, int tool) {
  const document::ObjectType type = entry.object.objectType();
  if (isZero(t.width - t.shownWidth) && isZero(t.height - t.shownHeight)) return true;
  if (emptied) return true;
  if (type != document::ObjectType::Line && (t.width <= kTolerance || t.height <= kTolerance)) return true;
  if (type == document::ObjectType::Line && isZero(t.width) && isZero(t.height)) return true;
  if (entry.hidden != 0 || entry.locked != 0) return true;
  return tool != 0 && tool != document::typeCode(type);
}

// The module width that gives the barcode the typed length, shown in the
// panel, and the bar height when the side across the bars changed; false
// when the data has no modules, so that no width follows from a length.
bool fitBarcodeToTypedSize(PanelControls& c, document::LabelObject& copy, const std::string& text,
                           const TypedSize& t, const render::OutputResolution& units) {
  document::BarcodeSettings& b = copy.barcode();
  if (!barcode::linearDataEncodable(b.symbology, text)) return false;
  render::BarcodePainter& painter = render::barcodePainter();
  // The widths are measured with this barcode's own records (add-on,
  // bearer bars), not those of whatever barcode was drawn last.
  painter.renderer().loadRecords(b.symbology, b.bearerBars, b.options.eanUpc);
  painter.renderer().setAddOnSource(b.affixOn == 1 ? b.prefix + b.data + b.suffix : b.data);
  painter.fitModuleToWidthOfText(float(100.0 * (alongX(b.rotation) ? t.width : t.height)), copy, text, units);
  {
    platform::SuppressControlEvents suppressed;
    showMember(c, barcodeModuleWidthBinding(), b);
    if (barcode::isEanUpc(b.symbology))
      c.setCurrentIndex(panel::条码缩放组合框, magnificationIndexOfModuleWidth(b.options.moduleWidth));
  }
  const bool barSideChanged =
      alongX(b.rotation) ? !isZero(t.height - t.shownHeight) : !isZero(t.width - t.shownWidth);
  if (barSideChanged) {
    b.barHeight = painter.computeBarHeight(copy);
    c.setText(panel::条码条净高值, fixedText(b.barHeight / 100.0, 2));
  }
  return true;
}

}  // namespace

int CanvasEditor::applyTypedSize(platform::ControlName widthBox, platform::ControlName heightBox) {
  if (!controls_) return 0;
  PanelControls& c = *controls_;
  const QString widthText = c.text(widthBox).trimmed(), heightText = c.text(heightBox).trimmed();
  const double w = numberOf(widthText), h = numberOf(heightText);
  const int n = document_.currentObject;
  if (n == 0) return 1;
  if (n < 0 || n > int(document_.objectList.size())) return 0;
  document::LayerEntry& entry = document_.objectList[size_t(n - 1)];
  document::LabelObject copy = entry.object;
  const double exactWidth = std::fabs(copy.points[1].x - copy.points[0].x) / 100.0;
  const double exactHeight = std::fabs(copy.points[1].y - copy.points[0].y) / 100.0;
  const double cw = platform::roundHalfAway(exactWidth, 2), ch = platform::roundHalfAway(exactHeight, 2);
  auto restore = [&] {
    platform::SuppressControlEvents suppressed;
    c.setText(widthBox, fixedText(cw, 2));
    c.setText(heightBox, fixedText(ch, 2));
    return 0;
  };
  const document::ObjectType type = copy.objectType();
  const TypedSize typed{w, h, cw, ch};
  if (typedSizeRefused(entry, typed, widthText.isEmpty() || heightText.isEmpty(), editing().gestureTool) ||
      (isZero(w - exactWidth) && isZero(h - exactHeight)))
    return restore();

  document::DocPoint& first = copy.points[0];
  document::DocPoint& second = copy.points[1];
  if (type == document::ObjectType::Line) {
    // The first end stays; the line keeps the quadrant it points into.
    second.x = float(lineExtentX < 0 ? first.x - 100.0 * w : first.x + 100.0 * w);
    second.y = float(lineExtentY < 0 ? first.y - 100.0 * h : first.y + 100.0 * h);
  } else {
    second.x = float(first.x + 100.0 * w);
    second.y = float(first.y + 100.0 * h);
  }

  if (type == document::ObjectType::Barcode &&
      !fitBarcodeToTypedSize(c, copy, barcodeText(entry), typed, design_.resolution()))
    return restore();

  DragBox box{first.x, first.y, second.x, second.y};
  if (type == document::ObjectType::Polygon) {
    scalePolygonPoints(document_, n, box);
  } else if (type == document::ObjectType::Curve) {
    scaleCurvePoints(document_, n, box);
  } else if (type == document::ObjectType::Code2D) {
    resize2DCodeModules(*this, n, box.x1, box.y1, box.x2, box.y2);
    platform::SuppressControlEvents suppressed;
    c.setText(widthBox, fixedText((box.x2 - box.x1) / 100.0, 2));
    c.setText(heightBox, fixedText((box.y2 - box.y1) / 100.0, 2));
  } else {
    entry.object = copy;
  }

  if (type == document::ObjectType::Text) {
    views_->relayoutTextObject(n);
    selectComboItemByValue(c, panel::高级文字字号组合框, entry.object.text().font.size);
  } else if (type == document::ObjectType::Paragraph) {
    // The lines break again for the new width, and the in-place editor covers the new box.
    ObjectPropertyEditor properties(*this);
    properties.commitTextEditor();
    properties.placeTextEditor(box.x1, box.y1, box.x2, box.y2, true);
    properties.loadTextEditor();
    properties.commitTextEditor();
  }
  showSizeReadout();
  documentViews_->documentEdited();
  documentViews_->documentChanged();
  return 1;
}

}  // namespace qb::editor
