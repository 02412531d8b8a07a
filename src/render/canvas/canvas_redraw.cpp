#include "render/canvas/canvas_redraw.h"

#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"
#include "platform/numbers.h"
#include "render/barcode/device_linear_target.h"
#include "render/canvas/canvas_object_steps.h"
#include "render/canvas/canvas_units.h"
#include "render/canvas/cursor_codes.h"
#include "render/canvas/label_page_drawing.h"
#include "render/renderer_shapes.h"

namespace qb::render {

namespace gdi = platform::gdi;
using platform::truncToInt;

namespace {

constexpr int kAreaCentrePick = 3;
constexpr int kPointer = 2;
constexpr gdi::Rgb kSelectedGuideColour = 0xFFFF00;

}  // namespace

CanvasEditor::CanvasEditor(document::LabelDocument& document, CanvasView& view, DesignCanvases canvases,
                           const CanvasSettings& settings)
    : document_(document), view_(view), canvases_(canvases), settings_(settings) {}

void CanvasEditor::leaveAreaCentreMode() {
  if (editing_.toolMode != kAreaCentrePick) return;
  if (eraseRubberFrames) eraseRubberFrames();
  if (setCanvasCursor) setCanvasCursor(kArrowCursor);
  editing_.toolMode = kPointer;
}

void CanvasEditor::redrawCanvas() {
  leaveAreaCentreMode();
  canvases_.work.setBackground(settings_.canvasBackground);
  canvases_.work.clear();
  tell(RedrawStep::ClearWork);
  drawPage();
  MmPoint origin;
  if (!document_.objectList.empty() || !document_.guideLines.empty()) origin = view_.canvasOrigin();
  DisplayValueContext context{settings_.dataSourceDisplay, clock};
  const DisplayValues values = computeDisplayValues(document_, context);
  tell(RedrawStep::Values);
  if (values.hasCombinedData) tell(RedrawStep::CombinedValues);
  drawObjects(values, origin);
  drawGuides(origin);
  canvases_.visible.copyFrom(canvases_.work);
  canvases_.backing.copyFrom(canvases_.work);
  tell(RedrawStep::Present);
  if (editing_.selectedGuide >= 1) {
    drawGuideLine(editing_.selectedGuide, &origin);
    return;
  }
  std::vector<int> marked;
  if (document_.currentObject != 0) marked.push_back(document_.currentObject);
  marked.insert(marked.end(), document_.selection.begin(), document_.selection.end());
  drawSelectionMarksOf(marked);
}

void CanvasEditor::drawPage() {
  CanvasSurface& work = canvases_.work;
  work.useCanvasUnits();
  const MmPoint o = view_.viewOffset();
  const double z = view_.zoom();
  const document::LabelPage& page = document_.labelPage;
  const CanvasBox box{static_cast<float>(o.x * z * 100.0), static_cast<float>(o.y * z * 100.0),
                      static_cast<float>((o.x * 100.0 + page.width * 100.0) * z),
                      static_cast<float>((o.y * 100.0 + page.height * 100.0) * z)};
  drawLabelPageOnCanvas(work.dc(), page, box, static_cast<float>(page.cornerSize * z * 100.0), settings_);
  canvases_.backing.copyFrom(work);
  tell(RedrawStep::LabelPage);
}

void CanvasEditor::drawObjects(const DisplayValues& values, MmPoint origin) {
  CanvasStepContext context{document_, canvases_.work, settings_, view_.zoom(),
                            origin.x,  origin.y,       &codes_,   {.fits = &fits_}};
  const int count = static_cast<int>(document_.objectList.size());
  for (int i = 1; i <= count && i <= static_cast<int>(document_.objectList.size()); ++i) {
    const document::LayerEntry& entry = document_.objectList[static_cast<size_t>(i - 1)];
    if (entry.hidden == 1) continue;
    const std::string& value = static_cast<size_t>(i) <= values.values.size()
                                   ? values.values[static_cast<size_t>(i - 1)]
                                   : std::string();
    drawObjectOnCanvas(context, i, entry.object, value);
    tell(RedrawStep::Object, i);
  }
  canvases_.work.useCanvasUnits();
}

void CanvasEditor::drawGuideOn(CanvasSurface& canvas, const document::GuideLine& guide, MmPoint origin) {
  gdi::DeviceContext& dc = canvas.dc();
  const double z = view_.zoom();
  if (guide.orientation != 0) {
    const int x = truncToInt(static_cast<float>(guide.position * z + origin.x));
    dc.moveTo({x, 0});
    dc.lineTo({x, canvas.drawableHeight()});
  } else {
    const int y = truncToInt(static_cast<float>(guide.position * z + origin.y));
    dc.moveTo({0, y});
    dc.lineTo({canvas.drawableWidth(), y});
  }
}

void CanvasEditor::drawGuides(MmPoint origin) {
  CanvasSurface& work = canvases_.work;
  work.useCanvasUnits();
  const int count = static_cast<int>(document_.guideLines.size());
  for (int k = 1; k <= count; ++k) {
    if (k == editing_.selectedGuide) continue;
    work.dc().selectPen(penOf(work.dc().outputResolution(), settings_.guidePenStyle, 0.0f,
                              static_cast<int>(settings_.guidePenColour)));
    work.dc().setBkMode(gdi::BkMode::Transparent);
    drawGuideOn(work, document_.guideLines[static_cast<size_t>(k - 1)], origin);
    tell(RedrawStep::Guide, k);
  }
}

void CanvasEditor::drawGuideLine(int index, const MmPoint* origin) {
  if (index < 1 || index > static_cast<int>(document_.guideLines.size())) return;
  CanvasSurface& visible = canvases_.visible;
  visible.useCanvasUnits();
  visible.dc().selectPen(penOf(visible.dc().outputResolution(), settings_.guidePenStyle, 0.0f,
                               static_cast<int>(kSelectedGuideColour)));
  visible.dc().setBkMode(gdi::BkMode::Transparent);
  drawGuideOn(visible, document_.guideLines[static_cast<size_t>(index - 1)],
              origin ? *origin : view_.canvasOrigin());
  tell(RedrawStep::SelectedGuide, index);
}

float CanvasEditor::measureParagraphLine(const document::LabelObject& object) {
  document::FontSpec font = object.paragraph().font;
  font.size = static_cast<float>(truncToInt(font.size * view_.zoom()));
  DeviceLinearTarget target(canvases_.visible.dc(), kHundredthsMmPerPoint);
  target.setFont(font);
  return static_cast<float>(target.textHeight("b"));
}

void CanvasEditor::drawSelectionMarks(int index) {
  const std::optional<SelectionMarkLayout> layout = markLayout(index);
  if (!layout) return;
  handleBox_ = layout->handleBox;
  drawSelectionMarkLayout(canvases_.visible, *layout);
  tell(RedrawStep::Marks, index);
}

void CanvasEditor::drawSelectionMarksOf(const std::vector<int>& indexes) {
  std::vector<SelectionMarkLayout> layouts;
  std::vector<int> marked;
  for (int index : indexes) {
    std::optional<SelectionMarkLayout> layout = markLayout(index);
    if (!layout) continue;
    layouts.push_back(std::move(*layout));
    marked.push_back(index);
  }
  drawSelectionMarkLayouts(canvases_.visible, layouts, [&](size_t k) {
    handleBox_ = layouts[k].handleBox;
    tell(RedrawStep::Marks, marked[k]);
  });
}

std::optional<SelectionMarkLayout> CanvasEditor::markLayout(int index) {
  if (index < 1 || index > static_cast<int>(document_.objectList.size())) return std::nullopt;
  CanvasSurface& visible = canvases_.visible;
  visible.useCanvasUnits();
  document::LabelObject& object = document_.objectList[static_cast<size_t>(index - 1)].object;
  if (object.objectType() == document::ObjectType::Paragraph)
    paragraphLineHeight_ = measureParagraphLine(object);
  SelectionMarkInput input{document_,
                           view_.viewOffset(),
                           view_.zoom(),
                           settings_,
                           inPlaceEditor ? inPlaceEditor() : InPlaceEditorState{},
                           visible.drawableWidth(),
                           visible.drawableHeight(),
                           paragraphLineHeight_};
  std::optional<SelectionMarkLayout> layout = layoutSelectionMarks(input, index);
  if (!layout) return std::nullopt;
  // A data-source object's box is its picture's size at the zoom of the
  // marks.
  if (object.objectType() == document::ObjectType::DataSource && view_.zoom() > 0.0f) {
    const CanvasBox& b = layout->handleBox;
    object.points[1].x = static_cast<float>(object.points[0].x + (b.x2 - b.x1) / view_.zoom());
    object.points[1].y = static_cast<float>(object.points[0].y + (b.y2 - b.y1) / view_.zoom());
  }
  return layout;
}

}  // namespace qb::render
