#include "render/barcode/multicolour.h"

#include <string>

#include "platform/numbers.h"
#include "platform/random_source.h"

namespace qb::render {

namespace {

bool inRange(const std::string& range, int n, int& first) {
  if (range == document::kAllCharactersRange) {
    first = 1;
    return true;
  }
  const size_t dash = range.find('-');
  if (dash == std::string::npos) return false;
  const int a = platform::truncToInt(platform::leadingNumber(range.substr(0, dash)));
  const int b = platform::truncToInt(platform::leadingNumber(range.substr(dash + 1)));
  first = a;
  return a <= n && n <= b;
}

WinColor randomRgb() {
  platform::RandomSource& random = platform::activeRandom();
  const WinColor r = static_cast<WinColor>(random.between(0, 255));
  const WinColor g = static_cast<WinColor>(random.between(0, 255));
  const WinColor b = static_cast<WinColor>(random.between(0, 255));
  return r | (g << 8) | (b << 16);
}

WinColor listColor(const document::MultiColourSettings& s, int i) {
  return static_cast<WinColor>(s.colours[static_cast<size_t>(i - 1)]);
}

}  // namespace

WinColor pickCharacterColor(const document::MultiColourSettings& s, int n, WinColor fallback) {
  if (s.enabled != 1 || s.colours.empty()) return fallback;
  const int k = static_cast<int>(s.colours.size());
  int first = 1;
  if (!inRange(s.range, n, first)) return fallback;
  switch (s.order) {
    case 0: {
      const int i = ((n - first) % k) + 1;
      return (i >= 1 && i <= k) ? listColor(s, i) : fallback;
    }
    case 1:
      return listColor(s, platform::activeRandom().between(1, k));
    case 2:
      return randomRgb();
    default:
      return 0;
  }
}

WinColor pickCharacterColor(const document::MultiColourSettings* settings, int n, WinColor fallback) {
  return settings ? pickCharacterColor(*settings, n, fallback) : fallback;
}

std::vector<int> shuffleIndices(int n) {
  std::vector<int> left;
  for (int i = 1; i <= n; ++i) left.push_back(i);
  std::vector<int> out;
  while (!left.empty()) {
    const int pick = platform::activeRandom().between(1, static_cast<int>(left.size()));
    out.push_back(left[static_cast<size_t>(pick - 1)]);
    left.erase(left.begin() + (pick - 1));
  }
  return out;
}

namespace {
constexpr int kMarked = -100;

std::vector<ColorRegion> styleRegions(int style, int n) {
  const int d = n - 6;
  const int h = n / 2;
  std::vector<ColorRegion> corners = {{1, 1, 7, 7}, {d, 1, n, 7}, {1, d, 7, n}};
  switch (style) {
    case 1:
    case 5:
      corners.push_back({1, 1, n, n});
      return corners;
    case 2:
    case 6:
      corners.push_back({1, 1, n, n, kMarked});
      return corners;
    case 3:
    case 7:
      return {{1, 1, h + 1, h}, {h + 2, 1, n, h}, {1, h + 1, h + 1, n}, {h + 2, h + 1, n, n}};
    case 4:
    case 8:
      corners.insert(
          corners.end(),
          {{d, d, n, n}, {8, 1, d, 7}, {1, 8, 7, d}, {8, 8, n - 7, n - 7}, {d, 8, n, d}, {8, d, n, n}});
      return corners;
    default:
      return {};
  }
}
}  // namespace

std::vector<ColorRegion> buildColorRegions(const document::MultiColourSettings& s, int n) {
  if (s.enabled != 1 || s.colours.empty()) return {};
  const int style = platform::truncToInt(platform::leadingNumber(s.range));
  std::vector<ColorRegion> regions = styleRegions(style, n);
  const int k = static_cast<int>(s.colours.size());
  const std::vector<int> shuffled = s.order == 1 ? shuffleIndices(k) : std::vector<int>{};
  for (size_t i = 0; i < regions.size(); ++i) {
    ColorRegion& r = regions[i];
    if (r.color == kMarked) {
      r.color = s.order == 2 ? kRandomRgb : kRandomFromList;
      continue;
    }
    const int number = static_cast<int>(i) + 1;
    if (s.order == 0)
      r.color = listColor(s, ((number - 1) % k) + 1);
    else if (s.order == 1)
      r.color =
          number <= k ? static_cast<std::int64_t>(listColor(s, shuffled[i])) : std::int64_t{kNoRegionColor};
    else
      r.color = randomRgb();
  }
  return regions;
}

namespace {
bool inFinder(int c, int r, int n) {
  const bool top = r <= 7, left = c <= 7, right = c >= n - 6, bottom = r >= n - 6;
  return (top && left) || (top && right) || (left && bottom);
}
}  // namespace

ModuleColor pickModuleColor(const document::MultiColourSettings& s, const std::vector<ColorRegion>& regions,
                            int column, int row, int n, WinColor fallback) {
  ModuleColor out{fallback, FinderFlag::Square};
  if (s.enabled != 1) return out;
  const ColorRegion* hit = nullptr;
  for (const ColorRegion& r : regions) {
    if (r.x1 <= column && column <= r.x2 && r.y1 <= row && row <= r.y2) {
      hit = &r;
      break;
    }
  }
  if (hit == nullptr || hit->color == kNoRegionColor) return out;
  if (platform::truncToInt(platform::leadingNumber(s.range)) > 4) {
    const bool corner =
        (column == 1 && row == 1) || (column == n - 6 && row == 1) || (column == 1 && row == n - 6);
    out.finder =
        corner ? FinderFlag::RingsHere : (inFinder(column, row, n) ? FinderFlag::Skip : FinderFlag::Square);
  }
  if (hit->color == kRandomFromList)
    out.color = listColor(s, platform::activeRandom().between(1, static_cast<int>(s.colours.size())));
  else if (hit->color == kRandomRgb)
    out.color = randomRgb();
  else
    out.color = static_cast<WinColor>(hit->color);
  return out;
}

}  // namespace qb::render
