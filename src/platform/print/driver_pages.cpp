#include "platform/print/driver_pages.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qb::platform::gdi {
namespace {

int bytesPerPixel(int depth) { return depth == 24 ? 3 : 1; }

void clearWhite(Dib& dib) { std::memset(dib.bits(), 0xFF, dib.imageByteSize()); }

}  // namespace

bool DriverPages::open(const std::filesystem::path& file, const CupsSubmission& job) {
  return raster_.open(file, job);
}

const std::string& DriverPages::error() const { return raster_.error(); }

int DriverPages::sheetDepth() const { return driverPageDepth(format()); }

bool DriverPages::layOut(int32_t width, int32_t height, bool landscape, DeviceCaps& caps) {
  const CupsRasterFormat& f = format();
  if (landscape) std::swap(width, height);
  // Turned when the sheet lies across a paper that does not (a landscape
  // label on a roll): measured in inches, as the axes' dots may differ.
  const double paperAcross = static_cast<double>(f.width) / f.dpiX,
               paperDown = static_cast<double>(f.height) / f.dpiY;
  const bool turned =
      width != height && paperAcross != paperDown && (width > height) != (paperAcross > paperDown);
  const int dpiAcross = turned ? f.dpiY : f.dpiX, dpiDown = turned ? f.dpiX : f.dpiY;
  const int64_t pw = std::llround(width / 254.0 * dpiAcross), ph = std::llround(height / 254.0 * dpiDown);
  if (pw <= 0 || ph <= 0 || pw > Dib::kMaxSide || ph > Dib::kMaxSide) return false;
  caps.horzRes = static_cast<int32_t>(pw);
  caps.vertRes = static_cast<int32_t>(ph);
  caps.horzSizeMm = static_cast<int32_t>(std::lround(width / 10.0));
  caps.vertSizeMm = static_cast<int32_t>(std::lround(height / 10.0));
  caps.logPixelsX = dpiAcross;
  caps.logPixelsY = dpiDown;
  caps.bitsPixel = sheetDepth() == kDepthGrey ? 8 : sheetDepth();
  caps_ = caps;
  sheet_ = {caps.horzRes, caps.vertRes, turned};
  // A band: as many of the queue's rows as its bitmap and its rows hold.
  const int64_t drawnPerRow = int64_t{turned ? sheet_.height : sheet_.width} * bytesPerPixel(sheetDepth());
  const int64_t rows = std::min(kBandBytes / std::max<int64_t>(drawnPerRow, 1),
                                kBandBytes / std::max<int64_t>(f.bytesPerRow, 1));
  bandRows_ = static_cast<int>(std::clamp<int64_t>(rows, 1, std::max(f.height, 1)));
  std::optional<Dib> bitmap = bandBitmap(bandRows_);
  if (!bitmap) return false;
  band_ = std::make_unique<RasterDc>(std::move(*bitmap), caps_);
  clearWhite(band_->dib());
  rows_.assign(static_cast<size_t>(bandRows_) * static_cast<size_t>(f.bytesPerRow), 0);
  return true;
}

std::optional<Dib> DriverPages::bandBitmap(int rows) const {
  // Never more of the sheet than there is.
  const int32_t across = sheet_.turned ? std::min(rows, sheet_.width) : sheet_.width;
  const int32_t down = sheet_.turned ? sheet_.height : std::min(rows, sheet_.height);
  return Dib::create(across, down, DibOptions{sheetDepth(), caps_.logPixelsX, caps_.logPixelsY});
}

bool DriverPages::drawPage(const std::function<void(DeviceContext&)>& draw) {
  const CupsRasterFormat& f = format();
  if (!band_ || !raster_.beginPage()) return false;
  for (int first = 0; first < f.height; first += bandRows_) {
    const int count = std::min(bandRows_, f.height - first);
    const Rect area = sheetAreaOfRows(sheet_, f, first, count);
    if (!area.isEmpty()) {
      clearWhite(band_->dib());
      band_->setClipRegion(std::nullopt);
      band_->setClipRect(std::nullopt);
      band_->setViewportOrg({-area.left, -area.top});
      draw(*band_);
    }
    bandRows(band_->dib(), area, sheet_, f, first, count, rows_.data());
    if (!raster_.addRows(rows_.data(), count)) return false;
  }
  return true;
}

std::unique_ptr<RasterDc> DriverPages::newSheet() const {
  const int64_t sheetBytes = int64_t{sheet_.width} * sheet_.height * bytesPerPixel(sheetDepth());
  const int64_t rowBytes = int64_t{format().bytesPerRow} * format().height;
  if (sheetBytes + rowBytes > kBandBytes) return nullptr;
  auto dib =
      Dib::create(sheet_.width, sheet_.height, DibOptions{sheetDepth(), caps_.logPixelsX, caps_.logPixelsY});
  if (!dib) return nullptr;
  clearWhite(*dib);
  return std::make_unique<RasterDc>(std::move(*dib), caps_);
}

}  // namespace qb::platform::gdi
