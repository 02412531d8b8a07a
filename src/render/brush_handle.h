#pragma once
// A brush wrapper: a solid, null or picture-pattern brush, the colour it was
// made with and the picture of a pattern brush. Copies share one brush
// object: deleting it through one wrapper leaves the others holding a stale
// handle that reports itself invalid, and a second delete fails cleanly
// instead of freeing anything twice.

#include <memory>
#include <optional>
#include <string>

#include "platform/gdi/device/gdi_object.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/pictures/dib.h"

namespace qb::render {

using platform::gdi::Brush;
using platform::gdi::Rgb;

class BrushHandle {
 public:
  static constexpr int64_t kNone = -1;  // colour of an empty wrapper

  // Only when no valid brush is held and exactly one of colour and picture
  // is given; the new brush, else nullopt.
  std::optional<Brush> make(std::optional<Rgb> color, const std::string* pictureBytes);
  bool hasPicture();
  // The brush when it is valid.
  std::optional<Brush> handle() const;
  bool isValid() const { return object_.isValid(); }
  // True when the brush was deleted or there was none.
  bool release();
  int64_t color() const { return color_; }
  const std::string& picture() const { return picture_; }
  // The picture's bitmap when a valid brush is held (the picture is dropped
  // otherwise).
  std::shared_ptr<const platform::gdi::Dib> pictureHandle();
  // Whether two wrappers hold the same brush object.
  bool sharesBrushWith(const BrushHandle& other) const { return object_.sameObject(other.object_); }

 private:
  std::string picture_;
  std::shared_ptr<const platform::gdi::Dib> pictureBitmap_;
  platform::gdi::BrushObject object_;
  bool held_ = false;  // a brush was made and not deleted through this wrapper
  int64_t color_ = kNone;
};

}  // namespace qb::render
