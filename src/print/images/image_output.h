#pragma once
// Page images as the output of a print job: every page drawn from its plan
// on a raster surface (the job's own, or a page worker's), written as one
// image file named by its place among the pages written, and told to the
// window in page order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/images/image_job.h"
#include "print/images/page_images.h"
#include "print/output/page_output.h"

namespace qb::print {

// What every page surface of one job is made and written with.
struct ImagePages {
  ImageJobOptions options;
  PageImageSizes sizes;
  int depth = 1;
  render::OutputResolution units;  // the page's pixels in the run's driver
  ImageNaming naming;
};

class ImageOutput final : public PageOutput {
 public:
  // The page surfaces of all threads stay within this many bytes (a job at a
  // high resolution gets fewer workers).
  static constexpr std::int64_t kSurfacesBudget = std::int64_t{256} << 20;

  ImageOutput(const ImageJobOptions& options, ImageJobProgress& progress);
  ~ImageOutput() override;

  // False (pageTooLarge()) when the page cannot be drawn at its size.
  bool startDocument(const PageLayout& layout, const render::OutputResolution& units) override;
  PageSurface* ownSurface() override { return own_.get(); }
  std::unique_ptr<PageSurface> newSurface() override;
  bool endDocument() override;
  void cancelDocument() override;
  int documentDpi() const override { return 0; }
  PageOutputKind kind() const override {
    return {.device = data::OutputDevice::Bitmap,
            .sheetSlots = true,
            .keepsFinishedPages = true,
            .advancesSerials = false};
  }

  bool pageTooLarge() const { return tooLarge_; }
  std::int64_t pagesWritten() const { return written_; }
  const std::vector<std::string>& failedFiles() const { return failed_; }
  // Why the first failed file was not written (UTF-8; empty: unknown).
  const std::string& failureReason() const { return failureReason_; }

  // A page's file was written, or not (on the job's thread, in page order).
  void pageWritten(const std::string& path, bool ok, const std::string& reason);

 private:
  std::unique_ptr<PageSurface> makeSurface();

  ImageJobProgress& progress_;
  ImagePages pages_;
  std::int64_t surfaceBytes_ = 0;
  int surfaces_ = 0;
  std::unique_ptr<PageSurface> own_;
  bool tooLarge_ = false;
  std::int64_t written_ = 0;
  std::vector<std::string> failed_;
  std::string failureReason_;
};

}  // namespace qb::print
