#pragma once
// The new-label window's picture of one printed page: the sheet (white) or
// the label roll (silver) scaled to the preview canvas, each label of the
// page in its outline shape with its number in printing order.

#include "document/label_page.h"
#include "document/label_settings.h"
#include "render/canvas/canvas_surface.h"

namespace qb::newlabel {

struct PreviewChoices {
  bool ordinaryPrinter = true;
  bool portrait = true;
  bool mirror = false;
  bool rowByRow = true;
};

struct PreviewGrid {
  int across = 0;
  int down = 0;
  int labels = 0;  // labels per page: drawing stops after this one
};

inline constexpr std::int32_t kSheetColour = 0xFFFFFF;
inline constexpr std::int32_t kRollColour = 12632256;

// Composes the page on `page` (resized to the scaled page) for a preview
// canvas of `previewWidth` × `previewHeight` pixels: a portrait page is
// scaled to the canvas width, a landscape page to its height.
void drawNewLabelPreview(render::CanvasSurface& page, int previewWidth, int previewHeight,
                         const document::LabelSettings& settings, const document::LabelPage& label,
                         const PreviewChoices& choices, const PreviewGrid& grid);

}  // namespace qb::newlabel
