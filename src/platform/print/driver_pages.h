#pragma once
// The pages of a job for a raster queue (driver_raster.h), drawn at the
// printer's own resolution on each axis and written as the queue's rows.
// A page is drawn and written a band of rows at a time, so that memory
// stays within a fixed budget whatever the page's size (the driver's page
// may be far larger than the label, the label larger than any picture a
// program holds): each band is drawn on one bitmap of the band's size,
// turned into the queue's rows and written before the next is drawn, as a
// CUPS driver takes its page row by row.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/device/device_context.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/print/driver_raster.h"
#include "platform/print/driver_rows.h"

namespace qb::platform::gdi {

class DriverPages {
 public:
  // The bitmap a band is drawn on holds at most this many bytes; a page
  // that fits in one is drawn whole.
  static constexpr int64_t kBandBytes = int64_t{16} << 20;

  // Opens the raster file for the job; false, with error(), when the queue
  // takes no raster the program writes.
  bool open(const std::filesystem::path& file, const CupsSubmission& job);
  const CupsRasterFormat& format() const { return raster_.format(); }
  const std::string& error() const;

  // Lays the job's sheet out on the queue's paper: a portrait paper of
  // `width` x `height` (0.1 mm), turned when `landscape`. Sets the sheet's
  // pixels and resolution across and down in `caps` (a sheet turned onto
  // the paper is drawn at the paper's resolutions swapped) and makes the
  // band the job draws on; false when the sheet cannot be had.
  bool layOut(int32_t width, int32_t height, bool landscape, DeviceCaps& caps);
  const SheetOnPaper& sheet() const { return sheet_; }
  // The band the job's own thread draws on (the sheet's resolution, the
  // job's capabilities).
  RasterDc& band() { return *band_; }

  // One page: `draw` is called once for every band, on the band, its
  // origin where the band lies on the sheet, and the band's rows are
  // written. False when they could not be (error() says why).
  bool drawPage(const std::function<void(DeviceContext&)>& draw);

  // A blank sheet for another thread to draw a whole page on; null when a
  // whole page would not fit in a band (such pages are drawn in bands, on
  // the job's own thread). Its rows are driverRows(sheet, this->sheet(),
  // format()), made on that thread.
  std::unique_ptr<RasterDc> newSheet() const;
  // A page of such rows, as the job's next page.
  bool addRows(const std::vector<uint8_t>& rows) { return raster_.addPage(rows); }

  bool finish() { return raster_.finish(); }

 private:
  // The bitmap of one band: the sheet's width and `rows` of its rows, or,
  // on a turned sheet, `rows` of its columns and its height.
  std::optional<Dib> bandBitmap(int rows) const;
  int sheetDepth() const;

  DriverRaster raster_;
  DeviceCaps caps_{};
  SheetOnPaper sheet_;
  int bandRows_ = 0;  // queue rows drawn in one band
  std::unique_ptr<RasterDc> band_;
  std::vector<uint8_t> rows_;  // one band of the queue's rows
};

}  // namespace qb::platform::gdi
