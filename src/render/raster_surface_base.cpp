#include "render/raster_surface_base.h"

#include <algorithm>

namespace qb::render {

using namespace platform::gdi;

namespace {

constexpr MapMode kUnitMapModes[] = {MapMode::Text,      MapMode::LoMetric,  MapMode::HiMetric,
                                     MapMode::LoEnglish, MapMode::HiEnglish, MapMode::Twips};

// The surface's pen style codes as the platform numbers them.
constexpr PenStyle kPenStyles[] = {PenStyle::Null,       PenStyle::Solid,   PenStyle::Dash,
                                   PenStyle::Dot,        PenStyle::DashDot, PenStyle::DashDotDot,
                                   PenStyle::InsideFrame};

bool isValidDepth(int depth) {
  return depth == 0 || depth == 1 || depth == 4 || depth == 8 || depth == 24 || depth == 32;
}

}  // namespace

RasterSurfaceBase::RasterSurfaceBase() = default;
RasterSurfaceBase::~RasterSurfaceBase() = default;

RasterDc* RasterSurfaceBase::dc() const { return device_ && *device_ ? device_->get() : nullptr; }

const platform::gdi::OutputResolution& RasterSurfaceBase::outputResolution() const {
  static const platform::gdi::OutputResolution kWithoutDevice;
  return dc() ? dc()->outputResolution() : kWithoutDevice;
}

void RasterSurfaceBase::setOutputResolution(const platform::gdi::OutputResolution& resolution) {
  if (dc()) dc()->setOutputResolution(resolution);
}

const Dib* RasterSurfaceBase::bitmapHandle() const { return dc() ? &dc()->dib() : nullptr; }

uint8_t* RasterSurfaceBase::pixelBits() const { return dc() ? dc()->dib().bits() : nullptr; }

int64_t RasterSurfaceBase::imageByteSize() const {
  const Dib* dib = bitmapHandle();
  if (!dib) return 0;
  if (dib->bitsPerPixel() == 32) return int64_t{dib->width()} * dib->height() * 4;
  int64_t bits = int64_t{dib->width()} * dib->bitsPerPixel();
  if (bits % 32 != 0) bits += 32 - bits % 32;
  return bits * dib->height() / 8;
}

void RasterSurfaceBase::release() {
  RasterDc* context = dc();
  if (!context) return;
  context->setBrushOrg({0, 0});
  backgroundBrush_.release();
  hollowBrush_.release();
  if (ownsFillBrush_) fillBrush_.release();
  ownsFillBrush_ = false;
  device_->reset();
  device_.reset();
  unitMode_ = 0;
  logicalWidth_ = 0;
  logicalHeight_ = 0;
}

bool RasterSurfaceBase::create(int32_t width, int32_t height, const SurfaceOptions& options) {
  if (width == 0 || height == 0) return false;
  release();
  const int depth = options.depth.value_or(24);
  if (!isValidDepth(depth)) return false;
  // A wrapper whose brush went with a copy's release holds nothing.
  if (!backgroundBrush_.isValid()) backgroundBrush_ = BrushHandle();
  std::optional<Dib> dib =
      Dib::create(width, height, {depth, options.dpiX.value_or(0), options.dpiY.value_or(0)});
  if (!dib) return false;
  device_ = std::make_shared<std::unique_ptr<RasterDc>>(std::make_unique<RasterDc>(std::move(*dib)));
  savedBrush_ = dc()->brush();
  unitMode(0);
  if (characterExtra_ != 0) dc()->setTextCharacterExtra(characterExtra_);
  const Rgb background = options.background.value_or(kNoColor);
  backgroundColor(background == kNoColor ? kButtonFaceColor : background);
  penStyle(1);
  fillColor(0xFFFFFF);
  textBackColor(kNoColor);
  textColor(0);
  hollowBrush_ = BrushHandle();
  hollowBrush_.make(kNoColor, nullptr);
  clearArea(0, 0);
  return true;
}

int RasterSurfaceBase::unitMode(std::optional<int> mode) {
  RasterDc* context = dc();
  if (!mode || *mode < 0 || *mode > 5 || !context) return unitMode_;
  unitMode_ = *mode;
  context->setMapMode(kUnitMapModes[unitMode_]);
  const Dib& dib = context->dib();
  if (unitMode_ == 0) {
    logicalWidth_ = dib.width();
    logicalHeight_ = dib.height();
  } else {
    const Point size = context->dpToLp({dib.width(), dib.height()});
    logicalWidth_ = size.x;
    logicalHeight_ = -size.y;
  }
  const FontSpec spec = fontSpec_;
  font(&spec);
  return unitMode_;
}

void RasterSurfaceBase::clearArea(int32_t x, int32_t y, std::optional<int32_t> width,
                                  std::optional<int32_t> height) {
  const int32_t left = std::min(x, logicalWidth_);
  const int32_t top = std::min(y, logicalHeight_);
  textPosition_ = {left, top};
  const int32_t right = width ? std::min(left + *width, logicalWidth_) : logicalWidth_;
  const int32_t bottom = height ? std::min(top + *height, logicalHeight_) : logicalHeight_;
  std::optional<Brush> brush = backgroundBrush_.handle();
  if (dc() && brush) dc()->fillRect(rectOf(left, top, right, bottom), *brush);
}

void RasterSurfaceBase::fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  std::optional<Brush> brush = fillBrush_.handle();
  if (dc() && brush) dc()->fillRect(rectOf(left, top, right, bottom), *brush);
}

bool RasterSurfaceBase::withBrush(std::optional<bool> filled, const std::function<bool()>& draw) {
  RasterDc* context = dc();
  if (!context) return false;
  if (!filled || *filled) return draw();
  const Brush previous = context->selectBrush(hollowBrush_.handle().value_or(Brush::null()));
  const bool result = draw();
  context->selectBrush(previous);
  return result;
}

bool RasterSurfaceBase::drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                      int32_t cornerWidth, std::optional<int32_t> cornerHeight,
                                      std::optional<bool> filled) {
  const Size corner{cornerWidth, cornerHeight.value_or(cornerWidth)};
  return withBrush(filled, [&] { return dc()->roundRect(rectOf(left, top, right, bottom), corner); });
}

int64_t RasterSurfaceBase::setPixel(int32_t x, int32_t y, Rgb color) {
  if (!dc()) return -1;
  const Rgb set = dc()->setPixel({x, yOf(y)}, color);
  return set == kInvalidColor ? -1 : int64_t{set};
}

Rgb RasterSurfaceBase::getPixel(int32_t x, int32_t y) const {
  return dc() ? dc()->getPixel({x, yOf(y)}) : kInvalidColor;
}

void RasterSurfaceBase::drawLine(std::optional<int32_t> x1, std::optional<int32_t> y1, int32_t x2,
                                 int32_t y2) {
  RasterDc* context = dc();
  if (!context) return;
  if (x1 && y1) context->moveTo({*x1, yOf(*y1)});
  context->lineTo({x2, yOf(y2)});
}

void RasterSurfaceBase::drawEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                    std::optional<bool> filled) {
  withBrush(filled, [&] { return dc()->ellipse(rectOf(left, top, right, bottom)); });
}

bool RasterSurfaceBase::drawArc(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start,
                                Point end) {
  if (!dc()) return false;
  return dc()->arc(rectOf(left, top, right, bottom), {start.x, yOf(start.y)}, {end.x, yOf(end.y)});
}

bool RasterSurfaceBase::drawChord(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start,
                                  Point end, std::optional<bool> filled) {
  return withBrush(filled, [&] {
    return dc()->chord(rectOf(left, top, right, bottom), {start.x, yOf(start.y)}, {end.x, yOf(end.y)});
  });
}

bool RasterSurfaceBase::drawPie(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start,
                                Point end, std::optional<bool> filled) {
  return withBrush(filled, [&] {
    return dc()->pie(rectOf(left, top, right, bottom), {start.x, yOf(start.y)}, {end.x, yOf(end.y)});
  });
}

bool RasterSurfaceBase::drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                      std::optional<bool> filled) {
  return withBrush(filled, [&] { return dc()->rectangle(rectOf(left, top, right, bottom)); });
}

void RasterSurfaceBase::drawPolygon(std::span<const int32_t> points, std::optional<int32_t> count) {
  RasterDc* context = dc();
  if (!context) return;
  int32_t n = static_cast<int32_t>(points.size() / 2);
  if (count && *count < n) n = *count;
  if (n <= 0) return;
  std::vector<Point> copy(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) copy[i] = {points[2 * i], yOf(points[2 * i + 1])};
  context->polygon(copy);
}

bool RasterSurfaceBase::invertRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return dc() && dc()->invertRect(rectOf(left, top, right, bottom));
}

Point RasterSurfaceBase::penPosition() const {
  if (!dc()) return {};
  const Point p = dc()->currentPosition();
  return {p.x, yOf(p.y)};
}

Point RasterSurfaceBase::brushOrigin(std::optional<int32_t> x, std::optional<int32_t> y) {
  RasterDc* context = dc();
  if (!context) return {};
  if (x || y) context->setBrushOrg({x.value_or(0), yOf(y.value_or(0))});
  const Point origin = context->brushOrg();
  return {origin.x, yOf(origin.y)};
}

int32_t RasterSurfaceBase::convertLength(int32_t value, int kind) const {
  RasterDc* context = dc();
  if (!context) return 0;
  if (kind == 1) return context->mapping().lengthXToDevice(value);
  if (kind == 3) return context->mapping().lengthXToLogical(value);
  if (kind < 3) return context->lpToDp({0, -value}).y;
  return context->dpToLp({0, -value}).y;
}

int RasterSurfaceBase::drawMode(std::optional<int> mode) {
  RasterDc* context = dc();
  if (!context) return -1;
  if (mode && isValidRop2(*mode + 1)) context->setRop2(static_cast<Rop2>(*mode + 1));
  return static_cast<int>(context->rop2()) - 1;
}

void RasterSurfaceBase::makePen() {
  RasterDc* context = dc();
  if (!context) return;
  const int32_t width = isStyled(penSpec_.style) ? 1 : penSpec_.width;
  context->selectPen(Pen{penSpec_.style, width, penSpec_.color});
}

int RasterSurfaceBase::penStyle(std::optional<int> style) {
  if (style && *style >= 0 && *style <= 6) {
    penSpec_.style = kPenStyles[*style];
    makePen();
    return *style;
  }
  const auto found = std::find(std::begin(kPenStyles), std::end(kPenStyles), penSpec_.style);
  return static_cast<int>(found - std::begin(kPenStyles));
}

int32_t RasterSurfaceBase::penWidth(std::optional<int32_t> width) {
  if (width) {
    penSpec_.width = *width;
    makePen();
  }
  return penSpec_.width;
}

Rgb RasterSurfaceBase::penColor(std::optional<Rgb> color) {
  if (color) {
    penSpec_.color = *color;
    makePen();
  }
  return penSpec_.color;
}

void RasterSurfaceBase::selectFreshBrush() {
  if (dc()) dc()->selectBrush(savedBrush_);
  if (ownsFillBrush_) fillBrush_.release();
  ownsFillBrush_ = false;
}

void RasterSurfaceBase::setFillBrush(const BrushHandle* brush) {
  if (!brush) return;
  selectFreshBrush();
  fillBrush_ = *brush;
  if (dc() && fillBrush_.handle()) dc()->selectBrush(*fillBrush_.handle());
}

void RasterSurfaceBase::deselectFillBrush() {
  if (dc()) dc()->selectBrush(savedBrush_);
}

int64_t RasterSurfaceBase::fillColor(std::optional<Rgb> color) {
  if (color) {
    selectFreshBrush();
    fillBrush_ = BrushHandle();
    fillBrush_.make(*color, nullptr);
    ownsFillBrush_ = true;
    if (dc() && fillBrush_.handle()) dc()->selectBrush(*fillBrush_.handle());
  }
  return fillBrush_.color();
}

void RasterSurfaceBase::fillPicture(const std::string& pictureBytes) {
  selectFreshBrush();
  fillBrush_ = BrushHandle();
  fillBrush_.make(std::nullopt, &pictureBytes);
  ownsFillBrush_ = true;
  if (dc() && fillBrush_.handle()) dc()->selectBrush(*fillBrush_.handle());
}

Rgb RasterSurfaceBase::backgroundColor(std::optional<Rgb> color) {
  if (!color) return backgroundColor_;
  if (!backgroundBrush_.release()) return backgroundColor_;
  backgroundColor_ = *color == kNoColor ? kButtonFaceColor : *color;
  backgroundBrush_ = BrushHandle();
  backgroundBrush_.make(backgroundColor_, nullptr);
  return backgroundColor_;
}

std::string RasterSurfaceBase::backgroundPicture(const std::string* pictureBytes) {
  if (pictureBytes && backgroundBrush_.release()) {
    backgroundBrush_ = BrushHandle();
    backgroundBrush_.make(std::nullopt, pictureBytes);
  }
  return backgroundBrush_.picture();
}

}  // namespace qb::render
