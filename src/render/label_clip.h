#pragma once
// The clip region of a label's outline: objects drawn while it is selected
// are cut at the label's shape (rectangle, ellipse, rounded rectangle or
// diamond), not only at its box.

#include <optional>

#include "platform/gdi/device/device_context.h"

namespace qb::render {

struct LabelOutline {
  platform::gdi::Rect box;  // the label's box
  int shape = 0;            // 0 rectangle, 1 ellipse, 2 rounded rectangle, 3 diamond
  int corner = 0;           // rounded rectangles: the corner ellipse's width and height
};

struct LabelClipOptions {
  // The box and corner are device pixels already; otherwise they are the
  // context's logical units and go through its mapping.
  bool deviceUnits = false;
};

// The region of the outline in the device pixels of `dc`; nullopt for a
// shape code outside 0 to 3 (such a label is not clipped by its shape).
std::optional<platform::gdi::ClipRegion> labelClipRegion(const platform::gdi::DeviceContext& dc,
                                                         const LabelOutline& outline,
                                                         const LabelClipOptions& options = {});

// Selects the outline's region on `dc`; a shape code outside 0 to 3
// leaves the clip as it is. True when a region was selected.
bool clipToLabelOutline(platform::gdi::DeviceContext& dc, const LabelOutline& outline,
                        const LabelClipOptions& options = {});

}  // namespace qb::render
