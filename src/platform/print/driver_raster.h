#pragma once
// The pages of a job for a queue that takes raster: a label printer's
// driver of CUPS, or a driverless printer (IPP Everywhere, AirPrint). Each
// page is drawn at the printer's own resolution and written, dot for dot,
// in the raster the printer is to get: CUPS raster for a driver, which CUPS
// runs alone on it, or PWG raster or Apple raster (URF), which CUPS hands
// to the printer as it is. Handing such a queue a PDF instead makes CUPS
// draw the page again (pdftopdf, Ghostscript): on a page cut to whole
// points and with a fill rule that paints every dot a rectangle touches,
// which widens every bar by a dot and resamples every picture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// The MIME type of the job's file for a queue of `raster`.
const char* rasterMimeType(QueueRaster raster);

class DriverRaster {
 public:
  DriverRaster() = default;
  ~DriverRaster();
  DriverRaster(const DriverRaster&) = delete;
  DriverRaster& operator=(const DriverRaster&) = delete;

  // Opens `file` (made already) for the job `job`; false, with error(),
  // when the queue takes no raster the program writes.
  bool open(const std::filesystem::path& file, const CupsSubmission& job);
  const CupsRasterFormat& format() const { return format_; }
  // A page begins; its rows follow, `format().height` in all, in bands of
  // any number. False when they could not be written.
  bool beginPage();
  bool addRows(const uint8_t* rows, int count);
  // One whole page: the rows of driverRows (driver_rows.h).
  bool addPage(const std::vector<uint8_t>& rows);
  // Ends the file, on the disk; false when any of it is not.
  bool finish();
  const std::string& error() const { return error_; }

 private:
  void close();
  // The error of a write that failed, from the errno the write left (EIO
  // when it left none).
  bool writeFailed(int errorNumber);

  int fd_ = -1;
  CupsRasterFile* raster_ = nullptr;
  CupsRasterFormat format_;
  std::string error_;
};

}  // namespace qb::platform::gdi
