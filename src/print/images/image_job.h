#pragma once
// The print-to-images job: walks the label slots of every page in fill
// order like a printed run, has each label drawn on one page surface, and
// writes every finished page as an image file.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "print/images/page_images.h"
#include "print/layout/page_layout.h"
#include "print/run/print_run.h"
#include "render/design_context.h"
#include "render/label_renderer.h"
#include "text/moment.h"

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
  int labelsDrawn = 0;                   // labels drawn on the pages (a bound label: its records)
};

// The page size in mm that the images have: one label on a label printer,
// the sheet turned when landscape.
PageImageRequest pageImageRequest(const PageLayout& layout, const ImageJobOptions& options);

// Prints the prepared `run` of the design's document to page images:
// a print job with a page-image output. The window's cancel is polled
// before every label; `pageWorkers` as PrintHooks has it.
// `barcodeCheck` is asked as the printer's job asks it (null: unchecked).
ImageJobResult printPagesToImages(PrintRun& run, render::DesignContext& design,
                                  const ImageJobOptions& options, ImageJobProgress& progress,
                                  const std::function<text::Moment()>& now = {},
                                  std::optional<int> pageWorkers = {},
                                  const render::BarcodeCheck& barcodeCheck = {});

}  // namespace qb::print
