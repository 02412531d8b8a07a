#pragma once
// The raster device: a context drawing into a Dib with the platform's pixel
// rules (no antialiasing, right and bottom edges excluded, lines without
// their last pixel, raster operations on the stored pixel values).

#include <QPainter>
#include <QString>
#include <functional>

#include "platform/gdi/device/device_context.h"
#include "platform/gdi/pictures/dib.h"

namespace qb::platform::gdi {

namespace raster {
class CoverageMask;
}

// A context "of the screen" for measuring: the reference screen's
// capabilities over a one-pixel bitmap, so measures never depend on the
// display.
class RasterDc;
RasterDc referenceScreenDc();

class RasterDc : public DeviceContext {
 public:
  // A memory context holding `dib`; its capabilities are the device it is
  // compatible with (the reference screen unless told otherwise).
  explicit RasterDc(Dib dib, const DeviceCaps& caps = referenceScreen());

  Dib& dib() { return dib_; }
  const Dib& dib() const { return dib_; }
  const Dib* bitmap() const override { return &dib_; }
  std::optional<Rect> drawableArea() const override { return deviceClip(deviceExtent()); }

  bool lineTo(Point p) override;
  bool polyline(std::span<const Point> points) override;
  bool rectangle(Rect r) override;
  bool ellipse(Rect r) override;
  bool roundRect(Rect r, Size corner) override;
  bool arc(Rect r, Point start, Point end) override;
  bool chord(Rect r, Point start, Point end) override;
  bool pie(Rect r, Point start, Point end) override;
  bool polygon(std::span<const Point> points) override;
  bool fillRect(Rect r, const Brush& brush) override;
  bool invertRect(Rect r) override;
  Rgb setPixel(Point p, Rgb color) override;
  Rgb getPixel(Point p) const override;
  bool gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                    GradientMode mode) override;
  bool textOut(Point p, std::string_view gbk, const TextOutOptions& options = {}) override;
  bool stretchDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, uint32_t rop) override;
  bool transparentDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, Rgb key) override;
  bool plgBlt(const std::array<Point, 3>& dst, const DeviceContext& source, const BlitRect& src) override;

  // Pixels of the bitmap, clipped to the clip rectangle.
  Rect deviceExtent() const { return Rect{0, 0, dib_.width(), dib_.height()}; }
  // Calls f, row by row, for the runs of `area` (device pixels) that the
  // bitmap's extent, the clip rectangle and the clip region let drawing
  // change: writers of the bitmap's pixels go through it.
  void forEachDrawableSpan(Rect area, const ClipRegion::SpanFn& f) const { eachDrawableSpan(area, f); }
  // The same for a callable of any type, called directly where no clip
  // region splits the rows (small shapes by the ten thousand).
  template <typename SpanFn>
  void eachDrawableSpan(Rect area, SpanFn&& f) const {
    area = intersected(deviceClip(deviceExtent()), area);
    if (area.isEmpty()) return;
    const ClipRegion* region = clipRegion();
    for (int32_t y = area.top; y < area.bottom; ++y) {
      if (region)
        region->forEachSpan(y, area.left, area.right, f);
      else
        f(y, area.left, area.right);
    }
  }

 private:
  enum class Shape { Rectangle, Ellipse, RoundRect, Arc, Chord, Pie };
  struct ShapeSpec {
    Shape kind = Shape::Rectangle;
    Size corner{};
    Point start{};
    Point end{};
  };
  bool drawShape(Rect logical, const ShapeSpec& spec);
  // A rectangle of device box `d` with a solid one-pixel pen and a solid
  // brush or none, drawn a row of runs at a time; false for any other.
  bool thinSolidRectangle(Rect d);
  bool strokeOpen(const std::vector<Point>& devicePoints, bool closed, bool fill);
  // Applies the raster operation to every covered pixel.
  void paint(const raster::CoverageMask& mask, const Brush& brush);
  // The device value a brush gives pixel (x, y); false for a gap left open.
  bool brushValue(const Brush& brush, int32_t x, int32_t y, uint32_t& value) const;
  // The unscaled copy of whole rows, when formats allow it.
  bool copyRows(const Rect& area, const BlitRect& d, const BlitRect& src, const Dib& from);
  // The stretched plain copy between bitmaps of one whole-pixel depth,
  // `columns` the source column of each column of `area`.
  void stretchPixels(const Rect& area, const BlitRect& d, const BlitRect& src, const Dib& from,
                     const std::vector<int32_t>& columns);
  // A text's cell `width` wide at device point `origin`, turned by the
  // font's escapement: its background when opaque, then what `paint` draws
  // on its first painter at the cell's top left, in `ink`, and the colour
  // glyphs' pictures it draws on its second, in their colours as the
  // bitmap keeps them (the nearest entry of a 1-bit or a palette bitmap's
  // table, a grey bitmap's grey, as pictures are set on it).
  // `reach`: how far past the cell the glyphs may draw (device pixels).
  bool drawTextCell(Point origin, int32_t width, int32_t reach, const std::optional<Rect>& clip, Rgb ink,
                    const std::function<void(QPainter& ink, QPainter& pictures)>& paint);
  // The pixels of `pictures` (the area's, premultiplied) at least half
  // covered, each in its own colour.
  void setPicturePixels(const Rect& area, const QImage& pictures);
  // The shaped clusters of `options`, each at its origin in its colour.
  bool shapedClustersOut(const QString& text, const TextOutOptions& options);
  // A pixel that the clip lets drawing change.
  bool drawable(int32_t x, int32_t y) const;

  Dib dib_;
};

}  // namespace qb::platform::gdi
