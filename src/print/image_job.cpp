#include "print/image_job.h"

#include <algorithm>
#include <cerrno>

#include "platform/files.h"
#include "print/driver_resolution.h"
#include "print/print_engine.h"
#include "render/barcode/output_units.h"

namespace qb::print {

namespace {

class ImageJob {
 public:
  ImageJob(const PageLayout& layout, const PageCount& count, const ImageJobOptions& options, ImageJobRun& run,
           ImageJobProgress& progress)
      : layout_(layout), count_(count), options_(options), run_(run), progress_(progress) {
    // Labels are placed on the image as on a sheet, also for a turned roll.
    slotLayout_ = layout;
    slotLayout_.labelPrinter = false;
    pages_ = options.pageList;
  }

  ImageJobResult run() {
    const PageImageRequest request = pageImageRequest(layout_, options_);
    sizes_ = pageImageSizes(request);
    const int depth = surfaceDepth(options_.formatCode);
    if (!pageImageFits(sizes_, depth)) return finish(ImageJobEnd::PageTooLarge);
    const int dpi = outputDpiOf(request);
    if (!page_.create(sizes_.surfaceWidth, sizes_.surfaceHeight,
                      {.background = 0xFFFFFF, .depth = depth, .dpiX = dpi, .dpiY = dpi}))
      return finish(ImageJobEnd::PageTooLarge);
    // The page's pixels at the job's resolution, the label's driver as the run has it.
    page_.setOutputResolution(render::withPixelDriverDpi(runDesignDpi(), {.dpi = dpi}));
    const std::int64_t slotTotal = std::int64_t{layout_.labelCount} + layout_.startSlot - 1;
    naming_ = {options_.folder, options_.prefix, options_.formatCode, options_.zeroPad,
               decimalDigits(slotTotal)};
    perPage_ = std::int64_t{count_.labelsAcross} * count_.labelsDown;
    for (std::int64_t g = 1; g <= slotTotal; ++g) {
      progress_.processEvents();
      if (const auto end = step(g, slotTotal, depth)) return finish(*end);
    }
    if ((row_ != 0 || col_ != 0) && include_) savePage();
    return finish(ImageJobEnd::Finished);
  }

 private:
  // One leading empty slot or one data row; an end when the job stops.
  std::optional<ImageJobEnd> step(std::int64_t g, std::int64_t slotTotal, int depth) {
    int copies = 1;
    if (g >= layout_.startSlot) {
      const std::optional<int> counted = run_.copiesForLabel(++labelNumber_);
      if (!counted) return ImageJobEnd::Stopped;
      copies = *counted;
    }
    if (copies <= 0 && g == slotTotal && include_) run_.drawPageMarks(page_, pageNumber_);
    for (int copy = 1; copy <= copies; ++copy) {
      ++slotCounter_;
      bool firstOnPage = false;
      if (row_ == 0 && col_ == 0) {
        ++pageNumber_;
        include_ = !options_.filterPages || takePageFromList(pages_, pageNumber_);
        firstOnPage = include_;
      } else {
        firstOnPage = g == layout_.startSlot && copy == copies;
      }
      if (labelNumber_ != 0 && include_ && g != rowSlot_) {
        rowSlot_ = g;
        run_.readLabelRow(labelNumber_);
      }
      const SlotPosition slot = slotPosition(slotLayout_, row_, col_);
      advanceSlot(layout_, count_, row_, col_);
      // The renderer stops on the window's cancel as on a stop marker.
      if (g >= layout_.startSlot && include_ && !run_.renderLabel(page_, slot, depth, copy, firstOnPage))
        return progress_.cancelled() ? ImageJobEnd::Cancelled : ImageJobEnd::Stopped;
      const bool pageFull = slotCounter_ % perPage_ == 0;
      if ((pageFull || (g == slotTotal && copy == copies)) && include_) {
        run_.drawPageMarks(page_, pageNumber_);
        run_.drawCutLines(page_);
      }
      if (pageFull) {
        if (include_ && !saveOrCancel()) return ImageJobEnd::Cancelled;
        row_ = col_ = 0;
      }
    }
    return std::nullopt;
  }

  // A cancel between labels drops the finished page unwritten.
  bool saveOrCancel() {
    if (progress_.cancelled()) {
      ++pagesDone_;
      return false;
    }
    savePage();
    return true;
  }

  void savePage() {
    ++pagesDone_;
    progress_.pageWritten(pagesDone_);
    const std::string path = imageFileName(naming_, pagesDone_);
    errno = 0;
    if (!writePageImage(page_, {path, options_.formatCode, sizes_, options_.dpiX, options_.dpiY})) {
      // A write that failed removed what it had written; the disk says why.
      if (failed_.empty() && errno != 0) failureReason_ = platform::fileErrorText(errno);
      failed_.push_back(path);
    }
    page_.clearArea(0, 0);
  }

  ImageJobResult finish(ImageJobEnd end) {
    page_.release();
    return {end, pagesDone_, failed_, failureReason_, run_.dataMessages()};
  }

  const PageLayout& layout_;
  PageLayout slotLayout_;
  const PageCount& count_;
  const ImageJobOptions& options_;
  ImageJobRun& run_;
  ImageJobProgress& progress_;
  std::vector<int> pages_;
  render::RasterSurface page_;
  PageImageSizes sizes_;
  ImageNaming naming_;
  std::int64_t perPage_ = 1;
  std::int64_t labelNumber_ = 0;
  std::int64_t slotCounter_ = 0;
  std::int64_t rowSlot_ = 0;
  std::int64_t pagesDone_ = 0;
  int pageNumber_ = 0;
  int row_ = 0;
  int col_ = 0;
  bool include_ = true;
  std::vector<std::string> failed_;
  std::string failureReason_;
};

}  // namespace

PageImageRequest pageImageRequest(const PageLayout& layout, const ImageJobOptions& options) {
  PageImageRequest request{layout.pageWidth / 10.0, layout.pageHeight / 10.0, options.dpiX, options.dpiY};
  if (layout.labelPrinter) {
    request.widthMm = layout.labelWidth;
    request.heightMm = layout.labelHeight;
  } else if (layout.orientation != 0) {
    std::swap(request.widthMm, request.heightMm);
  }
  return request;
}

ImageJobResult printPagesToImages(const PageLayout& layout, const PageCount& count,
                                  const ImageJobOptions& options, ImageJobRun& run,
                                  ImageJobProgress& progress) {
  if (count.pages <= 0 || count.labelsAcross <= 0 || count.labelsDown <= 0) return {};
  return ImageJob(layout, count, options, run, progress).run();
}

}  // namespace qb::print
