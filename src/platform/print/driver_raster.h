#pragma once
// The pages of a job for a queue whose driver takes raster (a label
// printer's driver): each page drawn at the driver's own resolution and
// written, dot for dot, in the raster CUPS hands that driver, so that CUPS
// runs the driver alone on it. Handing such a queue a PDF instead makes
// CUPS draw the page again (pdftopdf, Ghostscript): on a page cut to whole
// points and with a fill rule that paints every dot a rectangle touches,
// which widens every bar by a dot and resamples every picture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// The MIME type of CUPS raster, as a job names its file.
inline constexpr char kCupsRasterFormat[] = "application/vnd.cups-raster";

class DriverRaster {
 public:
  DriverRaster() = default;
  ~DriverRaster();
  DriverRaster(const DriverRaster&) = delete;
  DriverRaster& operator=(const DriverRaster&) = delete;

  // Opens `file` (made already) for the job `job`; false, with error(),
  // when the queue's driver takes no raster the program writes (the job is
  // then handed over as a PDF).
  bool open(const std::filesystem::path& file, const CupsSubmission& job);
  const CupsRasterFormat& format() const { return format_; }
  // One page: the rows of driverRows (driver_rows.h). False when it could
  // not be written.
  bool addPage(const std::vector<uint8_t>& rows);
  // Ends the file, on the disk; false when any of it is not.
  bool finish();
  const std::string& error() const { return error_; }

 private:
  void close();

  int fd_ = -1;
  CupsRasterFile* raster_ = nullptr;
  CupsRasterFormat format_;
  std::string error_;
};

}  // namespace qb::platform::gdi
