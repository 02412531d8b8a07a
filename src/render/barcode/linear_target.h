#pragma once
// What a linear barcode needs of the output it is drawn on: a fill colour and
// rectangle fills, a font (whole points, escapement in tenths of a degree), a
// text colour, whole-unit text extents and text written by the top-left
// corner of its cell. The design canvas, the printer page, the raster surface
// and the metafile recording each provide one; tests record what is drawn.

#include <cstdint>
#include <string_view>
#include <vector>

#include "document/font_records.h"
#include "platform/gdi/device/device_context.h"
#include "platform/numbers.h"

namespace qb::render {

// Windows RGB (0x00BBGGRR); kTransparent means "no colour".
using WinColor = std::uint32_t;
inline constexpr WinColor kTransparent = 0xFF000000u;

class LinearTarget {
 public:
  virtual ~LinearTarget() = default;
  virtual void setFillColor(WinColor color) = 0;
  // Fills the rectangle between two corners given in either order.
  virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
  // A bar between two corners where the layout puts them, in fractions of
  // a unit: cut to whole units, as fillRect takes them, unless the output
  // can do better.
  virtual void fillBar(double x1, double y1, double x2, double y2) {
    fillRect(platform::truncToInt(x1), platform::truncToInt(y1), platform::truncToInt(x2),
             platform::truncToInt(y2));
  }
  virtual void setTextColor(WinColor color) = 0;
  // The colour behind later text; kTransparent leaves what is there.
  virtual void setTextBackground(WinColor /*color*/) {}
  // The font of later text: face, size in points, styles and escapement.
  virtual void setFont(const document::FontSpec& font) = 0;
  virtual int textWidth(std::string_view gbk) = 0;
  virtual int textHeight(std::string_view gbk) = 0;
  virtual void writeText(int x, int y, std::string_view gbk) = 0;
  // The clusters of a line, left to right, as the output sets it; here a
  // model character each at its own width, for outputs that write
  // characters one by one.
  virtual std::vector<platform::gdi::TextCluster> textClusters(std::string_view gbk);
  // The line set once and each of its clusters (textClusters) written at
  // its own origin in its own colour, so that spread or coloured letters of
  // a joined script keep their joins; the text colour stays the last
  // cluster's. Here each cluster is written alone.
  virtual void writeClusters(std::string_view gbk, const platform::gdi::TextOutOptions& placed);
};

}  // namespace qb::render
