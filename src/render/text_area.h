#pragma once
// Where a one-line text sits inside its area: moved to the centre or the end
// of the area, or spread over it with a gap between characters.

#include <cstdint>
#include <functional>

namespace qb::render {

enum TextAreaAlignment { kAreaStart = 0, kAreaCentre = 1, kAreaEnd = 2, kAreaDistributed = 3 };

struct TextAreaPlacement {
  std::int32_t shift = 0;  // device units along the text; negative when the text is wider
  std::int32_t gap = 0;    // 0.01 mm added between characters when distributed
};

// `area` and `width` in 0.01 mm, `characters` as counted in the text;
// `toDevice` turns a 0.01 mm length into device units.
TextAreaPlacement placeTextInArea(int alignment, double area, double width, int characters,
                                  const std::function<std::int32_t(float)>& toDevice);

}  // namespace qb::render
