#pragma once

namespace qb::document {

// A point in document coordinates, 0.01 mm from the label's top-left corner.
struct DocPoint {
  float x = 0.0f;
  float y = 0.0f;

  bool operator==(const DocPoint&) const = default;
};

}  // namespace qb::document
