#pragma once
// A queue's PPD as its driver reads it: fetched from the server, every
// default marked, then the options the user keeps for the queue (lpoptions)
// and those of the job. CUPS's raster drivers still take their page from
// the PPD's code (resolution, colour, darkness, the label's top), which
// only libcups's PPD calls interpret; the IPP attributes that replace them
// say nothing of it. Those calls are kept to this file.

#include <cups/raster.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/print/cups_module.h"
#include "platform/print/cups_module/job_options.h"

namespace qb::platform::gdi {

class QueuePpd {
 public:
  // The queue's PPD, fetched over `http`, with `options` marked; nothing
  // when the queue has none (a raw queue, a printer only met on the
  // network) or the server did not send it.
  static std::unique_ptr<QueuePpd> open(const std::string& queue, const CupsOptions& options, http_t* http);
  ~QueuePpd();
  QueuePpd(const QueuePpd&) = delete;
  QueuePpd& operator=(const QueuePpd&) = delete;

  // The resolutions offered and the one marked, in dots per inch across.
  std::vector<int> resolutions() const;
  std::optional<int> markedResolution() const;
  std::vector<CupsMedia> media() const;
  std::optional<CupsMedia> markedMedia() const;
  // The sizes the PPD takes beside its own (its custom page size), from the
  // smallest to the largest; nothing when it takes only its own.
  std::optional<std::pair<CupsMedia, CupsMedia>> customRange() const;
  // The widest and the longest paper the device takes (MaxMediaWidth,
  // MaxMediaHeight), listed papers or not; nothing when the PPD says none.
  std::optional<CupsMedia> mediaLimit() const;
  // The raster the queue's pages are to be, when every page type it takes
  // is a raster (of the rasters, the one it takes at the least cost).
  QueueRaster rasterInput() const;
  // The choices of an option of the PPD ("ColorModel"), the one marked
  // (empty when none), and a choice marked in place of it.
  std::vector<std::string> choices(const char* option) const;
  std::string markedChoice(const char* option) const;
  void mark(const char* option, const std::string& choice);
  // The page header the driver gets for `options` (marked already).
  bool pageHeader(const CupsOptions& options, cups_page_header2_t& header) const;

 private:
  explicit QueuePpd(void* ppd) : ppd_(ppd) {}
  void* ppd_;  // ppd_file_t
};

// A resolution choice ("300dpi", "300x600dpi", "118dpcm") in dots per inch
// across; 0 when it is none.
int dpiOfResolutionText(const char* text);

}  // namespace qb::platform::gdi
