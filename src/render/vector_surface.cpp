#include "render/vector_surface.h"

#include "platform/files.h"
#include "platform/gbk_chars.h"
#include "platform/gdi/objects/rop.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/pictures/picture.h"
#include "platform/numbers.h"
#include "render/device_text.h"
#include "render/directional_gradient.h"
#include "render/text_metrics.h"

namespace qb::render {

using namespace platform::gdi;

namespace {

constexpr PenStyle kPenStyles[] = {PenStyle::Null,       PenStyle::Solid,   PenStyle::Dash,
                                   PenStyle::Dot,        PenStyle::DashDot, PenStyle::DashDotDot,
                                   PenStyle::InsideFrame};
constexpr int32_t kMultiplier[] = {1, 10, 100, 1000, 10000, 14400};
constexpr int32_t kDivisor[] = {1, 1, 1, 254, 254, 254};
constexpr int32_t kUnitsPerInch[] = {0, 254, 2540, 100, 1000, 1440};

template <class T>
T setIf(T& member, std::optional<T> value, bool valid) {
  const T previous = member;
  if (value && valid) member = *value;
  return previous;
}

std::span<const uint8_t> spanOf(const std::string& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

VectorSurface::VectorSurface() = default;
VectorSurface::~VectorSurface() = default;

VectorSurface::VectorSurface(const VectorSurface& other) { *this = other; }

VectorSurface& VectorSurface::operator=(const VectorSurface& other) {
  if (this == &other) return *this;
  context_ = other.context_ == other.metafile_.get() && other.metafile_ ? nullptr : other.context_;
  unitMode_ = other.unitMode_;
  penStyle_ = other.penStyle_;
  drawMode_ = other.drawMode_;
  penWidth_ = other.penWidth_;
  penColor_ = other.penColor_;
  brushStyle_ = other.brushStyle_;
  brushColor_ = other.brushColor_;
  textColor_ = other.textColor_;
  textBackColor_ = other.textBackColor_;
  font_ = other.font_;
  savedMapMode_ = other.savedMapMode_;
  metafileIsWmf_ = other.metafileIsWmf_;
  metafileBytes_ = other.metafileBytes_;
  return *this;
}

void VectorSurface::release() {
  if (context_ && savedMapMode_) context_->setMapMode(*savedMapMode_);
}

void VectorSurface::applyUnitMode() {
  if (!context_) return;
  if (savedMapMode_) context_->setMapMode(*savedMapMode_);
  savedMapMode_ = context_->setMapMode(MapMode::Anisotropic);
  const DeviceCaps& caps = context_->caps();
  const double m = kMultiplier[unitMode_], d = kDivisor[unitMode_];
  context_->setWindowExt(
      {platform::truncToInt(caps.horzSizeMm * m / d), platform::truncToInt(caps.vertSizeMm * m / d)});
  context_->setWindowOrg({0, 0});
  context_->setViewportExt(unitMode_ == 0 ? Size{caps.horzSizeMm, caps.vertSizeMm}
                                          : Size{caps.horzRes, caps.vertRes});
  context_->setViewportOrg({0, 0});
}

void VectorSurface::beginText() {
  if (!context_) return;
  savedFont_ = context_->selectFont(createFont());
  savedTextColor_ = context_->setTextColor(textColor_);
  if (textBackColor_ == kNoColor) {
    savedBackMode_ = context_->setBkMode(BkMode::Transparent);
    savedBackColor_ = context_->bkColor();
  } else {
    savedBackMode_ = context_->setBkMode(BkMode::Opaque);
    savedBackColor_ = context_->setBkColor(textBackColor_);
  }
}

void VectorSurface::endText() {
  if (!context_) return;
  context_->setBkColor(savedBackColor_);
  context_->setBkMode(savedBackMode_);
  context_->setTextColor(savedTextColor_);
  context_->selectFont(savedFont_);
}

void VectorSurface::beginShape() {
  if (!context_) return;
  savedRop2_ = context_->setRop2(static_cast<Rop2>(drawMode_ + 1));
  savedPen_ = context_->selectPen(createPen());
  savedBrush_.reset();
  if (std::optional<Brush> brush = createBrush()) savedBrush_ = context_->selectBrush(*brush);
}

void VectorSurface::endShape() {
  if (!context_) return;
  if (savedBrush_) context_->selectBrush(*savedBrush_);
  context_->selectPen(savedPen_);
  context_->setRop2(savedRop2_);
}

DeviceContext* VectorSurface::deviceContext(DeviceContext* context) {
  DeviceContext* previous = context_;
  if (context) context_ = context;
  return previous;
}

Pen VectorSurface::createPen() const {
  const PenStyle style = kPenStyles[penStyle_];
  return Pen{style, style == PenStyle::Solid ? penWidth_ : 0, penColor_};
}

std::optional<Brush> VectorSurface::createBrush() const {
  if (brushStyle_ == 0) return Brush::null();
  if (brushStyle_ == 1) return Brush::solid(brushColor_);
  // Codes 2-7 are the platform's six hatches in the platform's own order
  // (horizontal, vertical, falling, rising, cross, diagonal cross); the
  // printer's shapes read the same codes in the hatch combos' order instead.
  if (brushStyle_ <= 55 && isValidHatch(brushStyle_ - 2)) return Brush::hatched(brushStyle_ - 2, brushColor_);
  return std::nullopt;
}

FontRequest VectorSurface::createFont() const {
  FontRequest request;
  const int32_t k = unitMode_ == 0 ? (context_ ? context_->caps().logPixelsY : 96) : kUnitsPerInch[unitMode_];
  request.height = -mulDiv(document::drawableFontSize(font_.size), k, 72);
  request.width = 0;
  applyFontStyle(font_, request);
  request.orientation = 0;
  request.charSet = 1;
  request.outPrecision = 3;
  request.faceName = font_.face.substr(0, 32);
  return request;
}

int VectorSurface::unitMode(std::optional<int> mode) {
  const int previous = setIf(unitMode_, mode, mode && *mode >= 0 && *mode <= 5);
  if (mode && *mode >= 0 && *mode <= 5) applyUnitMode();
  return previous;
}
int VectorSurface::penStyle(std::optional<int> s) { return setIf(penStyle_, s, s && *s >= 0 && *s <= 6); }
int VectorSurface::drawMode(std::optional<int> m) { return setIf(drawMode_, m, m && *m >= 0 && *m <= 15); }
int32_t VectorSurface::penWidth(std::optional<int32_t> w) { return setIf(penWidth_, w, true); }
Rgb VectorSurface::penColor(std::optional<Rgb> c) { return setIf(penColor_, c, true); }
int VectorSurface::brushStyle(std::optional<int> s) {
  return setIf(brushStyle_, s, s && *s >= 0 && *s <= 55);
}
Rgb VectorSurface::brushColor(std::optional<Rgb> c) { return setIf(brushColor_, c, true); }
Rgb VectorSurface::textColor(std::optional<Rgb> c) { return setIf(textColor_, c, true); }
Rgb VectorSurface::textBackColor(std::optional<Rgb> c) { return setIf(textBackColor_, c, true); }

FontSpec VectorSurface::font(const FontSpec* spec) {
  FontSpec previous = font_;
  if (spec) font_ = *spec;
  return previous;
}

void VectorSurface::setPixel(int32_t x, int32_t y, Rgb color) {
  beginShape();
  if (context_) context_->setPixel({x, y}, color);
  endShape();
}

void VectorSurface::drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  beginShape();
  if (context_) {
    context_->moveTo({x1, y1});
    context_->lineTo({x2, y2});
  }
  endShape();
}

void VectorSurface::drawEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  beginShape();
  if (context_) context_->ellipse({left, top, right, bottom});
  endShape();
}

void VectorSurface::drawArc(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start,
                            Point end) {
  beginShape();
  if (context_) context_->arc({left, top, right, bottom}, start, end);
  endShape();
}

void VectorSurface::drawChord(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start,
                              Point end) {
  beginShape();
  if (context_) context_->chord({left, top, right, bottom}, start, end);
  endShape();
}

void VectorSurface::drawPie(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start,
                            Point end) {
  beginShape();
  if (context_) context_->pie({left, top, right, bottom}, start, end);
  endShape();
}

void VectorSurface::drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  beginShape();
  if (context_) context_->rectangle({left, top, right, bottom});
  endShape();
}

void VectorSurface::gradientFill(int32_t x, int32_t y, int32_t width, int32_t height,
                                 std::optional<int> direction, Rgb color1, Rgb color2) {
  const int code = direction.value_or(2);
  if (!context_ || code < 1 || code > 8) return;
  beginShape();
  fillDirectionalGradient(*context_, x, y, width, height, code, color1, color2);
  endShape();
}

void VectorSurface::fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  beginShape();
  if (context_) context_->fillRect({left, top, right, bottom}, context_->brush());
  endShape();
}

void VectorSurface::drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom,
                                  int32_t cornerWidth, std::optional<int32_t> cornerHeight) {
  beginShape();
  if (context_)
    context_->roundRect({left, top, right, bottom}, {cornerWidth, cornerHeight.value_or(cornerWidth)});
  endShape();
}

void VectorSurface::drawPolygon(std::span<const int32_t> points, std::optional<int32_t> count) {
  int32_t n = count.value_or(static_cast<int32_t>(points.size() / 2));
  if (n > static_cast<int32_t>(points.size() / 2)) n = static_cast<int32_t>(points.size() / 2);
  if (n <= 0) return;
  std::vector<Point> list(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) list[i] = {points[2 * i], points[2 * i + 1]};
  beginShape();
  if (context_) context_->polygon(list);
  endShape();
}

void VectorSurface::moveTo(std::optional<int32_t> x, std::optional<int32_t> y) {
  if (!context_ || (!x && !y)) return;
  const Point current = context_->currentPosition();
  context_->moveTo({x.value_or(current.x), y.value_or(current.y)});
}

void VectorSurface::writeLine(std::string_view text) {
  if (!context_) return;
  beginText();
  const Point at = context_->currentPosition();
  context_->textOut(at, text);
  context_->moveTo({at.x, at.y + context_->textExtent(text).cy});
  endText();
}

void VectorSurface::writeText(std::string_view text) {
  if (!context_) return;
  beginText();
  const Point at = context_->currentPosition();
  context_->textOut(at, text);
  context_->moveTo({at.x + context_->textExtent(text).cx, at.y});
  endText();
}

void VectorSurface::writeTextByCharacters(std::optional<int32_t> x, std::optional<int32_t> y,
                                          std::string_view text) {
  if (!context_) return;
  beginText();
  const Point current = context_->currentPosition();
  const Point origin{x.value_or(current.x), y.value_or(current.y)};
  // Each cluster at the advance it takes in the text as the device sets it
  // whole, in the surface's text colour and background, no spacing added.
  TextOutOptions options = characterPlaces(*context_, {.text = text, .escapement = font_.escapement}, origin);
  options.clusterColours.clear();
  if (!options.clusterOrigins.empty()) context_->textOut(origin, text, options);
  endText();
}

int32_t VectorSurface::textWidth(std::string_view text) {
  if (!context_) return 0;
  beginText();
  const int32_t w = context_->textExtent(text).cx;
  endText();
  return w;
}

int32_t VectorSurface::textHeight(std::string_view text) {
  if (!context_) return 0;
  beginText();
  const int32_t h = context_->textExtent(text).cy;
  endText();
  return h;
}

void VectorSurface::drawPicture(const std::string& pictureBytes, int32_t x, int32_t y,
                                std::optional<int32_t> width, std::optional<int32_t> height) {
  if (!context_) return;
  const Picture picture = loadPicture(spanOf(pictureBytes));
  if (picture.isEmpty()) return;
  std::optional<Dib> dib = Dib::fromImage(picture.image, {24, 0, 0});
  if (!dib) return;
  const int32_t w = width.value_or(pictureWidth(pictureBytes));
  const int32_t h = height.value_or(pictureHeight(pictureBytes));
  beginShape();
  context_->stretchDib({x, y, w, h}, *dib, {0, 0, dib->width(), dib->height()}, rop3::kSrcCopy);
  endShape();
}

int32_t VectorSurface::pictureWidth(const std::string& pictureBytes) const {
  const Picture picture = loadPicture(spanOf(pictureBytes));
  if (picture.isEmpty() || !context_) return 0;
  return mulDiv(picture.sizeHimetric().cx, context_->caps().logPixelsX, 2540);
}

int32_t VectorSurface::pictureHeight(const std::string& pictureBytes) const {
  const Picture picture = loadPicture(spanOf(pictureBytes));
  if (picture.isEmpty() || !context_) return 0;
  return mulDiv(picture.sizeHimetric().cy, context_->caps().logPixelsY, 2540);
}

int32_t VectorSurface::convertLength(int32_t value, int kind) const {
  if (!context_) return 0;
  switch (kind) {
    case 1:
      return context_->lpToDp({value, 0}).x - context_->lpToDp({0, 0}).x;
    case 2:
      return context_->lpToDp({0, value}).y - context_->lpToDp({0, 0}).y;
    case 3:
      return context_->dpToLp({value, 0}).x - context_->dpToLp({0, 0}).x;
    case 4:
      return context_->dpToLp({0, value}).y - context_->dpToLp({0, 0}).y;
    default:
      return 0;
  }
}

bool VectorSurface::blit(DeviceContext* destination, const BlitRect& to, const DeviceContext* source,
                         const BlitRect& from, std::optional<int64_t> code) {
  if (!destination) destination = context_;
  if (!source) source = context_;
  if (!destination || !source) return false;
  if (code && *code <= 0)
    return destination->transparentBlt(to, *source, from, static_cast<Rgb>(-*code) & 0xFFFFFF);
  return destination->stretchBlt(to, source, from, code ? static_cast<uint32_t>(*code) : rop3::kSrcCopy);
}

bool VectorSurface::beginMetafile(std::optional<std::string> path, bool wmf, Rect bounds) {
  MetafileOptions options;
  options.kind = wmf ? MetafileKind::Wmf : MetafileKind::Emf;
  options.frame = bounds;
  options.application = kMetafileApplication;
  options.title = kMetafileTitle;
  metafile_ = std::make_unique<MetafileDc>(options);
  metafilePath_ = std::move(path);
  metafileIsWmf_ = wmf;
  context_ = metafile_.get();
  savedMapMode_.reset();
  unitMode(2);
  return true;
}

bool VectorSurface::endMetafile(const std::string& path, bool copy) {
  if (!metafile_) return false;
  metafileBytes_ = metafile_->finish();
  const std::string_view bytes(reinterpret_cast<const char*>(metafileBytes_.data()), metafileBytes_.size());
  bool ok = true;
  if (metafilePath_ && !metafilePath_->empty()) ok = platform::writeWholeFile(*metafilePath_, bytes) && ok;
  if (copy) ok = platform::writeWholeFile(path, bytes) && ok;
  return ok;
}

}  // namespace qb::render
