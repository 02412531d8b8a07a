#pragma once
// The print-to-images job: walks the label slots of every page in fill
// order like a printed run, has each label drawn on one page surface, and
// writes every finished page as an image file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "print/page_images.h"
#include "print/page_layout.h"
#include "render/raster_surface.h"

namespace qb::print {

struct ImageJobOptions {
  std::string folder;  // model text (GBK), used as typed
  std::string prefix;
  int formatCode = 1;  // 1, 4, 8, 24, 32 BMP; 64 JPEG; 65 TIFF
  int dpiX = 300;
  int dpiY = 300;
  bool zeroPad = false;
  std::vector<int> pageList;  // 1-based pages, read only with filterPages
  bool filterPages = false;
};

// What the run provides: the per-label data, the label renderer and the
// page-level drawing of the device (page number, header, cut lines).
class ImageJobRun {
 public:
  virtual ~ImageJobRun() = default;
  // Nothing when the quantity field's source failed: the job stops.
  virtual std::optional<int> copiesForLabel(std::int64_t labelNumber) = 0;
  virtual void readLabelRow(std::int64_t labelNumber) = 0;
  // Draws one copy at the slot; false when the job must stop (stop marker
  // in the data, or the job cancelled during the label).
  virtual bool renderLabel(render::RasterSurface& page, const SlotPosition& slot, int depth, int copy,
                           bool firstOnPage) = 0;
  virtual void drawPageMarks(render::RasterSurface& page, int pageNumber) = 0;  // number and header
  virtual void drawCutLines(render::RasterSurface& page) = 0;
  // What the data sources reported during the job (GBK, one a line).
  virtual std::string dataMessages() const { return {}; }
};

// The window's side of a running job.
class ImageJobProgress {
 public:
  virtual ~ImageJobProgress() = default;
  virtual void processEvents() = 0;
  virtual bool cancelled() const = 0;
  virtual void pageWritten(std::int64_t counter) = 0;
};

enum class ImageJobEnd {
  Finished,
  Stopped,  // a data source failed (a stop marker): the page in progress is not written
  Cancelled,
  NoPages,
  PageTooLarge,
};

struct ImageJobResult {
  ImageJobEnd end = ImageJobEnd::NoPages;
  std::int64_t pages = 0;                // page images rendered
  std::vector<std::string> failedFiles;  // pages whose file could not be written
  std::string failureReason;             // why the first of them was not (UTF-8; empty: unknown)
  std::string dataMessages;              // the run's dataMessages() at the job's end
};

// The page size in mm that the images have: one label on a label printer,
// the sheet turned when landscape.
PageImageRequest pageImageRequest(const PageLayout& layout, const ImageJobOptions& options);

ImageJobResult printPagesToImages(const PageLayout& layout, const PageCount& count,
                                  const ImageJobOptions& options, ImageJobRun& run,
                                  ImageJobProgress& progress);

}  // namespace qb::print
