#pragma once
// Outlines drawn with the inverting dotted pen straight onto the visible
// canvas, so that drawing one a second time restores every pixel under it:
// the frames of pictures, texts, codes, data sources, the zoom and
// area-centre drags, the polygon's rubber segment, and the outlines of
// objects being moved or resized. The editor's feedbackShapes lists exactly
// the outlines now on the screen.
#include "editor/gestures/gesture_context.h"

namespace qb::editor {

// Dotted one-pixel pen, inverting (R2_NOT), hollow brush, in canvas units.
void setInvertedOutlineStyle(render::CanvasSurface& canvas);
// Back to the copying mode, so that the marks drawn next show in their colours.
void endInvertedOutlines(render::CanvasSurface& canvas);
// One outline by its kind: a line, an ellipse, a diamond, a smoothed
// curve, a polygon, otherwise the rectangle of its corners.
void drawFeedbackShape(render::CanvasSurface& canvas, const FeedbackShape& shape);
// Draws every listed outline once more by its kind, then empties the list.
void eraseFeedbackShapes(GestureContext& context);

// The frames of the drawing tools and the drags, from `start` to `current`
// (pixels); Shift squares the frame.
enum class Frame { Picture, Text, Barcode, DataSource, Zoom, AreaCentre };
void drawFrameFeedback(GestureContext& context, Frame frame, FloatPoint start, FloatPoint current,
                       int keyState);
inline void drawPictureFrameFeedback(GestureContext& c, FloatPoint a, FloatPoint b, int keys) {
  drawFrameFeedback(c, Frame::Picture, a, b, keys);
}
inline void drawTextFrameFeedback(GestureContext& c, FloatPoint a, FloatPoint b, int keys) {
  drawFrameFeedback(c, Frame::Text, a, b, keys);
}
inline void drawBarcodeFrameFeedback(GestureContext& c, FloatPoint a, FloatPoint b, int keys) {
  drawFrameFeedback(c, Frame::Barcode, a, b, keys);
}
inline void drawDataSourceFrameFeedback(GestureContext& c, FloatPoint a, FloatPoint b, int keys) {
  drawFrameFeedback(c, Frame::DataSource, a, b, keys);
}
inline void drawZoomFrameFeedback(GestureContext& c, FloatPoint a, FloatPoint b, int keys) {
  drawFrameFeedback(c, Frame::Zoom, a, b, keys);
}
inline void drawAreaCentreFrameFeedback(GestureContext& c, FloatPoint a, FloatPoint b, int keys) {
  drawFrameFeedback(c, Frame::AreaCentre, a, b, keys);
}
// The open polygon's rubber segment from its last vertex to the mouse.
void drawPolygonFeedback(GestureContext& context, FloatPoint start, FloatPoint current, int keyState);

// Erase the listed outlines as segments, or as frames, and empty the list.
void eraseRubberSegments(GestureContext& context);
void eraseRubberFrames(GestureContext& context);
// After a full redraw: forgets the listed outlines without drawing them,
// and the open polygon and curve.
void cancelPointLists(GestureContext& context);

}  // namespace qb::editor
