#pragma once
// The vector surface: draws onto any device context it is given, in a
// physical unit of its choice, with its own pen, brush, text colours and
// font, and can record what it draws as an EMF or a placeable WMF.
//
// Each drawing operation selects the surface's pen and brush (shapes) or
// font and colours (texts) for its own duration and puts back what the
// context had, so the context is left as it was found. The property
// operations take an optional new value and return the value from before
// the call; a value out of range is not stored.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/font_records.h"
#include "platform/gdi/device/device_context.h"
#include "platform/gdi/metafile/metafile_dc.h"

namespace qb::render {

using document::FontSpec;
using platform::gdi::Rgb;

// Unit modes: 0 device pixel, 1 0.1 mm, 2 0.01 mm, 3 0.01 inch,
// 4 0.001 inch, 5 1/1440 inch.
class VectorSurface {
 public:
  VectorSurface();
  ~VectorSurface();
  // Copies draw on the same context; a recording stays with the surface
  // that made it.
  VectorSurface(const VectorSurface& other);
  VectorSurface& operator=(const VectorSurface& other);

  void release();
  void applyUnitMode();
  void beginText();
  void endText();
  void beginShape();
  void endShape();

  // Stores the context when one is given (the unit is not applied).
  platform::gdi::DeviceContext* deviceContext(platform::gdi::DeviceContext* context = nullptr);
  platform::gdi::Pen createPen() const;
  // None for styles above 55.
  std::optional<platform::gdi::Brush> createBrush() const;
  platform::gdi::FontRequest createFont() const;

  int unitMode(std::optional<int> mode = std::nullopt);
  int penStyle(std::optional<int> style = std::nullopt);
  int drawMode(std::optional<int> mode = std::nullopt);
  int32_t penWidth(std::optional<int32_t> width = std::nullopt);
  Rgb penColor(std::optional<Rgb> color = std::nullopt);
  int brushStyle(std::optional<int> style = std::nullopt);
  Rgb brushColor(std::optional<Rgb> color = std::nullopt);
  Rgb textColor(std::optional<Rgb> color = std::nullopt);
  Rgb textBackColor(std::optional<Rgb> color = std::nullopt);
  FontSpec font(const FontSpec* spec = nullptr);

  void setPixel(int32_t x, int32_t y, Rgb color);
  void drawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  void drawEllipse(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void drawArc(int32_t left, int32_t top, int32_t right, int32_t bottom, platform::gdi::Point start,
               platform::gdi::Point end);
  void drawChord(int32_t left, int32_t top, int32_t right, int32_t bottom, platform::gdi::Point start,
                 platform::gdi::Point end);
  void drawPie(int32_t left, int32_t top, int32_t right, int32_t bottom, platform::gdi::Point start,
               platform::gdi::Point end);
  void drawRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // Two colours; direction 2 (left to right) when none, nothing for 0 or
  // codes above 8.
  void gradientFill(int32_t x, int32_t y, int32_t width, int32_t height, std::optional<int> direction,
                    Rgb color1, Rgb color2);
  void fillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void drawRoundRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t cornerWidth,
                     std::optional<int32_t> cornerHeight = {});
  void drawPolygon(std::span<const int32_t> points, std::optional<int32_t> count = {});

  void moveTo(std::optional<int32_t> x, std::optional<int32_t> y);
  void writeLine(std::string_view text);
  void writeText(std::string_view text);
  // The text set once as the font sets it (a script's letters keep their
  // joins), placed cluster by cluster along the font's escapement.
  void writeTextByCharacters(std::optional<int32_t> x, std::optional<int32_t> y, std::string_view text);
  // The clusters of a text, left to right, in the surface's font.
  std::vector<platform::gdi::TextCluster> textClusters(std::string_view text);
  // The text set once, each cluster at its origin in its colour
  // (DeviceContext::textOut); the surface's text colour becomes the last
  // cluster's.
  void writeClusters(std::string_view text, const platform::gdi::TextOutOptions& placed);
  int32_t textWidth(std::string_view text);
  int32_t textHeight(std::string_view text);

  void drawPicture(const std::string& pictureBytes, int32_t x, int32_t y, std::optional<int32_t> width = {},
                   std::optional<int32_t> height = {});
  int32_t pictureWidth(const std::string& pictureBytes) const;
  int32_t pictureHeight(const std::string& pictureBytes) const;
  int32_t convertLength(int32_t value, int kind) const;
  // A transfer between contexts (the surface's when none is given): code 0
  // or below leaves out the colour −code, other codes are raster
  // operations (copy when none is given).
  bool blit(platform::gdi::DeviceContext* destination, const platform::gdi::BlitRect& to,
            const platform::gdi::DeviceContext* source, const platform::gdi::BlitRect& from,
            std::optional<int64_t> code = {});

  // Starts recording (in memory when no path is given) and draws into the
  // recording in 0.01 mm; `bounds` is the picture frame in 0.01 mm.
  bool beginMetafile(std::optional<std::string> path, bool wmf, platform::gdi::Rect bounds);
  // Closes the recording, writes it to its own path when it had one and,
  // with the copy flag, to `path`; false when a write failed.
  bool endMetafile(const std::string& path, bool copy);
  // The bytes of the last closed recording.
  const std::vector<uint8_t>& metafileBytes() const { return metafileBytes_; }
  bool metafileIsWmf() const { return metafileIsWmf_; }

 private:
  platform::gdi::DeviceContext* context_ = nullptr;
  int unitMode_ = 0;
  int penStyle_ = 1;
  int drawMode_ = 12;
  int32_t penWidth_ = 0;
  Rgb penColor_ = 0;
  int brushStyle_ = 1;
  Rgb brushColor_ = 0xFFFFFF;
  Rgb textColor_ = 0;
  Rgb textBackColor_ = platform::gdi::kNoColor;
  FontSpec font_;
  std::optional<platform::gdi::MapMode> savedMapMode_;
  platform::gdi::Rop2 savedRop2_{};
  platform::gdi::Pen savedPen_;
  std::optional<platform::gdi::Brush> savedBrush_;
  platform::gdi::FontRequest savedFont_;
  Rgb savedTextColor_ = 0;
  platform::gdi::BkMode savedBackMode_{};
  Rgb savedBackColor_ = 0;
  std::unique_ptr<platform::gdi::MetafileDc> metafile_;
  std::optional<std::string> metafilePath_;
  bool metafileIsWmf_ = false;
  std::vector<uint8_t> metafileBytes_;
};

// The description of a recorded vector barcode.
inline constexpr const char* kMetafileApplication = "Quilbar Software";
inline constexpr const char* kMetafileTitle = "《Quilbar 通用条码标签设计系统》矢量条码";

}  // namespace qb::render
