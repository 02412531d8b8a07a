#include "platform/gdi/device/device_context.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gbk_chars.h"
#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/text.h"
#include "platform/text_clusters.h"

namespace qb::platform::gdi {

GradientVertex gradientVertex(Point point, Rgb color) {
  return GradientVertex{point, static_cast<uint16_t>(redOf(color) << 8),
                        static_cast<uint16_t>(greenOf(color) << 8), static_cast<uint16_t>(blueOf(color) << 8),
                        0};
}

DeviceContext::DeviceContext(const DeviceCaps& caps) : caps_(caps) { state_.mapping = Mapping(caps); }

DeviceContext::~DeviceContext() = default;

void DeviceContext::setOutputResolution(const OutputResolution& resolution) {
  if (state_.resolution == resolution) return;
  ++stateVersion_;
  state_.resolution = resolution;
}

MapMode DeviceContext::setMapMode(MapMode mode) {
  ++stateVersion_;
  fontOrMappingChanged();
  return state_.mapping.setMode(mode);
}
bool DeviceContext::setWindowExt(Size ext, Size* previous) {
  ++stateVersion_;
  fontOrMappingChanged();
  return state_.mapping.setWindowExt(ext, previous);
}
bool DeviceContext::setViewportExt(Size ext, Size* previous) {
  ++stateVersion_;
  fontOrMappingChanged();
  return state_.mapping.setViewportExt(ext, previous);
}
Point DeviceContext::setWindowOrg(Point org) {
  ++stateVersion_;
  fontOrMappingChanged();
  return state_.mapping.setWindowOrg(org);
}
Point DeviceContext::setViewportOrg(Point org) {
  ++stateVersion_;
  fontOrMappingChanged();
  return state_.mapping.setViewportOrg(org);
}

Pen DeviceContext::selectPen(const Pen& pen) {
  Pen previous = state_.pen;
  state_.pen = pen;
  if (!(state_.pen == previous)) ++stateVersion_;
  return previous;
}

Brush DeviceContext::selectBrush(const Brush& brush) {
  Brush previous = state_.brush;
  state_.brush = brush;
  if (!(state_.brush == previous)) ++stateVersion_;
  return previous;
}

FontRequest DeviceContext::selectFont(const FontRequest& font) {
  FontRequest previous = state_.font;
  state_.font = font;
  if (!(state_.font == previous)) {
    ++stateVersion_;
    fontOrMappingChanged();
  }
  return previous;
}

Rop2 DeviceContext::setRop2(Rop2 rop) {
  Rop2 previous = state_.rop2;
  if (isValidRop2(static_cast<int>(rop))) state_.rop2 = rop;
  if (!(state_.rop2 == previous)) ++stateVersion_;
  return previous;
}

BkMode DeviceContext::setBkMode(BkMode mode) {
  BkMode previous = state_.bkMode;
  state_.bkMode = mode;
  if (!(state_.bkMode == previous)) ++stateVersion_;
  return previous;
}

Rgb DeviceContext::setBkColor(Rgb color) {
  Rgb previous = state_.bkColor;
  state_.bkColor = color & 0xFFFFFF;
  if (!(state_.bkColor == previous)) ++stateVersion_;
  return previous;
}

Rgb DeviceContext::setTextColor(Rgb color) {
  Rgb previous = state_.textColor;
  state_.textColor = color & 0xFFFFFF;
  if (!(state_.textColor == previous)) ++stateVersion_;
  return previous;
}

int32_t DeviceContext::setTextCharacterExtra(int32_t extra) {
  int32_t previous = state_.characterExtra;
  state_.characterExtra = extra;
  if (!(state_.characterExtra == previous)) ++stateVersion_;
  return previous;
}

Point DeviceContext::setBrushOrg(Point origin) {
  Point previous = state_.brushOrg;
  state_.brushOrg = origin;
  if (!(state_.brushOrg == previous)) ++stateVersion_;
  return previous;
}

Point DeviceContext::moveTo(Point p) {
  Point previous = state_.position;
  state_.position = p;
  if (!(state_.position == previous)) ++stateVersion_;
  return previous;
}

void DeviceContext::setClipRect(std::optional<Rect> clip) {
  ++stateVersion_;
  state_.clip = clip;
}

void DeviceContext::setClipRegion(std::optional<ClipRegion> region) {
  ++stateVersion_;
  state_.region = region ? std::make_shared<const ClipRegion>(std::move(*region)) : nullptr;
}

int DeviceContext::saveDc() {
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

bool DeviceContext::restoreDc(int level) {
  if (level < 0) level = static_cast<int>(saved_.size()) + 1 + level;
  if (level < 1 || level > static_cast<int>(saved_.size())) return false;
  state_ = saved_[level - 1];
  saved_.resize(level - 1);
  ++stateVersion_;
  fontOrMappingChanged();
  return true;
}

void DeviceContext::adoptState(const State& state) {
  state_ = state;
  ++stateVersion_;
  fontOrMappingChanged();
}

bool DeviceContext::fillModuleGrid(const ModuleGrid& grid) {
  bool done = true;
  grid.forEachRun([&](size_t row, size_t first, size_t end, uint8_t color) {
    done = fillRect(grid.runRect(row, first, end), Brush::solid(grid.colors[color - 1u])) && done;
  });
  return done;
}

Rect DeviceContext::toDevice(Rect logical) const {
  Point a = lpToDp({logical.left, logical.top});
  Point b = lpToDp({logical.right, logical.bottom});
  return normalized(Rect{a.x, a.y, b.x, b.y});
}

BlitRect DeviceContext::toDevice(const BlitRect& logical) const {
  Point a = lpToDp({logical.x, logical.y});
  Point b =
      lpToDp({saturate(int64_t{logical.x} + logical.width), saturate(int64_t{logical.y} + logical.height)});
  return BlitRect{a.x, a.y, saturate(int64_t{b.x} - a.x), saturate(int64_t{b.y} - a.y)};
}

int32_t DeviceContext::devicePenWidth() const {
  const Pen& pen = state_.pen;
  if (isStyled(pen.style) || pen.width <= 1) return 1;
  // Wider than any device is as good as a million pixels, and keeps the
  // shape arithmetic inside 32 bits.
  int64_t w = std::llabs(int64_t{state_.mapping.lengthXToDevice(pen.width)});
  return w < 1 ? 1 : static_cast<int32_t>(std::min<int64_t>(w, 1 << 20));
}

std::optional<Rect> DeviceContext::drawableArea() const {
  return deviceClip(Rect{0, 0, caps_.horzRes, caps_.vertRes});
}

Rect DeviceContext::deviceClip(Rect deviceExtent) const {
  Rect clip = deviceExtent;
  if (state_.clip) clip = intersected(clip, toDevice(*state_.clip));
  if (state_.region) clip = intersected(clip, state_.region->bounds());
  return clip;
}

const std::shared_ptr<const DeviceFont>& DeviceContext::selectedDeviceFont() const {
  const uint64_t generation = fallbackGeneration();
  if (resolved_.fontVersion != fontVersion_ || resolved_.generation != generation || !resolved_.font) {
    resolved_.font = resolveDeviceFont(state_.font, state_.mapping);
    resolved_.fontVersion = fontVersion_;
    resolved_.generation = generation;
  }
  return resolved_.font;
}

Size DeviceContext::textExtent(std::string_view gbk) const {
  const DeviceFont& font = *selectedDeviceFont();
  const TextMetrics& metrics = font.metrics();
  int32_t extraDevice = state_.mapping.lengthXToDevice(state_.characterExtra);
  int32_t width = deviceTextWidth(font, gbk, extraDevice);
  return Size{magnitude(state_.mapping.lengthXToLogical(width)),
              magnitude(state_.mapping.lengthYToLogical(metrics.height))};
}

std::vector<TextCluster> DeviceContext::textClusters(std::string_view gbk) const {
  std::vector<TextCluster> out;
  const DrawingText drawing = drawingTextOf(gbk);
  const QString& text = drawing.text;
  if (drawing.byteAt.empty()) {
    for (const std::string_view c : splitClusters(gbk))
      out.push_back({size_t(c.data() - gbk.data()), c.size(), textExtent(c).cx});
    return out;
  }
  const std::vector<size_t>& byteAt = drawing.byteAt;
  const DeviceFont& font = *selectedDeviceFont();
  const int32_t extra = state_.mapping.lengthXToDevice(state_.characterExtra);
  const std::shared_ptr<const ShapedText> shaped = shapeText(font, text);
  for (const ShapedCluster& c : shaped->clusters) {
    const size_t from = byteAt[size_t(c.start)], to = byteAt[size_t(c.start + c.length)];
    out.push_back({from, to - from, magnitude(state_.mapping.lengthXToLogical(c.advance + extra))});
  }
  return out;
}

bool DeviceContext::textOutByClusters(std::string_view gbk, const TextOutOptions& options) {
  const std::vector<TextCluster> clusters = textClusters(gbk);
  TextOutOptions alone;
  alone.clip = options.clip;
  for (size_t i = 0; i < clusters.size() && i < options.clusterOrigins.size(); ++i) {
    if (i < options.clusterColours.size()) setTextColor(options.clusterColours[i]);
    textOut(options.clusterOrigins[i], gbk.substr(clusters[i].offset, clusters[i].length), alone);
  }
  return true;
}

TextMetrics DeviceContext::textMetrics() const {
  const DeviceFont& font = *selectedDeviceFont();
  TextMetrics m = font.metrics();
  auto ly = [&](int32_t v) { return magnitude(state_.mapping.lengthYToLogical(v)); };
  auto lx = [&](int32_t v) { return magnitude(state_.mapping.lengthXToLogical(v)); };
  m.height = ly(m.height);
  m.ascent = ly(m.ascent);
  m.descent = ly(m.descent);
  m.internalLeading = ly(m.internalLeading);
  m.externalLeading = ly(m.externalLeading);
  // From the unrounded width: a font asked for the width its metrics give
  // draws at its own width, not a pixel of the screen apart.
  const double scale = std::abs(state_.mapping.scaleX());
  if (scale > 0) m.aveCharWidth = saturate(std::llround(font.averageCharWidth() / scale));
  m.maxCharWidth = lx(m.maxCharWidth);
  return m;
}

bool DeviceContext::bitBlt(Point dst, Size size, const DeviceContext* source, Point src, uint32_t rop) {
  return stretchBlt({dst.x, dst.y, size.cx, size.cy}, source, {src.x, src.y, size.cx, size.cy}, rop);
}

namespace {

// The source rectangle of a context in its bitmap's pixels.
BlitRect sourcePixels(const DeviceContext& source, const BlitRect& src) {
  Point a = source.lpToDp({src.x, src.y});
  Point b = source.lpToDp({saturate(int64_t{src.x} + src.width), saturate(int64_t{src.y} + src.height)});
  return BlitRect{a.x, a.y, saturate(int64_t{b.x} - a.x), saturate(int64_t{b.y} - a.y)};
}

}  // namespace

bool DeviceContext::stretchBlt(const BlitRect& dst, const DeviceContext* source, const BlitRect& src,
                               uint32_t rop) {
  if (!source || !source->bitmap()) {
    // Operations without a source (pattern or destination only).
    if (rop3UsesSource(rop)) return false;
    auto none = Dib::create(1, 1);
    return none && stretchDib(dst, *none, {0, 0, 1, 1}, rop);
  }
  return stretchDib(dst, *source->bitmap(), sourcePixels(*source, src), rop);
}

bool DeviceContext::transparentBlt(const BlitRect& dst, const DeviceContext& source, const BlitRect& src,
                                   Rgb key) {
  if (!source.bitmap()) return false;
  return transparentDib(dst, *source.bitmap(), sourcePixels(source, src), key);
}

bool DeviceContext::plgBlt(const std::array<Point, 3>&, const DeviceContext&, const BlitRect&) {
  return false;
}

}  // namespace qb::platform::gdi
