#include "render/barcode/device_linear_target.h"

#include <algorithm>
#include <cmath>

#include "document/font_records.h"
#include "platform/gdi/brush.h"

namespace qb::render {

namespace gdi = platform::gdi;

DeviceLinearTarget::DeviceLinearTarget(gdi::DeviceContext& dc, double unitsPerPoint)
    : dc_(dc), unitsPerPoint_(unitsPerPoint) {
  dc_.setBkMode(gdi::BkMode::Transparent);
}

void DeviceLinearTarget::fillRect(int x1, int y1, int x2, int y2) {
  const gdi::Rect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  if (r.right == r.left || r.bottom == r.top) return;
  dc_.fillRect(r, gdi::Brush::solid(fill_));
}

void DeviceLinearTarget::setTextColor(WinColor color) { dc_.setTextColor(color); }

void DeviceLinearTarget::setTextBackground(WinColor color) {
  const bool none = color == kTransparent;
  dc_.setBkMode(none ? gdi::BkMode::Transparent : gdi::BkMode::Opaque);
  if (!none) dc_.setBkColor(color);
}

void DeviceLinearTarget::setFont(const document::FontSpec& font) {
  gdi::FontRequest request;
  // The em of the font, as the run time's font size asks for it.
  request.height = -static_cast<int32_t>(std::lround(document::drawableFontSize(font.size) * unitsPerPoint_));
  request.escapement = font.escapement;
  request.orientation = font.escapement;
  request.weight = font.bold ? 700 : 400;
  request.italic = font.italic ? 1 : 0;
  request.underline = font.underline ? 1 : 0;
  request.strikeOut = font.strikeOut ? 1 : 0;
  request.charSet = 134;
  request.faceName = font.face;
  dc_.selectFont(request);
}

int DeviceLinearTarget::textWidth(std::string_view gbk) { return dc_.textExtent(gbk).cx; }

int DeviceLinearTarget::textHeight(std::string_view gbk) { return dc_.textExtent(gbk).cy; }

void DeviceLinearTarget::writeText(int x, int y, std::string_view gbk) { dc_.textOut({x, y}, gbk); }

}  // namespace qb::render
