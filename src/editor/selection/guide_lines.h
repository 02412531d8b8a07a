#pragma once
// Guide lines: reference lines across the whole design canvas, vertical at
// an x or horizontal at a y (document units), dragged out of the rulers,
// picked and moved with the pointer and nudged with the arrow keys. They
// belong to the label and are never printed.
#include <cstdint>

#include "editor/selection/selection_views.h"

namespace qb::editor {

// A guide is hit closer than this on its own axis (document units, at every zoom).
inline constexpr float kGuideReach = 50.0f;
inline constexpr platform::gdi::Rgb kGuideFeedbackColour = 0xFFFF00;

// The first guide (from 1) whose line passes closer than kGuideReach to
// the mouse position (pixels), or 0.
int findGuideLineAt(const document::LabelDocument& doc, const ViewTransform& view, std::int32_t x,
                    std::int32_t y);

// Moves the selected guide to the release position (pixels) and redraws;
// false when no guide of that number exists.
bool applyGuideMove(SelectionContext& context, std::int32_t x, std::int32_t y);

// A press on a ruler: starts dragging out a guide unless a figure or a
// drawing is open, the in-place editor is shown or no label is open.
// `vertical` is the orientation the new guide takes in every case.
void beginGuideDrag(SelectionContext& context, bool vertical);
// A release on a ruler: the drag ends and nothing is created.
void cancelGuideDrag(SelectionContext& context);
// The guide at the mouse (pixels) across the work canvas, shown on the
// visible one; the drag box keeps its ends.
void drawGuideFeedback(SelectionContext& context, FloatPoint mouse, DragBox& dragBox);
// The end of a drag out of a ruler: the guide at the drag box's second
// corner (canvas units) is appended and selected.
void createGuideFromDragBox(SelectionContext& context, const DragBox& dragBox);

}  // namespace qb::editor
