#pragma once
// A change of the current picture as its page asks for it. The page's
// binding table stores into it; the picture page's own rules apply it.
#include <optional>
#include <string>

namespace qb::editor {

// The changes a picture-page control names; each is given or not.
struct PictureChange {
  std::optional<int> rotate;        // 1 clockwise, 2 counter-clockwise
  std::optional<int> mirror;        // 1 left to right, 2 top to bottom
  std::optional<std::string> path;  // GBK: a new picture file
  std::optional<int> transparentColour;
  bool naturalSize = false;
  std::optional<bool> lockAspect;
  std::optional<int> colourEffect;
  std::optional<int> threshold;   // with the black-and-white effect
  std::optional<int> sourceKind;  // a PictureSourceKind
};

}  // namespace qb::editor
