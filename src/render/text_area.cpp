#include "render/text_area.h"

#include <algorithm>

#include "platform/numbers.h"

namespace qb::render {

TextAreaPlacement placeTextInArea(int alignment, double area, double width, int characters,
                                  const std::function<std::int32_t(float)>& toDevice) {
  TextAreaPlacement p;
  const std::int32_t spare = toDevice(static_cast<float>(area - width));
  if (alignment == kAreaDistributed) {
    if (characters >= 2 && area >= width - 1e-7) {
      p.gap = std::max(0, platform::truncToInt(area - width) / (characters - 1));
      return p;
    }
    alignment = kAreaCentre;
  }
  if (alignment == kAreaCentre) p.shift = spare / 2;
  if (alignment == kAreaEnd) p.shift = spare;
  return p;
}

}  // namespace qb::render
