#pragma once
// A device context: drawing state (map mode, pen, brush, font, raster
// operation, colours, positions) and the drawing operations of the label
// renderers, in logical coordinates. Backends: RasterDc (a bitmap),
// PrinterDc (pages of a print job), EmfDc and WmfDc (metafile recording).

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/fonts/font_request.h"
#include "platform/gdi/geometry/clip_region.h"
#include "platform/gdi/geometry/geometry.h"
#include "platform/gdi/geometry/mapping.h"
#include "platform/gdi/geometry/module_grid.h"
#include "platform/gdi/geometry/output_resolution.h"
#include "platform/gdi/objects/brush.h"
#include "platform/gdi/objects/color.h"
#include "platform/gdi/objects/pen.h"
#include "platform/gdi/objects/rop.h"

namespace qb::platform::gdi {

class DeviceFont;
class Dib;

enum class BkMode : int { Transparent = 1, Opaque = 2 };

// A transfer rectangle: origin and size; a negative size mirrors.
struct BlitRect {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A vertex of a gradient: logical position and 16-bit channels (an 8-bit
// channel shifted left by 8).
struct GradientVertex {
  Point point;
  uint16_t red = 0;
  uint16_t green = 0;
  uint16_t blue = 0;
  uint16_t alpha = 0;
};
GradientVertex gradientVertex(Point point, Rgb color);

enum class GradientMode : int { RectH = 0, RectV = 1, Triangle = 2 };

// Rectangles give two vertex indices each (the third is unused); triangles
// three.
using GradientMesh = std::array<uint32_t, 3>;

struct TextOutOptions {
  std::optional<Rect> clip;  // logical; text outside is not drawn
  // The text set once, as the device shapes it, and each of its clusters
  // (textClusters, left to right) written at its own origin (logical, the
  // top left of its cell) in its own colour: letter spacing, fitting and
  // colours step over clusters while a script's letters keep their joins.
  // Empty: the text stands as one from its point.
  std::vector<Point> clusterOrigins;
  std::vector<Rgb> clusterColours;
};

// One cluster of a text as the device sets it (text_shaping.h): the bytes
// of the model text it draws and its extent along the text in logical
// units, the character extra included.
struct TextCluster {
  size_t offset = 0, length = 0;
  int32_t extent = 0;
};

class DeviceContext {
 public:
  explicit DeviceContext(const DeviceCaps& caps);
  virtual ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;
  DeviceContext(DeviceContext&&) = default;
  DeviceContext& operator=(DeviceContext&&) = default;

  const DeviceCaps& caps() const { return caps_; }
  // The resolution the renderers convert the label's lengths at; part of
  // the state, so that a replay of recorded drawing converts as the
  // recording did.
  const OutputResolution& outputResolution() const { return state_.resolution; }
  void setOutputResolution(const OutputResolution& resolution);

  // Mapping. Setters return the previous value.
  virtual MapMode setMapMode(MapMode mode);
  MapMode mapMode() const { return state_.mapping.mode(); }
  virtual bool setWindowExt(Size ext, Size* previous = nullptr);
  virtual bool setViewportExt(Size ext, Size* previous = nullptr);
  virtual Point setWindowOrg(Point org);
  virtual Point setViewportOrg(Point org);
  const Mapping& mapping() const { return state_.mapping; }
  Point lpToDp(Point p) const { return state_.mapping.lpToDp(p); }
  Point dpToLp(Point p) const { return state_.mapping.dpToLp(p); }

  // Attributes. Setters return the previous value.
  virtual Pen selectPen(const Pen& pen);
  virtual Brush selectBrush(const Brush& brush);
  virtual FontRequest selectFont(const FontRequest& font);
  const Pen& pen() const { return state_.pen; }
  const Brush& brush() const { return state_.brush; }
  const FontRequest& font() const { return state_.font; }
  virtual Rop2 setRop2(Rop2 rop);
  Rop2 rop2() const { return state_.rop2; }
  virtual BkMode setBkMode(BkMode mode);
  BkMode bkMode() const { return state_.bkMode; }
  virtual Rgb setBkColor(Rgb color);
  Rgb bkColor() const { return state_.bkColor; }
  virtual Rgb setTextColor(Rgb color);
  Rgb textColor() const { return state_.textColor; }
  virtual int32_t setTextCharacterExtra(int32_t extra);
  int32_t textCharacterExtra() const { return state_.characterExtra; }
  // The brush origin is in device pixels, as the platform keeps it.
  virtual Point setBrushOrg(Point origin);
  Point brushOrg() const { return state_.brushOrg; }
  virtual Point moveTo(Point p);
  Point currentPosition() const { return state_.position; }
  // A logical clip rectangle; nullopt removes it.
  virtual void setClipRect(std::optional<Rect> clip);
  std::optional<Rect> clipRect() const { return state_.clip; }
  // A clip region in device pixels, kept apart from the clip rectangle: a
  // pixel is drawn only when it is inside both. nullopt removes the region;
  // saveDc and restoreDc keep and bring it back with the rest of the state.
  virtual void setClipRegion(std::optional<ClipRegion> region);
  const ClipRegion* clipRegion() const { return state_.region.get(); }

  // The whole drawing state, pushed and popped (level -1 = the last saved).
  virtual int saveDc();
  virtual bool restoreDc(int level);

  // Shapes, with the selected pen and brush and the raster operation; the
  // right and bottom edges of filled shapes are left out, a line leaves out
  // its last pixel.
  virtual bool lineTo(Point p) = 0;
  virtual bool polyline(std::span<const Point> points) = 0;
  virtual bool rectangle(Rect r) = 0;
  virtual bool ellipse(Rect r) = 0;
  virtual bool roundRect(Rect r, Size corner) = 0;
  virtual bool arc(Rect r, Point start, Point end) = 0;
  virtual bool chord(Rect r, Point start, Point end) = 0;
  virtual bool pie(Rect r, Point start, Point end) = 0;
  virtual bool polygon(std::span<const Point> points) = 0;
  // Fills with the given brush, no outline, whatever is selected.
  virtual bool fillRect(Rect r, const Brush& brush) = 0;
  // The dark modules of a two-dimensional symbol, each as fillRect fills it
  // with a solid brush of its colour, in the grid's order: here a fill per
  // run of modules, which devices that can say the grid at once replace.
  virtual bool fillModuleGrid(const ModuleGrid& grid);
  virtual bool invertRect(Rect r) = 0;
  // The colour set (nearest the device holds), or kInvalidColor outside.
  virtual Rgb setPixel(Point p, Rgb color) = 0;
  // kInvalidColor outside the device or on devices that cannot read back.
  virtual Rgb getPixel(Point p) const = 0;
  virtual bool gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                            GradientMode mode) = 0;

  // Text at the top-left corner of its first cell, turned about that point
  // by the font's escapement, in the text colour over the background (when
  // opaque); the character extra follows every character.
  virtual bool textOut(Point p, std::string_view gbk, const TextOutOptions& options = {}) = 0;
  // Extent of a text with the selected font and character extra.
  Size textExtent(std::string_view gbk) const;
  // The clusters of a text, left to right, as the selected font sets it:
  // a grapheme each (a letter with its marks) where a glyph a character
  // draws the text, the shaped clusters where it is shaped.
  std::vector<TextCluster> textClusters(std::string_view gbk) const;
  TextMetrics textMetrics() const;
  // The device font of the selected font at this mapping: text is
  // measured and drawn a character at a time, and the font is resolved
  // again only when the font, the mapping or the fallback script changed.
  const std::shared_ptr<const DeviceFont>& selectedDeviceFont() const;

  // Transfers. The source of stretchBlt/bitBlt/transparentBlt is a context
  // that holds a bitmap (RasterDc); its rectangle is in its logical units.
  bool bitBlt(Point dst, Size size, const DeviceContext* source, Point src, uint32_t rop);
  bool stretchBlt(const BlitRect& dst, const DeviceContext* source, const BlitRect& src, uint32_t rop);
  bool transparentBlt(const BlitRect& dst, const DeviceContext& source, const BlitRect& src, Rgb key);
  // A bitmap drawn into the destination rectangle; the source rectangle is
  // in the bitmap's pixels, y down from its top row.
  virtual bool stretchDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, uint32_t rop) = 0;
  virtual bool transparentDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, Rgb key) = 0;
  // Parallelogram transfer: dst[0] upper-left, dst[1] upper-right, dst[2]
  // lower-left of the image of the source rectangle.
  virtual bool plgBlt(const std::array<Point, 3>& dst, const DeviceContext& source, const BlitRect& src);
  // The bitmap behind the context, when it has one.
  virtual const Dib* bitmap() const { return nullptr; }
  // The device pixels drawing can reach: the device's extent within the
  // clip rectangle and region; nothing for a recording, which has no edge.
  virtual std::optional<Rect> drawableArea() const;

  // The whole drawing state as a value, so that drawing recorded on one
  // context can be replayed on another of the same device.
  struct State {
    Mapping mapping;
    Pen pen;
    Brush brush = Brush::solid(0xFFFFFF);
    FontRequest font;
    Rop2 rop2 = Rop2::CopyPen;
    BkMode bkMode = BkMode::Opaque;
    Rgb bkColor = 0xFFFFFF;
    Rgb textColor = 0;
    int32_t characterExtra = 0;
    Point brushOrg{};
    Point position{};
    std::optional<Rect> clip;
    std::shared_ptr<const ClipRegion> region;
    OutputResolution resolution;
  };
  const State& state() const { return state_; }
  // Counts the changes of the state, so that a recording takes a copy only
  // when something changed; selecting what is already selected changes
  // nothing.
  uint64_t stateVersion() const { return stateVersion_; }
  // Takes over a state taken from a context with the same capabilities.
  void adoptState(const State& state);

 protected:
  int savedDepth() const { return static_cast<int>(saved_.size()); }
  // Device-space rectangle of two logical corners, normalised.
  Rect toDevice(Rect logical) const;
  BlitRect toDevice(const BlitRect& logical) const;
  // The clusters of `options` written one by one, each as a text of its
  // own at its origin in its colour: text set a glyph a character, and
  // devices that set text themselves (metafiles).
  bool textOutByClusters(std::string_view gbk, const TextOutOptions& options);
  // The pen's width on the device: 1 for thin and styled pens.
  int32_t devicePenWidth() const;
  // The clip rectangle and the clip region's bounds in device pixels,
  // intersected with the device's extent.
  Rect deviceClip(Rect deviceExtent) const;

 private:
  // What the selected device font depends on changed.
  void fontOrMappingChanged() { ++fontVersion_; }

  DeviceCaps caps_;
  State state_;
  std::vector<State> saved_;
  uint64_t stateVersion_ = 0;
  uint64_t fontVersion_ = 0;
  struct ResolvedFont {
    uint64_t fontVersion = ~uint64_t{0};
    uint64_t generation = ~uint64_t{0};
    std::shared_ptr<const DeviceFont> font;
  };
  mutable ResolvedFont resolved_;
};

}  // namespace qb::platform::gdi
