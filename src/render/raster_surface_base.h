#pragma once
// The raster surface: an off-screen bitmap with its own drawing state (pen,
// fill and background brushes, font, text position) on which labels, pages,
// texts, pictures and gradients are drawn in one of six logical units.
//
// Coordinates and sizes are int32 in the current unit; y grows downwards in
// every unit (the surface negates it for the metric and English units,
// whose platform y grows upwards). Optional arguments are std::optional.
//
// Copies share the device (context and bitmap) of the surface they were
// made from. The device belongs to a slot that all copies hold: releasing
// any of them gives it back once, and the others then see a surface without
// a device, on which every operation does nothing.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/font_records.h"
#include "platform/gdi/raster/raster_dc.h"
#include "render/brush_handle.h"

namespace qb::render {

using document::FontFaceDetails;
using document::FontSpec;
using platform::gdi::Point;
using platform::gdi::Rgb;
using Bytes = std::vector<uint8_t>;

struct SurfaceOptions {
  std::optional<Rgb> background{};  // none or 0xFF000000: the button-face colour
  std::optional<int> depth{};       // 0 (8-bit grey), 1, 4, 8, 24, 32; 24 when none
  std::optional<int> dpiX{};
  std::optional<int> dpiY{};
};

// What the bitmap formats of the read-outs and encodings need to know.
struct BmpRequest {
  std::optional<int32_t> width;
  std::optional<int32_t> height;
  std::optional<int> dpiX;
  std::optional<int> dpiY;
};

// A surface made without a background is cleared to the platform's fixed
// button-face colour, whatever the desktop's theme.
using platform::gdi::kButtonFaceColor;

class RasterSurfaceBase {
 public:
  RasterSurfaceBase();
  virtual ~RasterSurfaceBase();
  RasterSurfaceBase(const RasterSurfaceBase&) = default;
  RasterSurfaceBase& operator=(const RasterSurfaceBase&) = default;

  // ---- Device
  void release();
  bool create(int32_t width, int32_t height, const SurfaceOptions& options = {});
  platform::gdi::RasterDc* dc() const;
  // The resolution the surface is drawn at (its context's; the default
  // without a device). Set on the device, so that copies share it.
  const platform::gdi::OutputResolution& outputResolution() const;
  void setOutputResolution(const platform::gdi::OutputResolution& resolution);
  const platform::gdi::Dib* bitmapHandle() const;
  uint8_t* pixelBits() const;
  int64_t imageByteSize() const;
  int32_t logicalWidth() const { return logicalWidth_; }
  int32_t logicalHeight() const { return logicalHeight_; }
  int unitMode(std::optional<int> mode = std::nullopt);

  // ---- Shapes (filled: nullopt or true fills with the fill brush)
  void clearArea(int32_t x, int32_t y, std::optional<int32_t> width = {}, std::optional<int32_t> height = {});
  void fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  bool drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
                     std::optional<int32_t> cornerHeight = {}, std::optional<bool> filled = {});
  int64_t setPixel(int32_t x, int32_t y, Rgb color);
  Rgb getPixel(int32_t x, int32_t y) const;
  void drawLine(std::optional<int32_t> x1, std::optional<int32_t> y1, int32_t x2, int32_t y2);
  void drawEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom, std::optional<bool> filled = {});
  bool drawArc(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start, Point end);
  bool drawChord(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start, Point end,
                 std::optional<bool> filled = {});
  bool drawPie(int32_t left, int32_t top, int32_t right, int32_t bottom, Point start, Point end,
               std::optional<bool> filled = {});
  bool drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom,
                     std::optional<bool> filled = {});
  void drawPolygon(std::span<const int32_t> points, std::optional<int32_t> count = {});
  bool invertRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  Point penPosition() const;
  Point brushOrigin(std::optional<int32_t> x = {}, std::optional<int32_t> y = {});
  int32_t convertLength(int32_t value, int kind) const;
  int drawMode(std::optional<int> mode = std::nullopt);

  // ---- Pens and brushes
  int penStyle(std::optional<int> style = std::nullopt);
  int32_t penWidth(std::optional<int32_t> width = std::nullopt);
  Rgb penColor(std::optional<Rgb> color = std::nullopt);
  void setFillBrush(const BrushHandle* brush);
  void deselectFillBrush();
  int64_t fillColor(std::optional<Rgb> color = std::nullopt);
  void fillPicture(const std::string& pictureBytes);
  // The surface's own; the button face until one is set.
  Rgb backgroundColor(std::optional<Rgb> color = std::nullopt);
  std::string backgroundPicture(const std::string* pictureBytes = nullptr);
  const BrushHandle& fillBrush() const { return fillBrush_; }

  // ---- Fonts and text
  // With a spec, makes the font from it; a face that is not installed is
  // drawn with the standard interface font while the stored face is kept.
  FontSpec font(const FontSpec* spec = nullptr);
  // The font of `spec` with an em of `em` units, whatever its size says
  // (the size is kept as the surface's font).
  FontSpec fontAtEm(const FontSpec& spec, int32_t em);
  bool selectFont(const FontSpec& spec, int32_t width, int32_t height, const FontFaceDetails& face);
  Rgb textColor(std::optional<Rgb> color = std::nullopt);
  Rgb textBackColor(std::optional<Rgb> color = std::nullopt);
  int32_t characterExtra(std::optional<int32_t> extra = std::nullopt);
  int32_t textWidth(std::string_view text) const;
  platform::gdi::Size textExtent(std::string_view text) const;
  int32_t textHeight(std::string_view text) const;
  int32_t lineHeight() const { return lineHeight_; }
  void setTextPosition(std::optional<int32_t> x, std::optional<int32_t> y);
  Point textPosition() const { return textPosition_; }
  void newLine();
  void writeLine(std::string_view text);
  void writeText(std::string_view text);
  void writeLines(std::optional<int32_t> x, std::optional<int32_t> y, std::string_view text);
  void textOut(std::optional<int32_t> x, std::optional<int32_t> y, std::string_view text);
  // The clusters of a text as the selected font sets it, left to right.
  std::vector<platform::gdi::TextCluster> textClusters(std::string_view text) const;
  // The text set once, each cluster at its origin (y down the surface, as
  // textOut takes it) in its colour (DeviceContext::textOut).
  void textOutClusters(std::string_view text, platform::gdi::TextOutOptions placed);
  int32_t spacedTextWidth(std::string_view text, float spacingA, float spacingB) const;
  float fitCharacterSpacing(std::string_view text, float boxWidth, float spacing) const;

  // ---- Read-outs and transfers (sizes in pixels; 0 or none: the bitmap's)
  int32_t toBitmapFile(Bytes& out, std::optional<int32_t> width = {},
                       std::optional<int32_t> height = {}) const;
  int32_t bitmapFileOf(Bytes& out, std::optional<int32_t> width, std::optional<int32_t> height,
                       const platform::gdi::Dib* bitmap = nullptr) const;
  int32_t readPixels(Bytes& out, std::optional<int32_t> width = {}, std::optional<int32_t> height = {}) const;
  int32_t readPixels32(Bytes& out, std::optional<int32_t> width = {},
                       std::optional<int32_t> height = {}) const;
  void greyBitmapFile(const std::string& pictureBytes, Bytes& out) const;
  // Codes: none or 1 copy, 2 inverted copy, 4 OR, 5 AND, other positive
  // values raster operations; 0 or below a transparent copy leaving out
  // the colour −code.
  void copyTo(int32_t x, int32_t y, std::optional<int32_t> width, std::optional<int32_t> height,
              RasterSurfaceBase* target, int32_t sourceX, int32_t sourceY, std::optional<int64_t> code = {});
  void blitSurface(const platform::gdi::BlitRect& to, RasterSurfaceBase* target,
                   const platform::gdi::BlitRect& from, std::optional<int64_t> code = {});
  void blitToDc(const platform::gdi::BlitRect& to, platform::gdi::DeviceContext* target,
                const platform::gdi::BlitRect& from, std::optional<int64_t> code = {});
  // The bitmap is handed over and dropped afterwards.
  void drawBitmap(platform::gdi::Dib bitmap, int32_t x, int32_t y, std::optional<int32_t> width = {},
                  std::optional<int32_t> height = {}, std::optional<int64_t> code = {}, int32_t sourceX = 0,
                  int32_t sourceY = 0, std::optional<bool> stretch = {});

  // ---- Gradient and BMP data
  void gradientFill(int32_t x, int32_t y, int32_t width, int32_t height, std::optional<int> direction,
                    std::span<const Rgb> colours);
  int32_t encodeBmp(Bytes& out, const BmpRequest& request = {}) const;
  // The pixels a BMP of the request holds, as 8-bit red, green, blue
  // (Dib::toRgbImage: `into` is reused when it can be; null without a
  // bitmap): what a picture encoder reads, without a file in between.
  void pixelsAsImage(QImage& into, const BmpRequest& request = {}) const;
  // The block's size, or −1 when both sizes are given as 0.
  int64_t encodeBmpToMemory(std::unique_ptr<uint8_t[]>& out, const BmpRequest& request = {}) const;

 protected:
  int32_t yOf(int32_t y) const { return unitMode_ == 0 ? y : -y; }
  platform::gdi::Rect rectOf(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
    return {left, yOf(top), right, yOf(bottom)};
  }
  const FontSpec& currentFont() const { return fontSpec_; }

 private:
  struct PenSpec {
    platform::gdi::PenStyle style = platform::gdi::PenStyle::Solid;
    int32_t width = 1;
    Rgb color = 0;
  };
  // The device, shared by a surface and its copies until one releases it.
  using DeviceSlot = std::shared_ptr<std::unique_ptr<platform::gdi::RasterDc>>;

  void makePen();
  void selectFreshBrush();
  bool withBrush(std::optional<bool> filled, const std::function<bool()>& draw);
  void replaceBackgroundBrush(std::optional<Rgb> color, const std::string* picture);
  void writeClippedLine(Point at, std::string_view line);
  void applyCodeTransfer(platform::gdi::DeviceContext& target, const platform::gdi::BlitRect& to,
                         const platform::gdi::BlitRect& from, std::optional<int64_t> code, bool stretch);

  DeviceSlot device_;
  Point textPosition_{};
  PenSpec penSpec_;
  BrushHandle backgroundBrush_;
  // Each surface keeps its own, so that surfaces drawn on several threads
  // never see each other's background.
  Rgb backgroundColor_ = kButtonFaceColor;
  FontSpec fontSpec_;
  Rgb textColor_ = 0;
  Rgb textBackColor_ = 0;
  platform::gdi::Brush savedBrush_ = platform::gdi::Brush::solid(0xFFFFFF);
  BrushHandle fillBrush_;
  BrushHandle hollowBrush_;
  int32_t lineHeight_ = 0;
  int unitMode_ = 0;
  int32_t logicalWidth_ = 0;
  int32_t logicalHeight_ = 0;
  bool ownsFillBrush_ = false;
  int32_t characterExtra_ = 0;
};

}  // namespace qb::render
