/*
 * Records drawing calls as metafile records instead of painting them. State changes go both to the
 * encoder and to the DeviceContext base, which stays the source of the current state. Pens,
 * brushes and fonts are only marked dirty when selected; ready() writes them just before a drawing
 * that needs them. Drawing methods check that their points fit, call ready(), encode, and then
 * grow the device-space bounds that finish() passes on. After finish() nothing more is recorded,
 * though state setters still update the base.
 */
#include "platform/gdi/metafile/metafile_dc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/gdi/fonts/font_engine.h"
#include "platform/gdi/fonts/text_shaping.h"
#include "platform/gdi/metafile/metafile_encoder.h"
#include "platform/gdi/metafile/metafile_text.h"
#include "platform/gdi/pictures/dib.h"
#include "platform/text.h"

namespace qb::platform::gdi {

MetafileDc::MetafileDc(const MetafileOptions& options)
    : DeviceContext(referenceScreen()),
      options_(options),
      encoder_(options.kind == MetafileKind::Emf ? makeEmfEncoder(options, referenceScreen())
                                                 : makeWmfEncoder(options, referenceScreen())) {}

MetafileDc::~MetafileDc() = default;

// The first call closes the recording; later calls return the same bytes, since the encoder must
// not be finished twice.
const std::vector<uint8_t>& MetafileDc::finish() {
  if (!finished_) {
    bytes_ = encoder_->finish(bounds_, hasBounds_);
    finished_ = true;
  }
  return bytes_;
}

MapMode MetafileDc::setMapMode(MapMode mode) {
  if (!finished_) encoder_->setMapMode(mode);
  return DeviceContext::setMapMode(mode);
}

bool MetafileDc::setWindowExt(Size ext, Size* previous) {
  // The base judges the extent first, so a refused one leaves no record.
  bool ok = DeviceContext::setWindowExt(ext, previous);
  if (ok && !finished_) encoder_->setWindowExt(ext);
  return ok;
}

bool MetafileDc::setViewportExt(Size ext, Size* previous) {
  bool ok = DeviceContext::setViewportExt(ext, previous);
  if (ok && !finished_) encoder_->setViewportExt(ext);
  return ok;
}

Point MetafileDc::setWindowOrg(Point org) {
  if (!finished_) encoder_->setWindowOrg(org);
  return DeviceContext::setWindowOrg(org);
}

Point MetafileDc::setViewportOrg(Point org) {
  if (!finished_) encoder_->setViewportOrg(org);
  return DeviceContext::setViewportOrg(org);
}

Pen MetafileDc::selectPen(const Pen& pen) {
  // Several selections with no drawing between them cost a single record, for the last one.
  penDirty_ = true;
  return DeviceContext::selectPen(pen);
}

Brush MetafileDc::selectBrush(const Brush& brush) {
  brushDirty_ = true;
  return DeviceContext::selectBrush(brush);
}

FontRequest MetafileDc::selectFont(const FontRequest& font) {
  fontDirty_ = true;
  return DeviceContext::selectFont(font);
}

Rop2 MetafileDc::setRop2(Rop2 rop) {
  // An invalid mode is kept out of the record; the base still decides what to return for it.
  if (!finished_ && isValidRop2(static_cast<int>(rop))) encoder_->setRop2(rop);
  return DeviceContext::setRop2(rop);
}

BkMode MetafileDc::setBkMode(BkMode mode) {
  if (!finished_) encoder_->setBkMode(mode);
  return DeviceContext::setBkMode(mode);
}

Rgb MetafileDc::setBkColor(Rgb color) {
  // Only the 24 colour bits are recorded.
  if (!finished_) encoder_->setBkColor(color & 0xFFFFFF);
  // Pattern brushes carry the background colour: make them again.
  if (brush().style == BrushStyle::Hatched) brushDirty_ = true;
  return DeviceContext::setBkColor(color);
}

Rgb MetafileDc::setTextColor(Rgb color) {
  if (!finished_) encoder_->setTextColor(color & 0xFFFFFF);
  return DeviceContext::setTextColor(color);
}

int32_t MetafileDc::setTextCharacterExtra(int32_t extra) {
  if (!finished_) encoder_->setTextCharacterExtra(extra);
  return DeviceContext::setTextCharacterExtra(extra);
}

Point MetafileDc::setBrushOrg(Point origin) {
  if (!finished_) encoder_->setBrushOrg(origin);
  return DeviceContext::setBrushOrg(origin);
}

Point MetafileDc::moveTo(Point p) {
  // A point that does not fit is not recorded but still becomes the current position. lineTo()
  // checks that position too, so no line is recorded from a start the metafile lacks.
  if (!finished_ && encoder_->fits(p)) encoder_->moveTo(p);
  return DeviceContext::moveTo(p);
}

void MetafileDc::setClipRect(std::optional<Rect> clip) {
  if (!finished_) {
    if (clip)
      encoder_->intersectClip(*clip);
    else
      encoder_->resetClip();
  }
  DeviceContext::setClipRect(clip);
}

void MetafileDc::setClipRegion(std::optional<ClipRegion> region) {
  if (!finished_) {
    if (region) {
      const Rect& b = region->bounds();
      // The region is in device pixels. Its bounds are also passed in logical units, put in order
      // because a mirrored axis swaps the corners.
      const Point a = dpToLp({b.left, b.top}), c = dpToLp({b.right, b.bottom});
      encoder_->selectClipRegion(*region, normalized(Rect{a.x, a.y, c.x, c.y}));
    } else {
      encoder_->resetClip();
    }
    // Selecting a region replaces the recorded clip: the clip rectangle,
    // which stays in force on its own, is recorded again.
    if (clipRect()) encoder_->intersectClip(*clipRect());
  }
  DeviceContext::setClipRegion(std::move(region));
}

int MetafileDc::saveDc() {
  if (!finished_) encoder_->saveDc();
  return DeviceContext::saveDc();
}

bool MetafileDc::restoreDc(int level) {
  // Has to be read before the base restores, which changes the depth.
  const int depth = savedDepth();
  // Makes a relative level absolute: at depth 3, -1 becomes 3.
  if (level < 0) level = depth + 1 + level;
  if (!DeviceContext::restoreDc(level)) return false;
  // The record is always relative: at depth 3, level 3 is written as -1 and level 1 as -3.
  if (!finished_) encoder_->restoreDc(level - depth - 1);
  // Playback brings back the objects of the saved state, which may not be the encoder's latest, so
  // each is written again at its next use.
  penDirty_ = brushDirty_ = fontDirty_ = true;
  return true;
}

// Gate for all drawing: false once finished, otherwise it writes those of the requested objects
// that changed. A call with three false arguments only tests whether recording is still open.
bool MetafileDc::ready(bool pen, bool brush, bool font) {
  if (finished_) return false;
  if (pen && penDirty_) {
    encoder_->usePen(this->pen());
    penDirty_ = false;
  }
  if (brush && brushDirty_) {
    // The background colour goes along because pattern brushes contain it.
    encoder_->useBrush(this->brush(), bkColor());
    brushDirty_ = false;
  }
  if (font && fontDirty_) {
    encoder_->useFont(this->font());
    fontDirty_ = false;
  }
  return true;
}

bool MetafileDc::fits(std::span<const Point> points) const {
  // True for an empty list, so callers that need points must check the count themselves.
  return std::all_of(points.begin(), points.end(), [this](const Point& p) { return encoder_->fits(p); });
}

// Grows the bounds by a square around each point, after mapping it to device units. A margin of 2
// around device point (10, 10) covers 8 to 12 on both axes.
void MetafileDc::touch(std::span<const Point> logical, int32_t margin) {
  for (const Point& l : logical) {
    Point d = lpToDp(l);
    Rect r{d.x - margin, d.y - margin, d.x + margin, d.y + margin};
    // The first point sets the bounds; joining it to the initial rectangle could wrongly take in
    // the origin.
    if (!hasBounds_) {
      bounds_ = r;
      hasBounds_ = true;
    } else {
      bounds_ = Rect{std::min(bounds_.left, r.left), std::min(bounds_.top, r.top),
                     std::max(bounds_.right, r.right), std::max(bounds_.bottom, r.bottom)};
    }
  }
}

void MetafileDc::touchRect(Rect r) {
  // Two opposite corners are enough, as the mapping keeps rectangles parallel to the axes. The
  // stroke lies half outside the outline, hence half the pen width.
  const Point corners[] = {{r.left, r.top}, {r.right, r.bottom}};
  touch(corners, devicePenWidth() / 2);
}

bool MetafileDc::lineTo(Point p) {
  const Point pts[] = {currentPosition(), p};
  // The fit is tested before ready(), so a refused call writes no objects either.
  if (!fits(pts) || !ready(true, false, false)) return false;
  encoder_->lineTo(p);
  touch(pts, devicePenWidth() / 2);
  // Calls the base directly: the line record already moves the position on playback, and this
  // class's moveTo() would add a needless move record.
  DeviceContext::moveTo(p);
  return true;
}

bool MetafileDc::polyline(std::span<const Point> points) {
  if (points.size() < 2 || !fits(points) || !ready(true, false, false)) return false;
  encoder_->poly(points, false);
  touch(points, devicePenWidth() / 2);
  return true;
}

bool MetafileDc::polygon(std::span<const Point> points) {
  // Unlike a polyline, a polygon is filled and so needs the brush as well.
  if (points.size() < 2 || !fits(points) || !ready(true, true, false)) return false;
  encoder_->poly(points, true);
  touch(points, devicePenWidth() / 2);
  return true;
}

namespace {
Point farCorner(const BlitRect& r) {
  // Added in 64 bits and saturated, so a far corner beyond the 32-bit range stops at its limit.
  return {saturate(int64_t{r.x} + r.width), saturate(int64_t{r.y} + r.height)};
}
std::array<Point, 2> cornersOf(Rect r) { return {Point{r.left, r.top}, Point{r.right, r.bottom}}; }
}  // namespace

bool MetafileDc::rectangle(Rect r) {
  if (!fits(cornersOf(r)) || !ready(true, true, false)) return false;
  encoder_->rectangle(r);
  touchRect(r);
  return true;
}

bool MetafileDc::ellipse(Rect r) {
  if (!fits(cornersOf(r)) || !ready(true, true, false)) return false;
  encoder_->ellipse(r);
  touchRect(r);
  return true;
}

bool MetafileDc::roundRect(Rect r, Size corner) {
  if (!fits(cornersOf(r)) || !ready(true, true, false)) return false;
  encoder_->roundRect(r, corner);
  touchRect(r);
  return true;
}

bool MetafileDc::arc(Rect r, Point start, Point end) {
  const Point pts[] = {{r.left, r.top}, {r.right, r.bottom}, start, end};
  // An open arc has no interior, so no brush is asked for. The ray points must fit the format, but
  // only the rectangle counts for the bounds.
  if (!fits(pts) || !ready(true, false, false)) return false;
  encoder_->arc(ArcKind::Arc, r, start, end);
  touchRect(r);
  return true;
}

bool MetafileDc::chord(Rect r, Point start, Point end) {
  const Point pts[] = {{r.left, r.top}, {r.right, r.bottom}, start, end};
  if (!fits(pts) || !ready(true, true, false)) return false;
  encoder_->arc(ArcKind::Chord, r, start, end);
  touchRect(r);
  return true;
}

bool MetafileDc::pie(Rect r, Point start, Point end) {
  const Point pts[] = {{r.left, r.top}, {r.right, r.bottom}, start, end};
  if (!fits(pts) || !ready(true, true, false)) return false;
  encoder_->arc(ArcKind::Pie, r, start, end);
  touchRect(r);
  return true;
}

bool MetafileDc::fillRect(Rect r, const Brush& brush) {
  // No selected object is needed, since the brush comes from the caller.
  if (!fits(cornersOf(r)) || !ready(false, false, false)) return false;
  // A rectangle without a pen, with the given brush; the selected objects
  // come back at the next drawing.
  encoder_->useBrush(brush, bkColor());
  encoder_->useNullPen();
  encoder_->rectangle(r);
  encoder_->restorePen();
  // The encoder now holds the caller's brush, not the selected one. The pen needs no such mark,
  // because restorePen() has selected it again.
  brushDirty_ = true;
  touchRect(r);
  return true;
}

bool MetafileDc::invertRect(Rect r) {
  if (!fits(cornersOf(r)) || !ready(false, false, false)) return false;
  // Not inverts what is there whatever the brush colour; the brush only has to be solid so that
  // the inside is covered.
  encoder_->setRop2(Rop2::Not);
  encoder_->useBrush(Brush::solid(0), bkColor());
  encoder_->useNullPen();
  encoder_->rectangle(r);
  encoder_->restorePen();
  // The base's mode was never changed, so it gives the value to go back to.
  encoder_->setRop2(rop2());
  brushDirty_ = true;
  touchRect(r);
  return true;
}

Rgb MetafileDc::setPixel(Point p, Rgb color) {
  const Point pts[] = {p};
  if (!fits(pts) || !ready(false, false, false)) return kInvalidColor;
  encoder_->setPixel(p, color & 0xFFFFFF);
  touch(pts);
  return color & 0xFFFFFF;
}

bool MetafileDc::gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                              GradientMode mode) {
  std::vector<Point> pts;
  for (const auto& v : vertices) pts.push_back(v.point);
  if (!fits(pts) || !ready(false, false, false)) return false;
  // All indices are checked before anything is encoded, so one bad index refuses the whole
  // gradient.
  for (const auto& m : mesh)
    if (m[0] >= vertices.size() || m[1] >= vertices.size() ||
        (mode == GradientMode::Triangle && m[2] >= vertices.size()))
      return false;
  encoder_->gradient(vertices, mesh, mode);
  // The next drawing that needs a brush writes it again, whatever the encoder selected meanwhile.
  brushDirty_ = true;
  touch(pts);
  return true;
}

bool MetafileDc::textOut(Point p, std::string_view gbk, const TextOutOptions& options) {
  const Point pts[] = {p};
  if (!fits(pts) || !ready(false, false, true)) return false;
  // An empty text succeeds without a text record and without growing the bounds.
  if (gbk.empty()) return true;
  // Text set a glyph a character is written as it always was; a shaped
  // text, where the format holds advances, as its runs.
  const DrawingText drawing = drawingTextOf(gbk);
  // Shaping needs both a format with advances and a byte map from drawingTextOf(); otherwise the
  // text is written character by character.
  const bool shaped = encoder_->holdsAdvances() && !drawing.byteAt.empty();
  if (!options.clusterOrigins.empty())
    return shaped ? shapedClustersOut(drawing.text, options) : textOutByClusters(gbk, options);
  const int32_t width =
      shaped ? shapedTextOut(p, drawing.text, options.clip) : characterTextOut(p, gbk, options.clip);
  // Both paths return the width in logical units, which touchText() expects.
  touchText(p, width);
  return true;
}

int32_t MetafileDc::characterTextOut(Point p, std::string_view gbk, const std::optional<Rect>& clip) {
  // Advances measured on the reference screen, in logical units: a
  // character outside the basic plane advances on its first code unit.
  const DeviceFont* device = selectedDeviceFont().get();
  // The extra is added to device widths, so it is converted to pixels first; the sum is converted
  // back per character.
  const int32_t extra = mapping().lengthXToDevice(textCharacterExtra());
  MetafileText record;
  record.gbk = gbk;
  record.units = toQString(gbk);
  record.clip = clip;
  int32_t total = 0;
  const QString& units = record.units;
  for (qsizetype i = 0; i < units.size(); ++i) {
    // A surrogate pair is measured as one character but needs two entries in dx: its width, then
    // 0.
    const bool pair = units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate();
    int32_t w = deviceTextWidth(*device, units.mid(i, pair ? 2 : 1), extra);
    // The magnitude is taken because a mirrored axis gives negative lengths.
    int32_t logical = magnitude(mapping().lengthXToLogical(w));
    record.dx.push_back(logical);
    if (pair) record.dx.push_back(0);
    i += pair ? 1 : 0;
    // Sums the rounded advances, so the width agrees with what the record holds.
    total = saturate(int64_t{total} + logical);
  }
  encoder_->text(p, record);
  return total;
}

int32_t MetafileDc::shapedTextOut(Point p, const QString& text, const std::optional<Rect>& clip) {
  const std::shared_ptr<const ShapedText> shaped = shapeText(*selectedDeviceFont(), text);
  const int32_t extra = mapping().lengthXToDevice(textCharacterExtra());
  // The clusters' origins on the line as the device sets it, in logical
  // units from the text's point, so that the advances add up to its width.
  std::vector<int32_t> origins;
  // origins is indexed like the clusters below, which relies on the callback coming once per
  // cluster, in order.
  const int64_t width =
      placeClusters(*shaped, extra, [&](const ShapedCluster&, int64_t x) { origins.push_back(saturate(x)); });
  const auto logical = [&](int64_t x) { return magnitude(mapping().lengthXToLogical(saturate(x))); };
  for (const ShapedRun& run : shaped->runs) {
    std::vector<TextCell> cells;
    for (uint32_t i = run.first; i < run.first + run.count; ++i) {
      const ShapedCluster& c = shaped->clusters[i];
      const int32_t at = logical(origins[i]);
      // Both edges are rounded from the start of the line, so errors do not add up. At 3 pixels
      // per unit, three clusters of 4 pixels end at 4 units; rounded one by one they would reach
      // only 3.
      cells.push_back({c.start, c.length, at, logical(int64_t{origins[i]} + c.advance) - at});
    }
    // Relies on every run holding at least one cluster.
    const int32_t runAt = cells.front().at;
    // Cells count from their own run's start, while the record's point carries the run's place on
    // the line.
    for (TextCell& c : cells) c.at -= runAt;
    MetafileText record = recordOfCells(text, cells, run.rightToLeft);
    record.clip = clip;
    encoder_->text(alongBaseline(p, runAt), record);
  }
  return logical(width);
}

bool MetafileDc::shapedClustersOut(const QString& text, const TextOutOptions& options) {
  const std::shared_ptr<const ShapedText> shaped = shapeText(*selectedDeviceFont(), text);
  // Clusters without an origin, and origins without a cluster, are left out.
  const size_t placed = std::min(shaped->clusters.size(), options.clusterOrigins.size());
  const auto inkOf = [&](size_t i) {
    // Clusters past the end of the colour list take the text colour.
    return i < options.clusterColours.size() ? options.clusterColours[i] : textColor();
  };
  const auto logical = [&](int32_t x) { return magnitude(mapping().lengthXToLogical(x)); };
  // A long step gives the baseline's direction in whole numbers with little rounding; the
  // divisions below take the length out again.
  const Point ahead = alongBaseline({0, 0}, 1 << 16);
  // The clusters of a run that take one colour and stand one after the
  // other on the baseline make one record, from the first one's origin.
  for (const ShapedRun& run : shaped->runs) {
    const size_t end = std::min<size_t>(run.first + run.count, placed);
    for (size_t i = run.first; i < end;) {
      const Point origin = options.clusterOrigins[i];
      const Rgb ink = inkOf(i);
      std::vector<TextCell> cells;
      for (; i < end && inkOf(i) == ink; ++i) {
        const Point o = options.clusterOrigins[i];
        const double dx = double(o.x) - origin.x, dy = double(o.y) - origin.y;
        // The part of the offset along the baseline. For level text ahead is (65536, 0), so a
        // cluster 20 to the right gives 20 here and 0 across.
        const auto at = static_cast<int32_t>(std::lround((dx * ahead.x + dy * ahead.y) / (1 << 16)));
        const double across = (dy * ahead.x - dx * ahead.y) / (1 << 16);
        // A cluster that steps back, or leaves the baseline by more than one unit, starts a new
        // record. The first is always taken, so the loop moves on and cells is not empty
        // afterwards.
        if (!cells.empty() && (at < cells.back().at || std::fabs(across) > 1)) break;
        const ShapedCluster& c = shaped->clusters[i];
        cells.push_back({c.start, c.length, at, logical(c.advance)});
      }
      if (ink != textColor()) setTextColor(ink);
      MetafileText record = recordOfCells(text, cells, run.rightToLeft);
      record.clip = options.clip;
      encoder_->text(origin, record);
      // The width runs to the end of the last cell, measured from the record's origin.
      touchText(origin, cells.back().at + cells.back().advance);
    }
  }
  return true;
}

Point MetafileDc::alongBaseline(Point p, int32_t distance) const {
  // The escapement turns the baseline counter-clockwise as seen.
  const double turn = double(font().escapement) / 10.0 * std::numbers::pi / 180.0;
  const double sx = mapping().scaleX() < 0 ? -1.0 : 1.0, sy = mapping().scaleY() < 0 ? -1.0 : 1.0;
  // With escapement 900, a quarter turn, a distance of 50 leaves x alone and lowers y by 50, which
  // is upwards when y grows down. The scale signs correct for mirrored axes.
  return {saturate(int64_t{p.x} + std::llround(distance * std::cos(turn) * sx)),
          saturate(int64_t{p.y} - std::llround(distance * std::sin(turn) * sy))};
}

void MetafileDc::touchText(Point p, int32_t width) {
  const int32_t height = magnitude(mapping().lengthYToLogical(selectedDeviceFont()->metrics().height));
  // Covers text running right from p as well as text turned a quarter upwards, without reading the
  // escapement. With p (100, 100), width 50 and height 10, the other points are (150, 110) and
  // (90, 50).
  const Point box[] = {p,
                       {saturate(int64_t{p.x} + width), saturate(int64_t{p.y} + height)},
                       {saturate(int64_t{p.x} - height), saturate(int64_t{p.y} - width)}};
  touch(box);
}

bool MetafileDc::stretchDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, uint32_t rop) {
  const Point pts[] = {{dst.x, dst.y}, farCorner(dst)};
  // The brush is written only for raster operations that use a pattern.
  if (!fits(pts) || !ready(false, rop3UsesPattern(rop), false)) return false;
  encoder_->stretchDib(dst, bitmap, src, rop);
  touch(pts);
  return true;
}

bool MetafileDc::transparentDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, Rgb key) {
  const Point pts[] = {{dst.x, dst.y}, farCorner(dst)};
  if (!fits(pts) || !ready(false, false, false)) return false;
  // When the encoder declines, the caller gets false and the bounds stay as they were.
  if (!encoder_->transparentDib(dst, bitmap, src, key & 0xFFFFFF)) return false;
  touch(pts);
  return true;
}

}  // namespace qb::platform::gdi
