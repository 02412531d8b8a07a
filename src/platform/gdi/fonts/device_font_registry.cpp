// The device fonts of the process: one for each request and size in use,
// shared by every thread. Each thread looks in the few fonts it used last
// before it takes the registry's lock.

#include <cmath>
#include <mutex>
#include <vector>

#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/gui_application.h"
#include "platform/gdi/geometry/geometry.h"

namespace qb::platform::gdi {
namespace {

// A request without a height asks for the default cell of 16 pixels.
constexpr int32_t kDefaultCellPixels = 16;

struct FontKey {
  const FontRequest& request;
  int32_t height;
  double width;
};

// Fonts by their request and size, the oldest let go first; `kEntries`
// bounds what one holds. Fonts made for the other script fall back to the
// other fonts: a new generation empties it.
template <size_t kEntries>
struct FontMemo {
  struct Entry {
    FontRequest request;
    int32_t height = 0;
    double width = 0;
    std::shared_ptr<const DeviceFont> font;
  };
  std::vector<Entry> entries;
  size_t next = 0;
  uint64_t generation = 0;

  const std::shared_ptr<const DeviceFont>* find(const FontKey& key, uint64_t now) {
    if (generation != now) {
      entries.clear();
      next = 0;
      generation = now;
    }
    for (const Entry& e : entries)
      if (e.height == key.height && e.width == key.width && e.request == key.request) return &e.font;
    return nullptr;
  }

  void keep(const FontKey& key, std::shared_ptr<const DeviceFont> font) {
    Entry made{key.request, key.height, key.width, std::move(font)};
    if (entries.size() < kEntries) {
      entries.push_back(std::move(made));
      return;
    }
    entries[next] = std::move(made);
    next = (next + 1) % kEntries;
  }
};

// Every thread's fonts: a label's texts, sizes and fits use a few dozen.
constexpr size_t kFontsOfTheProcess = 128;
// What a thread measures and draws one text object with.
constexpr size_t kFontsOfAThread = 8;

struct Registry {
  std::mutex mutex;
  FontMemo<kFontsOfTheProcess> fonts;
};

Registry& registry() {
  // Never destroyed: a thread may draw while the process ends.
  static Registry* const r = new Registry;
  return *r;
}

std::shared_ptr<const DeviceFont> sharedFont(const FontKey& key, uint64_t generation) {
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  if (const auto* found = r.fonts.find(key, generation)) return *found;
  auto made = std::make_shared<const DeviceFont>(key.request, key.height, key.width);
  r.fonts.keep(key, made);
  return made;
}

}  // namespace

std::shared_ptr<const DeviceFont> resolveDeviceFont(const FontRequest& request, const Mapping& mapping) {
  requireGuiApplication();
  int32_t height =
      request.height == 0 ? kDefaultCellPixels : magnitude(mapping.lengthYToDevice(request.height));
  if (height < 1) height = 1;
  // The width unrounded: a character's share of a few pixels, rounded to
  // whole ones, would be a sixth narrower or wider.
  const double width = std::abs(double(request.width) * mapping.scaleX());
  const FontKey key{request, height, width};
  const uint64_t generation = fallbackGeneration();
  thread_local FontMemo<kFontsOfAThread> recent;
  if (const auto* found = recent.find(key, generation)) return *found;
  std::shared_ptr<const DeviceFont> font = sharedFont(key, generation);
  recent.keep(key, font);
  return font;
}

}  // namespace qb::platform::gdi
