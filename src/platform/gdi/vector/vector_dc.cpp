// The vector device's page: the painter's clip, fills held back to be sent
// as one path, and the raster bands with the copy of the page they need.

#include "platform/gdi/vector/vector_dc.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <cstring>

#include "platform/gdi/geometry/module_grid_sink.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/gdi/raster/raster_dc.h"

namespace qb::platform::gdi {

VectorDc::VectorDc(QPainter& painter, const DeviceCaps& caps) : DeviceContext(caps), painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::LosslessImageRendering, true);
}

VectorDc::~VectorDc() = default;

void VectorDc::finishPage() { flushFills(); }

void VectorDc::startPage() {
  flushFills();
  recorded_.clear();
  states_.clear();
  recordedBytes_ = 0;
  rasterCopy_.reset();
  bands_ = 0;
  // A new page starts with the painter's whole state again.
  clipApplied_ = false;
}

namespace {
// Pictures kept for a band beyond this make the raster copy of the page at
// once, which then draws along instead of keeping them.
constexpr size_t kMaxRecordedBytes = size_t{64} << 20;
}  // namespace

bool VectorDc::replay(const Replay& call, DeviceContext& dc) {
  if (const FillCall* fill = std::get_if<FillCall>(&call)) return dc.fillRect(fill->rect, fill->brush);
  if (const Call* other = std::get_if<Call>(&call)) return (*other)(dc);
  const ShapeCall& shape = std::get<ShapeCall>(call);
  const ShapeSpec& s = shape.spec;
  switch (s.kind) {
    case Shape::Rectangle:
      return dc.rectangle(shape.rect);
    case Shape::Ellipse:
      return dc.ellipse(shape.rect);
    case Shape::RoundRect:
      return dc.roundRect(shape.rect, s.corner);
    case Shape::Arc:
      return dc.arc(shape.rect, s.start, s.end);
    case Shape::Chord:
      return dc.chord(shape.rect, s.start, s.end);
    case Shape::Pie:
      return dc.pie(shape.rect, s.start, s.end);
  }
  return false;
}

void VectorDc::keep(Replay call, size_t bytes) {
  recordedBytes_ += bytes;
  if (!rasterCopy_ && recordedBytes_ > kMaxRecordedBytes) ensureRasterCopy();
  if (rasterCopy_) {
    rasterCopy_->adoptState(state());
    replay(call, *rasterCopy_);
    return;
  }
  if (states_.empty() || lastStateVersion_ != stateVersion()) {
    states_.push_back(state());
    lastStateVersion_ = stateVersion();
  }
  recorded_.push_back({states_.size() - 1, std::move(call)});
}

void VectorDc::ensureRasterCopy() {
  if (rasterCopy_) return;
  auto dib =
      Dib::create(caps().horzRes, caps().vertRes, DibOptions{24, caps().logPixelsX, caps().logPixelsY});
  if (!dib) return;
  std::memset(dib->bits(), 0xFF, dib->imageByteSize());
  rasterCopy_ = std::make_unique<RasterDc>(std::move(*dib), caps());
  for (const Recorded& r : recorded_) {
    rasterCopy_->adoptState(states_[r.state]);
    replay(r.call, *rasterCopy_);
  }
  recorded_.clear();
  states_.clear();
  recordedBytes_ = 0;
}

namespace {

// The rows of `area` of a 24-bit bitmap (bottom-up, blue first) as an image.
QImage imageOfArea(const Dib& dib, const Rect& area) {
  QImage image(area.width(), area.height(), QImage::Format_BGR888);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    const uint8_t* row = dib.bits() + static_cast<size_t>(dib.height() - 1 - y) * dib.stride();
    std::memcpy(image.scanLine(y - area.top), row + static_cast<size_t>(area.left) * 3,
                static_cast<size_t>(area.width()) * 3);
  }
  return image;
}

}  // namespace

bool VectorDc::band(const Replay& call, Rect area) {
  ensureRasterCopy();
  if (!rasterCopy_) return false;
  rasterCopy_->adoptState(state());
  const bool done = replay(call, *rasterCopy_);
  area = intersected(area, deviceClip(pageExtent()));
  if (area.isEmpty()) return done;
  ++bands_;
  drawImage(QRectF(area.left, area.top, area.width(), area.height()), imageOfArea(rasterCopy_->dib(), area));
  return done;
}

bool VectorDc::shapesAreVectors() const {
  const BrushStyle b = state().brush.style;
  if (b != BrushStyle::Solid && b != BrushStyle::Null) return false;
  switch (rop2()) {
    case Rop2::CopyPen:
    case Rop2::NotCopyPen:
    case Rop2::Black:
    case Rop2::White:
    case Rop2::Nop:
      return true;
    default:
      return false;
  }
}

QColor VectorDc::inkOf(Rgb color) const {
  switch (rop2()) {
    case Rop2::Black:
      color = 0;
      break;
    case Rop2::White:
      color = 0xFFFFFF;
      break;
    case Rop2::NotCopyPen:
      color = ~color & 0xFFFFFF;
      break;
    default:
      break;
  }
  return QColor(redOf(color), greenOf(color), blueOf(color));
}

void VectorDc::applyClip() {
  // Nothing of the state changed since the clip was last checked.
  if (clipApplied_ && clipVersion_ == stateVersion()) return;
  clipVersion_ = stateVersion();
  std::optional<Rect> clip;
  if (state().clip) clip = toDevice(*state().clip);
  if (clipApplied_ && clip == appliedClip_ && state().region == appliedRegion_) return;
  flushFills();
  clipApplied_ = true;
  appliedClip_ = clip;
  appliedRegion_ = state().region;
  if (!clip && !appliedRegion_) {
    painter_.setClipping(false);
    return;
  }
  const Rect page = pageExtent();
  QRegion region(page.left, page.top, page.width(), page.height());
  if (clip) region &= QRegion(clip->left, clip->top, clip->width(), clip->height());
  if (appliedRegion_) {
    QRegion cut;
    for (const Rect& r : appliedRegion_->rectangles()) cut += QRect(r.left, r.top, r.width(), r.height());
    region &= cut;
  }
  painter_.setClipRegion(region);
}

void VectorDc::flushFills() {
  flushGlyphs();
  flushRects();
}

void VectorDc::flushRects() {
  if (pendingFills_.empty()) return;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(pendingColor_);
  painter_.drawRects(pendingFills_.data(), static_cast<int>(pendingFills_.size()));
  pendingFills_.clear();
}

void VectorDc::fillRectF(const QRectF& r, const QColor& ink) {
  if (r.isEmpty()) return;
  applyClip();
  flushGlyphs();
  if (!pendingFills_.empty() && ink != pendingColor_) flushRects();
  pendingColor_ = ink;
  if (!pendingFills_.empty()) {
    QRectF& last = pendingFills_.back();
    if (last.top() == r.top() && last.bottom() == r.bottom() && last.right() == r.left()) {
      last.setRight(r.right());
      return;
    }
    if (last.left() == r.left() && last.right() == r.right() && last.bottom() == r.top()) {
      last.setBottom(r.bottom());
      return;
    }
  }
  pendingFills_.push_back(r);
}

void VectorDc::fillPath(const QPainterPath& path, const QColor& ink) {
  if (path.isEmpty()) return;
  applyClip();
  flushFills();
  painter_.fillPath(path, ink);
}

void VectorDc::strokePath(const QPainterPath& path, const QColor& ink, double width, bool roundEnds) {
  if (path.isEmpty()) return;
  applyClip();
  flushFills();
  QPen pen(ink, width, Qt::SolidLine, roundEnds ? Qt::RoundCap : Qt::FlatCap,
           roundEnds ? Qt::RoundJoin : Qt::MiterJoin);
  const DashPattern dashes = dashPattern(state().pen.style);
  if (dashes.count > 0) {
    QList<qreal> lengths;
    for (int i = 0; i < dashes.count; ++i) lengths.append(dashes.lengths[i]);
    pen.setDashPattern(lengths);
  }
  painter_.strokePath(path, pen);
}

bool VectorDc::fillModuleGrid(const ModuleGrid& grid) {
  if (grid.empty()) return true;
  auto kept = std::make_shared<const ModuleGrid>(grid);
  keep([kept](DeviceContext& dc) { return dc.fillModuleGrid(*kept); });
  const ModuleGrid device = grid.toDevice(mapping());
  const Rect page = pageExtent();
  auto spanHull = [](const std::vector<GridSpan>& spans) {
    GridSpan hull = spans.front();
    for (const GridSpan& s : spans) hull = {std::min(hull.from, s.from), std::max(hull.to, s.to)};
    return hull;
  };
  const GridSpan hx = spanHull(device.rowsAlongX ? device.rows : device.columns);
  const GridSpan hy = spanHull(device.rowsAlongX ? device.columns : device.rows);
  if (intersected(Rect{hx.from, hy.from, hx.to, hy.to}, page).isEmpty()) return true;
  applyClip();
  flushFills();
  auto* sink = dynamic_cast<ModuleGridSink*>(painter_.paintEngine());
  if (sink && sink->expectModuleGrid(device)) {
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(toQColor(grid.colors.front()));
    painter_.drawRect(QRectF(hx.from, hy.from, hx.to - hx.from, hy.to - hy.from));
    return true;
  }
  grid.forEachRun([&](size_t row, size_t first, size_t end, uint8_t color) {
    const Rect d = toDevice(grid.runRect(row, first, end));
    fillRectF(QRectF(d.left, d.top, d.width(), d.height()), toQColor(grid.colors[color - 1u]));
  });
  return true;
}

void VectorDc::drawImage(const QRectF& target, const QImage& image) {
  applyClip();
  flushFills();
  // A hundredth of a pixel inside its edges, so that a reader that rounds
  // an image's box outwards after its own arithmetic does not stretch it by
  // a pixel.
  constexpr double kInside = 0.01;
  painter_.drawImage(target.adjusted(kInside, kInside, -kInside, -kInside), image);
}

}  // namespace qb::platform::gdi
