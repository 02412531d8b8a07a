#include "platform/gdi/pdf/pdf_module_mask.h"

#include <algorithm>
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

// Which colour each sample ends with where an axis samples pixels: every
// sample each module covers, the modules laid in their order.
std::vector<uint8_t> sampleColours(const ModuleGrid& grid, const AxisSamples& x, const AxisSamples& y,
                                   bool perRow) {
  const auto width = static_cast<size_t>(x.count);
  std::vector<uint8_t> owner(width * static_cast<size_t>(y.count), 0);
  const size_t n = grid.columnCount;
  for (size_t r = 0; r < grid.rows.size(); ++r)
    for (size_t c = 0; c < n; ++c) {
      const uint8_t color = grid.cell(r, c);
      if (color == 0) continue;
      const size_t a = perRow ? r * n + c : c;
      const auto [x0, x1] = x.cover[grid.rowsAlongX ? r : a];
      const auto [y0, y1] = y.cover[grid.rowsAlongX ? a : r];
      uint8_t* at = owner.data() + static_cast<size_t>(y0) * width + static_cast<size_t>(x0);
      for (int32_t v = y0; v < y1; ++v, at += width)
        for (int32_t u = 0; u < x1 - x0; ++u) at[u] = color;
    }
  return owner;
}

// The span each sample of a module-sampled axis is.
std::vector<size_t> spansOfSamples(const AxisSamples& axis) {
  std::vector<size_t> spans(static_cast<size_t>(axis.count));
  for (size_t k = 0; k < axis.cover.size(); ++k) spans[static_cast<size_t>(axis.cover[k].first)] = k;
  return spans;
}

// One mask per colour from `colourAt(u, v)`, the colour of sample u of row v.
template <typename ColourAt>
std::vector<ModuleMask> masksOf(const ModuleGrid& grid, const AxisSamples& x, const AxisSamples& y,
                                ColourAt colourAt) {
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
    unsigned any = 0;
    for (size_t v = 0; v < static_cast<size_t>(y.count); ++v) {
      uint8_t* row = mask.bits.data() + v * stride;
      unsigned byte = 0;
      for (size_t u = 0; u < width; ++u) {
        byte = (byte << 1) | unsigned{colourAt(u, v) == k};
        if ((u & 7) == 7) {
          row[u >> 3] = static_cast<uint8_t>(byte);
          any |= byte;
          byte = 0;
        }
      }
      if (width % 8 != 0) {
        row[width >> 3] = static_cast<uint8_t>(byte << (8 - width % 8));
        any |= byte;
      }
    }
    if (any != 0) masks.push_back(std::move(mask));
  }
  return masks;
}

// Sets samples [first, end) of a mask row, the first sample the highest bit.
void setSamples(uint8_t* row, int32_t first, int32_t end) {
  for (; first < end && (first & 7) != 0; ++first)
    row[first >> 3] |= static_cast<uint8_t>(0x80u >> (first & 7));
  for (; first + 8 <= end; first += 8) row[first >> 3] = 0xFF;
  for (; first < end; ++first) row[first >> 3] |= static_cast<uint8_t>(0x80u >> (first & 7));
}

// The mask of a grid of one colour, a row of the grid at a time: the
// samples its dark cells cover along x, set in one line, and that line laid
// on every sample row the grid's row covers. A sample is filled where any
// dark module covers it, the bytes the sample-by-sample way gives.
std::vector<ModuleMask> oneColourMask(const ModuleGrid& grid, const AxisSamples& x, const AxisSamples& y,
                                      bool perRow) {
  const auto width = static_cast<size_t>(x.count);
  const size_t stride = (width + 7) / 8, n = grid.columnCount;
  ModuleMask mask;
  mask.area = QRect(x.origin, y.origin, x.pixels, y.pixels);
  mask.columns = x.count;
  mask.rows = y.count;
  mask.color = grid.colors.front();
  mask.bits.assign(stride * static_cast<size_t>(y.count), 0);
  std::vector<uint8_t> line(stride);
  unsigned any = 0;
  // Rows along x: the grid's rows are the spans of x, its columns those of y.
  const size_t lines = grid.rowsAlongX ? n : grid.rows.size();
  const size_t across = grid.rowsAlongX ? grid.rows.size() : n;
  for (size_t j = 0; j < lines; ++j) {
    std::fill(line.begin(), line.end(), uint8_t{0});
    bool dark = false;
    for (size_t i = 0; i < across; ++i) {
      if ((grid.rowsAlongX ? grid.cell(i, j) : grid.cell(j, i)) == 0) continue;
      const auto [first, end] = x.cover[grid.rowsAlongX ? i : (perRow ? j * n + i : i)];
      setSamples(line.data(), first, end);
      dark = true;
    }
    if (!dark) continue;
    const auto [top, bottom] = y.cover[j];
    for (int32_t v = top; v < bottom; ++v) {
      uint8_t* row = mask.bits.data() + static_cast<size_t>(v) * stride;
      for (size_t k = 0; k < stride; ++k) {
        row[k] |= line[k];
        any |= line[k];
      }
    }
  }
  if (any == 0) return {};
  std::vector<ModuleMask> masks;
  masks.push_back(std::move(mask));
  return masks;
}

}  // namespace

std::optional<std::vector<ModuleMask>> moduleMasksOf(const ModuleGrid& grid) {
  bool perRow = false;
  const std::vector<GridSpan> along = alongEdges(grid, perRow);
  const AxisSamples x = sampleAxis(grid.rowsAlongX ? grid.rows : along);
  const AxisSamples y = sampleAxis(grid.rowsAlongX ? along : grid.rows);
  if (x.count <= 0 || y.count <= 0) return std::vector<ModuleMask>{};
  if (int64_t{x.count} * y.count > kMaxSamples) return std::nullopt;
  if (grid.colors.size() == 1 && !(perRow && grid.rowsAlongX)) return oneColourMask(grid, x, y, perRow);
  const bool modules =
      x.count == static_cast<int32_t>(x.cover.size()) && y.count == static_cast<int32_t>(y.cover.size());
  if (modules) {
    // Each sample a module's own cell: no two modules share one.
    const std::vector<size_t> xs = spansOfSamples(x), ys = spansOfSamples(y);
    if (grid.rowsAlongX)
      return masksOf(grid, x, y, [&](size_t u, size_t v) { return grid.cell(xs[u], ys[v]); });
    return masksOf(grid, x, y, [&](size_t u, size_t v) { return grid.cell(ys[v], xs[u]); });
  }
  const std::vector<uint8_t> owner = sampleColours(grid, x, y, perRow);
  const auto width = static_cast<size_t>(x.count);
  return masksOf(grid, x, y, [&](size_t u, size_t v) { return owner[v * width + u]; });
}

}  // namespace qb::platform::gdi
