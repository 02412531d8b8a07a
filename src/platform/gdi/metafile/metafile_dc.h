#pragma once
// Metafile recording: a device context whose operations become records of
// an enhanced metafile (EMF) or a placeable Windows metafile (WMF).

#include <QString>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/device/device_context.h"

namespace qb::platform::gdi {

class MetafileEncoder;

enum class MetafileKind { Emf, Wmf };

struct MetafileOptions {
  MetafileKind kind = MetafileKind::Emf;
  // The picture frame in 0.01 mm (EMF) or the placeable bounds in logical
  // units (WMF); computed from what was drawn when not given.
  std::optional<Rect> frame;
  // EMF description: application and title (UTF-8), each stored with its
  // terminating zero and one zero after both.
  std::string application;
  std::string title;
  // WMF placeable header: logical units per inch.
  int32_t unitsPerInch = 2540;
};

class MetafileDc : public DeviceContext {
 public:
  // Recording against the reference screen.
  explicit MetafileDc(const MetafileOptions& options);
  ~MetafileDc() override;

  // Ends the recording and gives the file's bytes; later calls give the
  // same bytes and drawing after it records nothing.
  const std::vector<uint8_t>& finish();
  bool isFinished() const { return finished_; }
  std::optional<Rect> drawableArea() const override { return std::nullopt; }

  MapMode setMapMode(MapMode mode) override;
  bool setWindowExt(Size ext, Size* previous = nullptr) override;
  bool setViewportExt(Size ext, Size* previous = nullptr) override;
  Point setWindowOrg(Point org) override;
  Point setViewportOrg(Point org) override;
  Pen selectPen(const Pen& pen) override;
  Brush selectBrush(const Brush& brush) override;
  FontRequest selectFont(const FontRequest& font) override;
  Rop2 setRop2(Rop2 rop) override;
  BkMode setBkMode(BkMode mode) override;
  Rgb setBkColor(Rgb color) override;
  Rgb setTextColor(Rgb color) override;
  int32_t setTextCharacterExtra(int32_t extra) override;
  Point setBrushOrg(Point origin) override;
  Point moveTo(Point p) override;
  void setClipRect(std::optional<Rect> clip) override;
  void setClipRegion(std::optional<ClipRegion> region) override;
  int saveDc() override;
  bool restoreDc(int level) override;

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
  Rgb getPixel(Point p) const override {
    (void)p;
    return kInvalidColor;
  }
  bool gradientFill(std::span<const GradientVertex> vertices, std::span<const GradientMesh> mesh,
                    GradientMode mode) override;
  bool textOut(Point p, std::string_view gbk, const TextOutOptions& options = {}) override;
  bool stretchDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, uint32_t rop) override;
  bool transparentDib(const BlitRect& dst, const Dib& bitmap, const BlitRect& src, Rgb key) override;

 private:
  // Records the selected pen, brush or font when they changed since the
  // last drawing; false once finished.
  bool ready(bool pen, bool brush, bool font);
  bool fits(std::span<const Point> points) const;
  // Text records; each gives the width it wrote in logical units.
  int32_t characterTextOut(Point p, std::string_view gbk, const std::optional<Rect>& clip);
  int32_t shapedTextOut(Point p, const QString& text, const std::optional<Rect>& clip);
  bool shapedClustersOut(const QString& text, const TextOutOptions& options);
  // The point `distance` logical units along the baseline from `p`.
  Point alongBaseline(Point p, int32_t distance) const;
  void touchText(Point p, int32_t width);
  void touch(std::span<const Point> logical, int32_t margin = 0);
  void touchRect(Rect r);

  MetafileOptions options_;
  std::unique_ptr<MetafileEncoder> encoder_;
  bool penDirty_ = false, brushDirty_ = false, fontDirty_ = true;
  bool finished_ = false;
  std::vector<uint8_t> bytes_;
  // Device-pixel bounds of what was drawn.
  Rect bounds_{};
  bool hasBounds_ = false;
};

}  // namespace qb::platform::gdi
