/*
 * Hands out one shared constant list of thirteen resolutions, whose order is not ascending.
 */
#include "file/design_resolutions.h"

namespace qb::file {

const std::array<std::int32_t, 13>& designResolutions() {
  static const std::array<std::int32_t, 13> list = {200, 203, 300, 400, 600, 1200, 120,
                                                    150, 180, 240, 360, 720, 1440};
  return list;
}

}  // namespace qb::file
