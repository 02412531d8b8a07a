#include "platform/gdi/pdf/pdf_paint_engine.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <cmath>

#include "platform/gdi/pdf/pdf_deflate.h"
#include "platform/gdi/pdf/pdf_document.h"
#include "platform/gdi/pdf/pdf_syntax.h"

namespace qb::platform::gdi {

PdfPaintEngine::PdfPaintEngine(PdfDocument& document, PdfFonts& fonts, PdfPageGeometry page)
    : QPaintEngine(QPaintEngine::AllFeatures), document_(document), page_(page), fonts_(fonts) {
  startPage();
}

bool PdfPaintEngine::begin(QPaintDevice*) {
  setActive(true);
  return true;
}

bool PdfPaintEngine::end() {
  setActive(false);
  return true;
}

void PdfPaintEngine::startPage() {
  ops_.clear();
  pageFonts_.clear();
  pageImages_.clear();
  pageImageObjects_.clear();
  forgetGraphicsState();
  inClipGroup_ = false;
  clipDirty_ = clipOn_;
  // Device pixels, y down, from the top left corner of the sheet.
  const double scale = 72.0 / page_.dpi;
  pdf::number(ops_, scale);
  ops_ += "0 0 ";
  pdf::number(ops_, -scale);
  ops_ += "0 ";
  pdf::number(ops_, page_.heightPt());
  pdf::op(ops_, "cm");
}

void PdfPaintEngine::finishPage() { document_.addPage(takePage()); }

PdfPageContent PdfPaintEngine::takePage() {
  pendingRun_.reset();
  if (inClipGroup_) pdf::op(ops_, "Q");
  PdfPageContent page;
  page.operators = std::move(ops_);
  if (!pageFonts_.empty()) {
    page.resources += "/Font << ";
    for (int f : pageFonts_) {
      page.resources += fonts_.resourceName(f) + ' ';
      pdf::reference(page.resources, fonts_.objectOf(f));
    }
    page.resources += ">> ";
  }
  if (!pageImages_.empty()) page.resources += "/XObject << " + pageImages_ + ">> ";
  page.widthPt = page_.widthPt();
  page.heightPt = page_.heightPt();
  page.objects = std::move(pageObjects_);
  pageObjects_.clear();
  startPage();
  return page;
}

void PdfPaintEngine::forgetGraphicsState() {
  fillColor_.clear();
  strokeColor_.clear();
  strokeStyle_.clear();
}

// ---- state -------------------------------------------------------------

void PdfPaintEngine::updateState(const QPaintEngineState& state) {
  const DirtyFlags flags = state.state();
  if (flags & DirtyPen) pen_ = state.pen();
  if (flags & DirtyBrush) brush_ = state.brush();
  if (flags & DirtyTransform) transform_ = state.transform();
  if (flags & DirtyClipPath) applyClip(transform_.map(state.clipPath()), state.clipOperation());
  if (flags & DirtyClipRegion) {
    QPainterPath path;
    for (const QRect& r : state.clipRegion()) path.addRect(r);
    applyClip(transform_.map(path), state.clipOperation());
  }
  if (flags & DirtyClipEnabled) {
    const bool on = state.isClipEnabled() && !clip_.isEmpty();
    if (on != clipOn_) clipDirty_ = true;
    clipOn_ = on;
  }
}

void PdfPaintEngine::applyClip(const QPainterPath& path, Qt::ClipOperation operation) {
  if (operation == Qt::NoClip) {
    clip_ = QPainterPath();
    clipOn_ = false;
  } else if (operation == Qt::ReplaceClip || !clipOn_) {
    clip_ = path;
    clipOn_ = true;
  } else {
    clip_ = clip_.intersected(path);
  }
  clipDirty_ = true;
}

// The clip is a group of its own (q ... W n ... Q): a page cannot widen a
// clip once set, only leave the group that set it.
void PdfPaintEngine::ensureClip() {
  pendingRun_.reset();
  pendingMasks_.reset();
  if (!clipDirty_) return;
  clipDirty_ = false;
  if (inClipGroup_) {
    pdf::op(ops_, "Q");
    inClipGroup_ = false;
    forgetGraphicsState();
  }
  if (!clipOn_) return;
  pdf::op(ops_, "q");
  inClipGroup_ = true;
  const QTransform keep = transform_;
  transform_.reset();
  appendPath(clip_);
  transform_ = keep;
  ops_ += clip_.fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
}

namespace {

std::string colorOperands(const QColor& color) {
  std::string out;
  pdf::number(out, color.redF());
  pdf::number(out, color.greenF());
  pdf::number(out, color.blueF());
  return out;
}

}  // namespace

void PdfPaintEngine::setFillColor(const QColor& color) {
  if (!fillColor_.empty() && color == fillQColor_) return;
  std::string operands = colorOperands(color);
  fillQColor_ = color;
  if (operands == fillColor_) return;
  ops_ += operands + "rg\n";
  fillColor_ = std::move(operands);
}

void PdfPaintEngine::setStrokeColor(const QColor& color) {
  if (!strokeColor_.empty() && color == strokeQColor_) return;
  std::string operands = colorOperands(color);
  strokeQColor_ = color;
  if (operands == strokeColor_) return;
  ops_ += operands + "RG\n";
  strokeColor_ = std::move(operands);
}

void PdfPaintEngine::setStroke() {
  setStrokeColor(pen_.color());
  // Widths in device pixels: a cosmetic pen is as wide on every device, a
  // pen of width 0 is one pixel.
  const double scale = std::sqrt(std::fabs(transform_.determinant()));
  // The same pen at the same scale says the same style.
  if (!strokeStyle_.empty() && scale == strokeScale_ && pen_ == strokePen_) return;
  strokePen_ = pen_;
  strokeScale_ = scale;
  double width = pen_.widthF();
  if (width <= 0)
    width = 1;
  else if (!pen_.isCosmetic())
    width *= scale;
  std::string style;
  pdf::number(style, width);
  style += "w ";
  pdf::integer(style, pen_.capStyle() == Qt::RoundCap ? 1 : pen_.capStyle() == Qt::SquareCap ? 2 : 0);
  style += "J ";
  const Qt::PenJoinStyle join = pen_.joinStyle();
  pdf::integer(style, join == Qt::RoundJoin ? 1 : join == Qt::BevelJoin ? 2 : 0);
  style += "j ";
  if (join == Qt::MiterJoin || join == Qt::SvgMiterJoin) {
    pdf::number(style, std::max(1.0, pen_.miterLimit()));
    style += "M ";
  }
  style += '[';
  // Dashes are in pen widths.
  if (pen_.style() != Qt::SolidLine)
    for (qreal d : pen_.dashPattern()) pdf::number(style, d * width);
  style += "] ";
  pdf::number(style, pen_.style() != Qt::SolidLine ? pen_.dashOffset() * width : 0);
  style += "d\n";
  if (style == strokeStyle_) return;
  ops_ += style;
  strokeStyle_ = std::move(style);
}

bool PdfPaintEngine::drawsFill() const { return brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0; }

bool PdfPaintEngine::drawsStroke() const { return pen_.style() != Qt::NoPen && pen_.color().alpha() > 0; }

// ---- paths and shapes --------------------------------------------------

namespace {

// Paths of up to this many elements are kept by their points (an ellipse
// has 13), and this many of them: enough for the marks of a page's slots.
constexpr int kKeptPathElements = 32;
constexpr size_t kKeptPaths = 2048;

// The bytes of what a path's operators follow from: its elements and the
// transformation to the page.
std::string pathKey(const QPainterPath& path, const QTransform& transform) {
  const double matrix[6] = {transform.m11(), transform.m12(), transform.m21(),
                            transform.m22(), transform.dx(),  transform.dy()};
  std::string key(reinterpret_cast<const char*>(matrix), sizeof matrix);
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    const double element[3] = {static_cast<double>(e.type), e.x, e.y};
    key.append(reinterpret_cast<const char*>(element), sizeof element);
  }
  return key;
}

}  // namespace

void PdfPaintEngine::appendPath(const QPainterPath& path) {
  if (path.elementCount() > kKeptPathElements || transform_.type() == QTransform::TxProject)
    return writePath(path);
  std::string key = pathKey(path, transform_);
  if (const auto kept = keptPaths_.find(key); kept != keptPaths_.end()) {
    ops_ += kept->second;
    return;
  }
  const size_t start = ops_.size();
  writePath(path);
  if (keptPaths_.size() >= kKeptPaths) keptPaths_.clear();
  keptPaths_.emplace(std::move(key), ops_.substr(start));
}

// A subpath that ends where it started is closed with h, so that a stroke
// joins its ends instead of capping them.
void PdfPaintEngine::writePath(const QPainterPath& path) {
  const int n = path.elementCount();
  QPointF start, last;
  auto closeIfBack = [&] {
    if (last == start) ops_ += "h ";
  };
  auto point = [&](QPointF p) {
    last = p;
    p = transform_.map(p);
    pdf::number(ops_, p.x());
    pdf::number(ops_, p.y());
  };
  for (int i = 0; i < n; ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isCurveTo() && i + 2 < n) {
      for (int k = 0; k < 3; ++k) point(path.elementAt(i + k));
      ops_ += "c\n";
      i += 2;
      continue;
    }
    if (e.isMoveTo()) {
      if (i > 0) closeIfBack();
      point(e);
      start = last;
      ops_ += "m ";
    } else {
      point(e);
      ops_ += "l ";
    }
  }
  if (n > 1) closeIfBack();
}

void PdfPaintEngine::fillAndStroke(const QPainterPath& path, bool fill, bool stroke) {
  if (path.isEmpty() || (!fill && !stroke)) return;
  ensureClip();
  if (fill) setFillColor(brush_.color());
  if (stroke) setStroke();
  appendPath(path);
  const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
  if (fill && stroke)
    pdf::op(ops_, evenOdd ? "B*" : "B");
  else if (fill)
    pdf::op(ops_, evenOdd ? "f*" : "f");
  else
    pdf::op(ops_, "S");
}

void PdfPaintEngine::drawPath(const QPainterPath& path) { fillAndStroke(path, drawsFill(), drawsStroke()); }

bool PdfPaintEngine::expectModuleGrid(const ModuleGrid& deviceGrid) {
  std::optional<std::vector<ModuleMask>> masks = moduleMasksOf(deviceGrid);
  if (!masks) return false;
  QRectF area;
  if (!masks->empty()) area = masks->front().area;
  pendingMasks_ = PendingMasks{area, std::move(*masks)};
  return true;
}

void PdfPaintEngine::drawRects(const QRectF* rects, int count) {
  if (count <= 0) return;
  if (pendingMasks_) {
    // The fill of an announced grid's area draws the grid's masks.
    PendingMasks pending = std::move(*pendingMasks_);
    pendingMasks_.reset();
    if (count == 1 && rects[0] == pending.area) {
      ensureClip();
      for (const ModuleMask& mask : pending.masks) {
        setFillColor(toQColor(mask.color));
        drawModuleMask(mask);
      }
      return;
    }
  }
  const bool fill = drawsFill(), stroke = drawsStroke();
  if (!fill && !stroke) return;
  ensureClip();
  const bool upright = transform_.type() <= QTransform::TxScale;
  if (!upright) {
    QPainterPath path;
    for (int i = 0; i < count; ++i) path.addRect(rects[i]);
    fillAndStroke(path, fill, stroke);
    return;
  }
  if (fill) setFillColor(brush_.color());
  if (stroke) setStroke();
  for (int i = 0; i < count; ++i) {
    const QRectF r = transform_.mapRect(rects[i]);
    pdf::number(ops_, r.x());
    pdf::number(ops_, r.y());
    pdf::number(ops_, r.width());
    pdf::number(ops_, r.height());
    ops_ += "re\n";
  }
  pdf::op(ops_, fill && stroke ? "B" : fill ? "f" : "S");
}

void PdfPaintEngine::drawRects(const QRect* rects, int count) {
  std::vector<QRectF> f(rects, rects + std::max(count, 0));
  drawRects(f.data(), count);
}

void PdfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
  if (count < 1) return;
  QPainterPath path(points[0]);
  for (int i = 1; i < count; ++i) path.lineTo(points[i]);
  if (mode == PolylineMode) {
    fillAndStroke(path, false, drawsStroke());
    return;
  }
  path.closeSubpath();
  path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
  drawPath(path);
}

void PdfPaintEngine::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) {
  std::vector<QPointF> f(points, points + std::max(count, 0));
  drawPolygon(f.data(), count, mode);
}

// The modules as an image mask over their area: its samples paint in the
// fill colour where set, and each sample is whole pixels, so that the mask
// covers exactly the pixels the modules' fills would.
void PdfPaintEngine::drawModuleMask(const ModuleMask& mask) {
  pdf::op(ops_, "q");
  // A hundredth of a pixel inside the area: readers round an image's box
  // outwards, which would grow it by a pixel to the right and below.
  constexpr double kInside = 0.01;
  const QRectF box = QRectF(mask.area).adjusted(kInside, kInside, -kInside, -kInside);
  matrix(QTransform(box.width(), 0, 0, -box.height(), box.left(), box.top() + box.height()) * transform_);
  ops_ += "cm\nBI /W ";
  pdf::integer(ops_, mask.columns);
  ops_ += "/H ";
  pdf::integer(ops_, mask.rows);
  ops_ += "/IM true /BPC 1 /D [1 0] ID ";
  ops_.append(reinterpret_cast<const char*>(mask.bits.data()), mask.bits.size());
  ops_ += "\nEI Q\n";
}

void PdfPaintEngine::matrix(const QTransform& m) {
  pdf::number(ops_, m.m11());
  pdf::number(ops_, m.m12());
  pdf::number(ops_, m.m21());
  pdf::number(ops_, m.m22());
  pdf::number(ops_, m.dx());
  pdf::number(ops_, m.dy());
}

// ---- images ------------------------------------------------------------

void PdfPaintEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
  drawImage(target, pixmap.toImage(), source);
}

void PdfPaintEngine::drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                               Qt::ImageConversionFlags) {
  if (image.isNull() || target.isEmpty()) return;
  const QRect part = source.toAlignedRect().intersected(image.rect());
  if (part.isEmpty()) return;
  placeImage(target, part == image.rect() ? image : image.copy(part));
}

void PdfPaintEngine::placeImage(const QRectF& target, const QImage& image) {
  placeImage(target, image, transform_);
}

void PdfPaintEngine::placeImage(const QRectF& target, const QImage& image, const QTransform& toDevice) {
  placeImageObject(target, writeImage(image), toDevice);
}

void PdfPaintEngine::placeImageObject(const QRectF& target, int object, const QTransform& toDevice) {
  ensureClip();
  // Named by its object: an image placed again is named once on its page.
  const std::string name = "/I" + std::to_string(object);
  if (pageImageObjects_.insert(object).second) {
    pageImages_ += name + ' ';
    pdf::reference(pageImages_, object);
  }
  pdf::op(ops_, "q");
  // The unit square, row 0 at its top, onto the target.
  matrix(QTransform(target.width(), 0, 0, -target.height(), target.left(), target.top() + target.height()) *
         toDevice);
  ops_ += "cm " + name + " Do Q\n";
}

int PdfPaintEngine::writeImage(const QImage& image) {
  const int w = image.width(), h = image.height();
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  std::string pixels;
  pixels.reserve(static_cast<size_t>(w) * 3 * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), static_cast<size_t>(w) * 3);
  std::string dict = "/Type /XObject /Subtype /Image /Width ";
  pdf::integer(dict, w);
  dict += "/Height ";
  pdf::integer(dict, h);
  dict += "/ColorSpace /DeviceRGB /BitsPerComponent 8 ";
  if (image.hasAlphaChannel()) {
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    std::string coverage;
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
      const auto* line = alpha.constScanLine(y);
      coverage.append(reinterpret_cast<const char*>(line), static_cast<size_t>(w));
      for (int x = 0; x < w && opaque; ++x) opaque = line[x] == 0xFF;
    }
    if (!opaque) {
      const int mask = document_.newObject();
      std::string maskDict = "/Type /XObject /Subtype /Image /Width ";
      pdf::integer(maskDict, w);
      maskDict += "/Height ";
      pdf::integer(maskDict, h);
      maskDict += "/ColorSpace /DeviceGray /BitsPerComponent 8 ";
      pageObjects_.push_back(compressedStreamObject(mask, maskDict, coverage));
      dict += "/SMask ";
      pdf::reference(dict, mask);
    }
  }
  const int object = document_.newObject();
  pageObjects_.push_back(compressedStreamObject(object, dict, pixels));
  return object;
}

}  // namespace qb::platform::gdi
