#pragma once

#include <cstdint>

namespace qb::document {

struct DateSettings {
  std::int32_t style = 0;  // DateStyle 0..45
  std::int32_t dayOffset = 0;

  bool operator==(const DateSettings&) const = default;
};

struct TimeSettings {
  std::int32_t style = 0;  // TimeStyle 0..9
  std::int32_t minuteOffset = 0;

  bool operator==(const TimeSettings&) const = default;
};

}  // namespace qb::document
