#pragma once
// A shared handle to a pen, brush or font: copies share one object, and
// deleting it through any copy makes every copy invalid, as platform
// handles behave when wrappers share them.

#include <memory>
#include <optional>

#include "platform/gdi/fonts/font_request.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/pen.h"

namespace qb::platform::gdi {

template <class T>
class GdiObject {
 public:
  GdiObject() = default;
  static GdiObject make(T value) {
    GdiObject object;
    object.slot_ = std::make_shared<std::optional<T>>(std::move(value));
    return object;
  }
  bool isValid() const { return slot_ && slot_->has_value(); }
  // nullptr when there is no object or it was deleted.
  const T* get() const { return isValid() ? &**slot_ : nullptr; }
  // Deletes the object for every holder; false when there was none to delete.
  bool destroy() {
    if (!isValid()) return false;
    slot_->reset();
    return true;
  }
  // Forgets the object without deleting it (this holder only).
  void clear() { slot_.reset(); }
  bool sameObject(const GdiObject& other) const { return slot_ && slot_ == other.slot_; }

 private:
  std::shared_ptr<std::optional<T>> slot_;
};

using PenObject = GdiObject<Pen>;
using BrushObject = GdiObject<Brush>;
using FontObject = GdiObject<FontRequest>;

}  // namespace qb::platform::gdi
