#pragma once
// The print settings window's thumbnail of the first page: the sheet
// (white) or the label roll (silver) scaled to the thumbnail control, every
// slot of the page in the label's outline shape, and from the start slot on
// each label of the run with its number in print order; the slots the run
// leaves empty in grey.

#include <cstdint>

#include "document/label_page.h"
#include "document/label_settings.h"
#include "render/canvas/canvas_surface.h"

namespace qb::print {

inline constexpr std::int32_t kThumbnailSheetColour = 0xFFFFFF;
inline constexpr std::int32_t kThumbnailRollColour = 0xC0C0C0;
inline constexpr std::int32_t kThumbnailEmptySlotColour = 0x808080;

// The thumbnail control as the window is designed.
inline constexpr int kThumbnailWidth = 193;
inline constexpr int kThumbnailHeight = 247;

struct ThumbnailRun {
  int across = 0;  // the run's slots across and down a page
  int down = 0;
  std::int64_t quantity = 0;  // labels of the run
  int controlWidth = kThumbnailWidth;
  int controlHeight = kThumbnailHeight;
};

// Millimetres as whole pixels of the reference screen, across and down.
int thumbnailPixelsX(float mm);
int thumbnailPixelsY(float mm);

// How many of `count` slots of `step` pixels after `start` begin inside
// `extent`: the rest cannot be seen, and a step of nothing shows one.
int visibleSlots(int count, int start, int step, int extent);

// Sizes `canvas` to the scaled page and draws it. A page or label that has
// no size to scale by leaves a one-pixel canvas with nothing on it.
void drawLayoutThumbnail(render::CanvasSurface& canvas, const document::LabelSettings& settings,
                         const document::LabelPage& label, const ThumbnailRun& run);

}  // namespace qb::print
