#include "render/brush_handle.h"

#include <span>

#include "platform/gdi/pictures/picture.h"

namespace qb::render {

using namespace platform::gdi;

std::optional<Brush> BrushHandle::make(std::optional<Rgb> color, const std::string* pictureBytes) {
  if (isValid() || color.has_value() == (pictureBytes != nullptr)) return std::nullopt;
  Brush brush;
  if (pictureBytes) {
    picture_.clear();
    pictureBitmap_.reset();
    Picture loaded =
        loadPicture(std::span(reinterpret_cast<const uint8_t*>(pictureBytes->data()), pictureBytes->size()));
    if (loaded.isEmpty()) return std::nullopt;
    std::optional<Dib> dib = Dib::fromImage(loaded.image);
    if (!dib) return std::nullopt;
    picture_ = *pictureBytes;
    pictureBitmap_ = std::make_shared<const Dib>(std::move(*dib));
    brush = Brush::patterned(pictureBitmap_);
  } else {
    picture_.clear();
    pictureBitmap_.reset();
    brush = *color == platform::gdi::kNoColor ? Brush::null() : Brush::solid(*color & 0xFFFFFF);
    color_ = *color;
  }
  object_ = BrushObject::make(brush);
  held_ = true;
  return brush;
}

bool BrushHandle::hasPicture() {
  if (!isValid()) {
    picture_.clear();
    pictureBitmap_.reset();
    return false;
  }
  return !picture_.empty();
}

std::optional<Brush> BrushHandle::handle() const {
  if (!isValid()) return std::nullopt;
  return *object_.get();
}

bool BrushHandle::release() {
  if (!object_.destroy()) return !held_;
  object_.clear();
  held_ = false;
  color_ = kNone;
  picture_.clear();
  pictureBitmap_.reset();
  return true;
}

std::shared_ptr<const Dib> BrushHandle::pictureHandle() {
  if (!isValid()) {
    picture_.clear();
    pictureBitmap_.reset();
    return nullptr;
  }
  return pictureBitmap_;
}

}  // namespace qb::render
