#pragma once
// The master redraw of the design canvas. Every change of the document,
// the selection, the guides, the zoom, the scroll position or a display
// setting ends in CanvasEditor::redrawCanvas, which rebuilds the whole
// picture on the hidden work canvas (page, display values, every visible
// object in array order, the guide lines), copies it to the visible and
// the backing canvas, and draws the selection marks (or the selected
// guide) on the visible canvas only. The backing canvas keeps the clean
// picture for the drag feedback of the editing tools.

#include <functional>
#include <optional>

#include "document/label_document.h"
#include "render/canvas/canvas_settings.h"
#include "render/canvas/canvas_surface.h"
#include "render/canvas/canvas_view.h"
#include "render/canvas/code2d_canvas_step.h"
#include "render/canvas/display_values.h"
#include "render/canvas/editing_state.h"
#include "render/canvas/selection_marks.h"
#include "render/text_fit_cache.h"

namespace qb::render {

// The steps of one redraw, as an observer sees them (tests).
enum class RedrawStep {
  ClearWork,
  LabelPage,
  Values,
  CombinedValues,
  Object,         // index: the object drawn
  Guide,          // index: the guide drawn
  Present,        // work canvas copied to the visible and the backing canvas
  SelectedGuide,  // index: the guide drawn on the visible canvas
  Marks,          // index: the object marked on the visible canvas
};
using RedrawObserver = std::function<void(RedrawStep step, int index)>;

struct DesignCanvases {
  CanvasSurface& visible;
  CanvasSurface& work;
  CanvasSurface& backing;
};

class CanvasEditor {
 public:
  CanvasEditor(document::LabelDocument& document, CanvasView& view, DesignCanvases canvases,
               const CanvasSettings& settings);

  void redrawCanvas();
  void leaveAreaCentreMode();
  // The guide across the visible canvas in cyan; `origin` (canvas units)
  // is this redraw's, or null to compute it from the view.
  void drawGuideLine(int index, const MmPoint* origin);
  void drawSelectionMarks(int index);
  // The marks of the objects in their order, as many calls of the above
  // draw them (selectAll marks every object).
  void drawSelectionMarksOf(const std::vector<int>& indexes);

  EditingState& editing() { return editing_; }
  const CanvasBox& handleBox() const { return handleBox_; }
  float paragraphLineHeight() const { return paragraphLineHeight_; }
  Code2DSymbolCache& symbolCache() { return codes_; }

  // Hooks of the editing tools and the window.
  std::function<void()> eraseRubberFrames;
  std::function<void(int cursor)> setCanvasCursor;
  std::function<InPlaceEditorState()> inPlaceEditor;
  std::function<text::Moment()> clock;  // null reads the platform clock
  RedrawObserver observer;

 private:
  // The marks' layout of object `index`; a data-source object takes the
  // size of its picture.
  std::optional<SelectionMarkLayout> markLayout(int index);
  void tell(RedrawStep step, int index = 0) const {
    if (observer) observer(step, index);
  }
  void drawPage();
  void drawObjects(const DisplayValues& values, MmPoint origin);
  void drawGuides(MmPoint origin);
  void drawGuideOn(CanvasSurface& canvas, const document::GuideLine& guide, MmPoint origin);
  float measureParagraphLine(const document::LabelObject& object);

  document::LabelDocument& document_;
  CanvasView& view_;
  DesignCanvases canvases_;
  const CanvasSettings& settings_;
  EditingState editing_;
  CanvasBox handleBox_;
  float paragraphLineHeight_ = 0.0f;
  Code2DSymbolCache codes_;
  // The canvas's own text fits, kept between redraws.
  TextFitCache fits_;
};

}  // namespace qb::render
