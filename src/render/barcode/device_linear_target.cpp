#include "render/barcode/device_linear_target.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/font_records.h"
#include "platform/gdi/objects/brush.h"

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

namespace {

// The logical coordinate that maps to the device pixel edge nearest `v`
// (halves away from zero, as the mapping rounds, with the renderers'
// tolerance, so that edges a hair either side of a half go the same way);
// nothing when no whole logical unit maps there.
std::optional<int32_t> onDeviceGrid(double v, int32_t windowOrg, int32_t windowExt, int32_t viewportOrg,
                                    int32_t viewportExt, bool across, const gdi::Mapping& mapping) {
  constexpr double kTolerance = 1e-7;
  const double exact = (v - windowOrg) * viewportExt / windowExt + viewportOrg;
  const double edge =
      exact < 0 ? -std::floor(-exact + 0.5 + kTolerance) : std::floor(exact + 0.5 + kTolerance);
  if (std::fabs(edge) > 1e9) return std::nullopt;
  const auto device = static_cast<int32_t>(edge);
  const gdi::Point p = across ? gdi::Point{device, 0} : gdi::Point{0, device};
  const gdi::Point logical = mapping.dpToLp(p);
  const int32_t l = across ? logical.x : logical.y;
  const gdi::Point back = mapping.lpToDp(across ? gdi::Point{l, 0} : gdi::Point{0, l});
  if ((across ? back.x : back.y) != device) return std::nullopt;
  return l;
}

}  // namespace

void DeviceLinearTarget::fillBar(double x1, double y1, double x2, double y2) {
  const gdi::Mapping& m = dc_.mapping();
  // A unit as fine as a pixel or finer: every pixel edge has a unit that
  // maps to it.
  if (!barsOnDeviceGrid_ || std::fabs(m.scaleX()) > 1.0 || std::fabs(m.scaleY()) > 1.0) {
    LinearTarget::fillBar(x1, y1, x2, y2);
    return;
  }
  auto alongX = [&](double v) {
    return onDeviceGrid(v, m.windowOrg().x, m.windowExt().cx, m.viewportOrg().x, m.viewportExt().cx, true, m)
        .value_or(platform::truncToInt(v));
  };
  auto alongY = [&](double v) {
    return onDeviceGrid(v, m.windowOrg().y, m.windowExt().cy, m.viewportOrg().y, m.viewportExt().cy, false, m)
        .value_or(platform::truncToInt(v));
  };
  fillRect(alongX(x1), alongY(y1), alongX(x2), alongY(y2));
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
  request.height = -document::fontEmUnits(font.size, unitsPerPoint_);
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

std::vector<gdi::TextCluster> DeviceLinearTarget::textClusters(std::string_view gbk) {
  return dc_.textClusters(gbk);
}

void DeviceLinearTarget::writeClusters(std::string_view gbk, const gdi::TextOutOptions& placed) {
  if (placed.clusterOrigins.empty()) return;
  dc_.textOut(placed.clusterOrigins.front(), gbk, placed);
  if (!placed.clusterColours.empty()) dc_.setTextColor(placed.clusterColours.back());
}

}  // namespace qb::render
