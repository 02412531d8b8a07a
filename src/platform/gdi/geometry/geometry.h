#pragma once
// Integer points, sizes and rectangles of device and logical space.

#include <climits>
#include <cstdint>

namespace qb::platform::gdi {

inline int32_t saturate(int64_t v) {
  return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}

// |v|, with the most negative value answering the most positive one.
inline int32_t magnitude(int32_t v) { return v == INT32_MIN ? INT32_MAX : (v < 0 ? -v : v); }

struct Point {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are exclusive wherever a rectangle is filled.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  // Saturated, so that rectangles spanning the whole range stay defined.
  int32_t width() const { return saturate(int64_t{right} - left); }
  int32_t height() const { return saturate(int64_t{bottom} - top); }
  bool isEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect normalized(Rect r) {
  if (r.left > r.right) {
    int32_t t = r.left;
    r.left = r.right;
    r.right = t;
  }
  if (r.top > r.bottom) {
    int32_t t = r.top;
    r.top = r.bottom;
    r.bottom = t;
  }
  return r;
}

inline Rect intersected(const Rect& a, const Rect& b) {
  Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (r.isEmpty()) return Rect{};
  return r;
}

}  // namespace qb::platform::gdi
