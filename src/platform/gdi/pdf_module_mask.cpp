#include "platform/gdi/pdf_module_mask.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace qb::platform::gdi {
namespace {

// Samples of a picture beyond this are written as rectangles instead.
constexpr int64_t kMaxSamples = int64_t{1} << 22;

// How one axis of the page is sampled: a sample a module when the modules
// lie edge to edge, all as wide, one way; else a sample a pixel.
struct AxisSamples {
  int32_t origin = 0;  // the first pixel
  int32_t pixels = 0;
  int32_t count = 0;
  std::vector<std::pair<int32_t, int32_t>> cover;  // samples [first, end) of each span
};

AxisSamples sampleAxis(const std::vector<GridSpan>& spans) {
  AxisSamples axis;
  if (spans.empty()) return axis;
  int32_t low = spans.front().low(), high = spans.front().high();
  for (const GridSpan& s : spans) {
    low = std::min(low, s.low());
    high = std::max(high, s.high());
  }
  axis.origin = low;
  axis.pixels = high - low;
  const int32_t width = spans.front().high() - spans.front().low();
  bool forward = width > 0, backward = width > 0;
  for (size_t k = 1; k < spans.size() && (forward || backward); ++k) {
    const bool same = spans[k].high() - spans[k].low() == width;
    forward = forward && same && spans[k].low() == spans[k - 1].high();
    backward = backward && same && spans[k].high() == spans[k - 1].low();
  }
  const auto n = static_cast<int32_t>(spans.size());
  axis.cover.reserve(spans.size());
  if (forward || backward) {
    axis.count = n;
    for (int32_t k = 0; k < n; ++k) axis.cover.emplace_back(forward ? k : n - 1 - k, forward ? k + 1 : n - k);
    return axis;
  }
  axis.count = axis.pixels;
  for (const GridSpan& s : spans) axis.cover.emplace_back(s.low() - low, s.high() - low);
  return axis;
}

// The columns' edges the samples follow: one set when every row's are
// the same on the page, else each row's in turn.
std::vector<GridSpan> alongEdges(const ModuleGrid& grid, bool& perRow) {
  perRow = false;
  const auto n = static_cast<std::ptrdiff_t>(grid.columnCount);
  if (!grid.columnsPerRow()) return grid.columns;
  for (auto row = grid.columns.begin() + n; row < grid.columns.end(); row += n)
    if (!std::equal(row, row + n, grid.columns.begin())) {
      perRow = true;
      return grid.columns;
    }
  return {grid.columns.begin(), grid.columns.begin() + n};
}

// Which colour each sample ends with, the modules laid in their order: a
// module's own cell where both axes sample modules (no two then share a
// sample), else every sample each module covers.
std::vector<uint8_t> sampleColours(const ModuleGrid& grid, const AxisSamples& x, const AxisSamples& y,
                                   bool perRow) {
  const auto width = static_cast<size_t>(x.count);
  std::vector<uint8_t> owner(width * static_cast<size_t>(y.count), 0);
  const size_t n = grid.columnCount;
  const bool modules =
      x.count == static_cast<int32_t>(x.cover.size()) && y.count == static_cast<int32_t>(y.cover.size());
  for (size_t r = 0; r < grid.rows.size(); ++r)
    for (size_t c = 0; c < n; ++c) {
      const uint8_t color = grid.cell(r, c);
      const size_t a = perRow ? r * n + c : c;
      const auto [x0, x1] = x.cover[grid.rowsAlongX ? r : a];
      const auto [y0, y1] = y.cover[grid.rowsAlongX ? a : r];
      if (modules) {
        owner[static_cast<size_t>(y0) * width + static_cast<size_t>(x0)] = color;
        continue;
      }
      if (color == 0) continue;
      for (int32_t v = y0; v < y1; ++v)
        std::memset(owner.data() + static_cast<size_t>(v) * width + static_cast<size_t>(x0), color,
                    static_cast<size_t>(x1 - x0));
    }
  return owner;
}

}  // namespace

std::optional<std::vector<ModuleMask>> moduleMasksOf(const ModuleGrid& grid) {
  bool perRow = false;
  const std::vector<GridSpan> along = alongEdges(grid, perRow);
  const AxisSamples x = sampleAxis(grid.rowsAlongX ? grid.rows : along);
  const AxisSamples y = sampleAxis(grid.rowsAlongX ? along : grid.rows);
  if (x.count <= 0 || y.count <= 0) return std::vector<ModuleMask>{};
  if (int64_t{x.count} * y.count > kMaxSamples) return std::nullopt;
  const std::vector<uint8_t> owner = sampleColours(grid, x, y, perRow);
  const auto width = static_cast<size_t>(x.count);
  const size_t stride = (width + 7) / 8;
  std::vector<ModuleMask> masks;
  for (size_t k = 1; k <= grid.colors.size(); ++k) {
    ModuleMask mask;
    mask.area = QRect(x.origin, y.origin, x.pixels, y.pixels);
    mask.columns = x.count;
    mask.rows = y.count;
    mask.color = grid.colors[k - 1];
    mask.bits.assign(stride * static_cast<size_t>(y.count), 0);
    bool any = false;
    for (size_t v = 0; v < static_cast<size_t>(y.count); ++v) {
      const uint8_t* from = owner.data() + v * width;
      uint8_t* row = mask.bits.data() + v * stride;
      for (size_t u = 0; u < width; ++u) {
        const bool set = from[u] == k;
        row[u >> 3] = static_cast<uint8_t>(row[u >> 3] | (set << (7 - (u & 7))));
        any = any || set;
      }
    }
    if (any) masks.push_back(std::move(mask));
  }
  return masks;
}

}  // namespace qb::platform::gdi
