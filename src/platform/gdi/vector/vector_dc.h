#pragma once
// The vector device of printed pages: every drawing call becomes paths,
// text and lossless images on a QPainter (a printer or a PDF file), at the
// device pixels the raster device would fill, so that a page reads the same
// at any resolution. What paths cannot say (raster operations that read the
// page, inversions, hatched and pattern brushes, gradients, parallelogram
// transfers) is drawn by the raster device on a copy of the page and placed
// as an image of the area it changed.

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/gdi/device/device_context.h"
#include "platform/gdi/fonts/device_font.h"
#include "platform/gdi/fonts/glyph_runs.h"

class QImage;
class QPainter;

namespace qb::platform::gdi {

class RasterDc;

class VectorDc : public DeviceContext {
 public:
  // Draws on `painter`, whose coordinates are the device pixels of `caps`.
  VectorDc(QPainter& painter, const DeviceCaps& caps);
  ~VectorDc() override;

  // Sends what is still held back to the painter; call before the page
  // ends.
  void finishPage();
  // A new, blank page on the same painter.
  void startPage();
  // How many calls of this page were drawn as raster bands.
  int rasterBands() const { return bands_; }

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
  bool fillModuleGrid(const ModuleGrid& grid) override;
  bool invertRect(Rect r) override;
  Rgb setPixel(Point p, Rgb color) override;
  Rgb getPixel(Point p) const override;
  bool gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                    GradientMode mode) override;
  bool textOut(Point p, std::string_view gbk, const TextOutOptions& options = {}) override;
  bool stretchDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, uint32_t rop) override;
  bool transparentDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, Rgb key) override;
  bool plgBlt(const std::array<Point, 3>& dst, const DeviceContext& source, const BlitRect& src) override;

 private:
  enum class Shape { Rectangle, Ellipse, RoundRect, Arc, Chord, Pie };
  struct ShapeSpec {
    Shape kind = Shape::Rectangle;
    Size corner{};
    Point start{};
    Point end{};
  };
  // A drawing call as it can be made again on the raster copy of the page:
  // fills and shapes, the calls of every label, as plain values; the rest
  // as a callable.
  using Call = std::function<bool(DeviceContext&)>;
  struct FillCall {
    Rect rect;
    Brush brush;
  };
  struct ShapeCall {
    Rect rect;
    ShapeSpec spec;
  };
  using Replay = std::variant<FillCall, ShapeCall, Call>;
  static bool replay(const Replay& call, DeviceContext& dc);
  struct Recorded {
    size_t state;  // in states_
    Replay call;
  };

  // The page's extent in device pixels.
  Rect pageExtent() const { return Rect{0, 0, caps().horzRes, caps().vertRes}; }
  // Keeps a call drawn as vectors, for a later band's copy of the page;
  // `bytes` is what the call holds (a picture's copy).
  void keep(Replay call, size_t bytes = 0);
  // Draws a call on the raster copy of the page and places the part of
  // `area` (device pixels) it may change as an image.
  bool band(const Replay& call, Rect area);
  void ensureRasterCopy();
  // Whether the pen and brush of shapes can be drawn as paths, and the
  // colours they then have.
  bool shapesAreVectors() const;
  QColor inkOf(Rgb color) const;

  // The painter's clip and the held-back fills follow the state.
  void applyClip();
  void flushFills();
  void fillRectF(const QRectF& r, const QColor& ink);
  void fillPath(const QPainterPath& path, const QColor& ink);
  // A styled pen strokes its dashes, in pixels.
  void strokePath(const QPainterPath& path, const QColor& ink, double width, bool roundEnds);

  bool drawShape(Rect logical, const ShapeSpec& spec);
  bool drawPoints(const std::vector<Point>& devicePoints, bool closed, bool fill, Call call);
  void drawImage(const QRectF& target, const QImage& image);
  // One run at `origin` plus its positions, stretched by its scale;
  void paintRun(QPointF origin, const TextGlyphRun& run);
  // The text as glyph runs; false when a font cannot say it so.
  bool drawGlyphRun(QPointF origin, const std::shared_ptr<const DeviceFont>& font, const QString& text,
                    int ascent, int extra);
  // Glyphs of upright, undecorated text: added to the held-back runs of the
  // same colour, so that characters written one at a time reach the page as
  // one run per font; false when a font cannot say the text as glyphs.
  bool holdGlyphs(QPointF origin, const std::shared_ptr<const DeviceFont>& font, const QString& text,
                  int ascent, int extra, const QColor& ink);
  void flushGlyphs();
  void flushRects();
  // Saves the painter, sets the clip of a text and returns the turn of its
  // escapement about `origin` (device pixels); the caller restores.
  QTransform beginTurnedText(Point origin, const std::optional<Rect>& clip);
  // The shaped clusters of `options`, each at its origin in its colour.
  bool shapedClustersOut(const QString& text, const TextOutOptions& options);

  QPainter& painter_;
  std::vector<Recorded> recorded_;
  // The states the recorded calls were made in, each once.
  std::vector<State> states_;
  size_t recordedBytes_ = 0;
  uint64_t lastStateVersion_ = ~uint64_t{0};
  std::unique_ptr<RasterDc> rasterCopy_;
  int bands_ = 0;
  // Solid rectangles of one colour in a row, sent as one fill; a rectangle
  // that continues the last one's row or column joins it.
  std::vector<QRectF> pendingFills_;
  QColor pendingColor_;
  // Glyphs held back, at page positions, in one colour.
  std::vector<TextGlyphRun> pendingRuns_;
  QColor pendingInk_;
  bool clipApplied_ = false;
  uint64_t clipVersion_ = 0;  // the state the painter's clip was last checked in
  std::optional<Rect> appliedClip_;
  std::shared_ptr<const ClipRegion> appliedRegion_;
};

}  // namespace qb::platform::gdi
