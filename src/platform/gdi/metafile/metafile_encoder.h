#pragma once
// The record writers behind MetafileDc, one per metafile format.

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/device/device_context.h"

namespace qb::platform::gdi {

class Dib;
struct MetafileOptions;

enum class ArcKind { Arc, Chord, Pie };

// One text record: the model's bytes for formats that hold them, the
// UTF-16 code units in the text's order with the advance of each (logical
// units; the code units after the first of a cluster advance 0, the
// reader setting the cluster as one) for formats that hold advances.
struct MetafileText {
  std::string_view gbk;
  QString units;
  std::vector<int32_t> dx;
  std::optional<Rect> clip;
  // The units are one right-to-left run, read from the right.
  bool rightToLeft = false;
};

class MetafileEncoder {
 public:
  virtual ~MetafileEncoder() = default;
  // Whether logical coordinates fit the format (WMF holds 16 bits).
  virtual bool fits(Point p) const = 0;

  virtual void setMapMode(MapMode mode) = 0;
  virtual void setWindowExt(Size ext) = 0;
  virtual void setWindowOrg(Point org) = 0;
  virtual void setViewportExt(Size ext) = 0;
  virtual void setViewportOrg(Point org) = 0;
  virtual void setRop2(Rop2 rop) = 0;
  virtual void setBkMode(BkMode mode) = 0;
  virtual void setBkColor(Rgb color) = 0;
  virtual void setTextColor(Rgb color) = 0;
  virtual void setTextCharacterExtra(int32_t extra) = 0;
  virtual void setBrushOrg(Point origin) = 0;
  virtual void saveDc() = 0;
  virtual void restoreDc(int relative) = 0;
  virtual void intersectClip(Rect r) = 0;
  virtual void resetClip() = 0;
  // Replaces the clip with a region of device pixels; `logicalBounds` is
  // its bounding box in logical units, for formats that hold rectangles
  // only.
  virtual void selectClipRegion(const ClipRegion& region, Rect logicalBounds) = 0;

  // Object selection: the writer creates, selects and deletes objects.
  virtual void usePen(const Pen& pen) = 0;
  virtual void useBrush(const Brush& brush, Rgb bkColor) = 0;
  virtual void useFont(const FontRequest& font) = 0;
  // A null pen until the next usePen/restorePen.
  virtual void useNullPen() = 0;
  virtual void restorePen() = 0;
  virtual void restoreBrush() = 0;

  virtual void moveTo(Point p) = 0;
  virtual void lineTo(Point p) = 0;
  virtual void poly(std::span<const Point> points, bool closed) = 0;
  virtual void rectangle(Rect r) = 0;
  virtual void ellipse(Rect r) = 0;
  virtual void roundRect(Rect r, Size corner) = 0;
  virtual void arc(ArcKind kind, Rect r, Point start, Point end) = 0;
  virtual void setPixel(Point p, Rgb color) = 0;
  // Whether text records hold code units and advances, so that a shaped
  // text is written as its runs, set as this system sets them.
  virtual bool holdsAdvances() const = 0;
  virtual void text(Point p, const MetafileText& text) = 0;
  virtual void gradient(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                        GradientMode mode) = 0;
  virtual void stretchDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, uint32_t rop) = 0;
  virtual bool transparentDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, Rgb key) = 0;

  // The whole file; `bounds` are the device pixels drawn (inclusive).
  virtual std::vector<uint8_t> finish(const Rect& bounds, bool hasBounds) = 0;
};

std::unique_ptr<MetafileEncoder> makeEmfEncoder(const MetafileOptions& options, const DeviceCaps& caps);
std::unique_ptr<MetafileEncoder> makeWmfEncoder(const MetafileOptions& options, const DeviceCaps& caps);

}  // namespace qb::platform::gdi
