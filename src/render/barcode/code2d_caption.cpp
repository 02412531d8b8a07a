#include "render/barcode/code2d_caption.h"

#include <algorithm>

#include "barcode/gs1/element_check.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/gs1/gs1_human_readable.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/twod/two_d_symbologies.h"
#include "platform/numbers.h"
#include "render/barcode/output_units.h"
#include "render/barcode/symbol_frame.h"

namespace qb::render {

namespace {

using platform::truncToInt;

std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
  std::vector<std::string> lines;
  if (separator.empty()) {
    lines.emplace_back(text);
    return lines;
  }
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
    // A separator that ends the text opens no further line.
    if (start == text.size()) return lines;
  }
}

}  // namespace

std::vector<std::string> splitCaptionLines(std::string_view text, const document::Code2DTextSettings& s) {
  if (text.empty()) return {};
  using Break = document::Code2DLineBreak;
  switch (static_cast<Break>(s.lineBreakMode)) {
    case Break::None:
    case Break::LineBreak:
    case Break::SourceField:
      return splitAt(text, "\r\n");
    case Break::Space:
      return splitAt(text, " ");
    case Break::Comma:
      return splitAt(text, ",");
    case Break::Semicolon:
      return splitAt(text, ";");
    case Break::Tab:
      return splitAt(text, "\t");
    case Break::Gs1Ai:
      return splitAt(barcode::breakBeforeGs1Ai(text), "\r\n");
    case Break::ControlSymbols:
      return splitAt(barcode::breakAtControlSymbols(text), "\r\n");
    case Break::Custom:
      return splitAt(text, s.customBreak);
  }
  return {};
}

CaptionUnits canvasCaptionUnits(float zoom) {
  return {[zoom](double mm) { return mm * zoom * 100.0; }, zoom};
}

CaptionUnits printerCaptionUnits(const OutputResolution& r) {
  return {
      [r](double mm) { return static_cast<double>(toPixelDriverDots(r, static_cast<float>(mm * 100.0))); },
      1.0f};
}

CaptionUnits rasterCaptionUnits(const OutputResolution& r) {
  return {[r](double mm) { return static_cast<double>(toOutputPixels(r, mm * 100.0)); }, 1.0f};
}

void layoutExportCaption(const document::Code2DTextSettings& s, int rotation, int n, int lineHeight,
                         int widest, SymbolBox& b, float& width, float& height) {
  const float w = b.x2 - b.x1, h = b.y2 - b.y1;
  width = w;
  height = h;
  if (s.show == 0 || n == 0) return;
  const double spacing = s.lineSpacing * 100.0, hOffset = s.horizontalOffset * 100.0,
               vOffset = s.verticalOffset * 100.0;
  const double t = static_cast<double>(lineHeight) * n + (n - 1) * spacing;
  const bool horizontal = rotation == 0 || rotation == 180;
  const bool acrossLines = s.position == 0 || s.position == 1;
  if (acrossLines) {
    (horizontal ? height : width) = static_cast<float>((horizontal ? h : w) + t + vOffset);
  } else {
    (horizontal ? width : height) = static_cast<float>((horizontal ? w : h) + widest + hOffset);
  }
  // The side of the symbol the caption takes: the position turned clockwise.
  static const int sideOf[4] = {2, 0, 3, 1};  // below, above, left, right as 0 top 1 right 2 bottom 3 left
  const int turn = (rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0);
  const int side = (sideOf[s.position & 3] + turn) % 4;
  if (side == 3) {
    b.x1 = width - w;
    b.x2 = width;
  } else if (side == 0) {
    b.y1 = height - h;
    b.y2 = height;
  }
}

void drawCode2DCaption(LinearTarget& target, std::string_view text, const document::Code2DTextSettings& s,
                       const SymbolBox& b, int rotation, const CaptionUnits& units) {
  if (s.show == 0) return;
  const std::vector<std::string> lines = splitCaptionLines(text, s);
  if (lines.empty()) return;
  const bool horizontal = rotation == 0 || rotation == 180;
  const double along = horizontal ? b.x2 - b.x1 : b.y2 - b.y1;
  const double across = horizontal ? b.y2 - b.y1 : b.x2 - b.x1;
  target.setTextColor(static_cast<WinColor>(s.colour));
  target.setTextBackground(static_cast<WinColor>(s.background));
  document::FontSpec font = s.font;
  font.size = truncToInt(font.size * static_cast<double>(units.fontScale));
  font.escapement = escapementFor(rotation);
  target.setFont(font);
  const double spacing = units.fromMm(s.lineSpacing), h = units.fromMm(s.horizontalOffset),
               v = units.fromMm(s.verticalOffset);
  const int lineHeight = target.textHeight("a");
  const int n = static_cast<int>(lines.size());
  const double t = static_cast<double>(lineHeight) * n + (n - 1) * spacing;
  double px = 0, py = 0;
  const int r = rotation == 90 ? 1 : rotation == 180 ? 2 : rotation == 270 ? 3 : 0;
  switch (s.position) {
    case 0: {
      const double p[4][2] = {
          {b.x1 + h, b.y2 + v}, {b.x1 - v, b.y1 + h}, {b.x2 - h, b.y1 - v}, {b.x2 + v, b.y2 - h}};
      px = p[r][0], py = p[r][1];
      break;
    }
    case 1: {
      const double p[4][2] = {{b.x1 + h, b.y1 - v - t},
                              {b.x2 + v + t, b.y1 + h},
                              {b.x2 - h, b.y2 + v + t},
                              {b.x1 - v - t, b.y2 - h}};
      px = p[r][0], py = p[r][1];
      break;
    }
    case 2: {
      const double p[4][2] = {
          {b.x1 - h, b.y1 + v}, {b.x2 - v, b.y1 - h}, {b.x2 + h, b.y2 - v}, {b.x1 + v, b.y2 + h}};
      px = p[r][0], py = p[r][1];
      break;
    }
    default: {
      const double p[4][2] = {
          {b.x2 + h, b.y1 + v}, {b.x2 - v, b.y2 + h}, {b.x1 - h, b.y2 - v}, {b.x1 + v, b.y1 - h}};
      px = p[r][0], py = p[r][1];
      break;
    }
  }
  const int escapement = escapementFor(rotation);
  for (const std::string& line : lines) {
    const int w = target.textWidth(line);
    double x = px, y = py;
    if (s.position == 0 || s.position == 1) {
      const double a = s.alignment == 0   ? truncToInt((along - w) / 2)
                       : s.alignment == 1 ? 0
                                          : truncToInt(along - w);
      moveAlong(escapement, a, x, y);
    } else {
      const double a = s.alignment == 0   ? truncToInt((across - t) / 2)
                       : s.alignment == 1 ? 0
                                          : truncToInt(across - t);
      moveUp(escapement, -a, x, y);
      if (s.position == 2) moveAlong(escapement, -w, x, y);  // the line ends at the start point
    }
    target.writeText(truncToInt(x), truncToInt(y), line);
    const double step = truncToInt(lineHeight + spacing);
    moveUp(escapement, -step, px, py);
  }
}

bool code2DHasCaption(barcode::Symbology symbology) { return symbology != barcode::Symbology::MaxiCode; }

std::string code2DCaptionText(const document::Code2DSettings& settings, std::string_view data) {
  const barcode::Symbology code = settings.symbology;
  if (!barcode::isGs1TwoDCode(code)) return std::string(data);
  // The caption shows the elements the symbol carries; data the encoder
  // refuses is shown as its layout cuts it.
  const barcode::Gs1Parse carried = barcode::gs1LayoutElements(
      barcode::replaceControlSymbols(data), settings.gs1Layout, barcode::kGs1EncoderSeparators);
  if (!carried.fault) return barcode::showGs1Elements(carried.elements, true);
  return barcode::formatGs1ElementString(data, settings.gs1Layout, false);
}

void drawCode2DObjectCaption(LinearTarget& target, const document::Code2DSettings& settings,
                             std::string_view data, const SymbolBox& box, const CaptionUnits& units) {
  if (!code2DHasCaption(settings.symbology) || settings.textSettings.show == 0) return;
  drawCode2DCaption(target, code2DCaptionText(settings, data), settings.textSettings, box, settings.rotation,
                    units);
}

}  // namespace qb::render
