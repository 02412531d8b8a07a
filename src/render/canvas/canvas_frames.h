#pragma once
// The design canvas's own marks on objects, in canvas units: the red dotted
// frame of variable content, the failure picture of a code whose data does
// not encode, and the pictures of the data-source objects. The icons keep
// their size in screen pixels at every zoom.

#include "platform/gdi/device/device_context.h"
#include "render/canvas/canvas_surface.h"

namespace qb::render {

struct CanvasBox {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Side of the failure icon and of the data-source pictures, in pixels.
inline constexpr int kCanvasIconPixels = 24;
inline constexpr platform::gdi::Rgb kVariableFrameColour = 0x0000FF;

// A dotted red rectangle; `margin` canvas units outside the box.
void drawVariableFrame(CanvasSurface& canvas, const CanvasBox& box, float margin);
// The failure icon (a red disc with a white diagonal cross) centred in the box.
void drawFailureIcon(CanvasSurface& canvas, const CanvasBox& box);
// A code's failure picture: the box outlined, silver dotted diagonals, the icon.
void drawFailurePicture(CanvasSurface& canvas, const CanvasBox& box);
// A symbol that runs past the label's edge, which printing refuses: a red
// frame around it and the failure icon in its middle.
void drawOffLabelMark(CanvasSurface& canvas, const CanvasBox& box);
// The picture of a data-source object with its top-left corner at (x, y):
// a database drum for a defined source, an empty drum outline without kind.
void drawDataSourcePicture(CanvasSurface& canvas, float x, float y, bool defined);
// A text in red, centred across the box, half a text height below its top.
void writeCentredName(CanvasSurface& canvas, const CanvasBox& box, const std::string& gbk);

}  // namespace qb::render
