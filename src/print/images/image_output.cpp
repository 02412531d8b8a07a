#include "print/images/image_output.h"

#include <cerrno>

#include "platform/files.h"

namespace qb::print {

namespace {

// One thread's page bitmap: cleared after each page is written.
class ImageSurface final : public PageSurface {
 public:
  ImageSurface(ImageOutput& output, const ImagePages& pages) : output_(output), pages_(pages) {}

  bool create() {
    const int dpi = pages_.units.dpi;
    if (!page_.create(pages_.sizes.surfaceWidth, pages_.sizes.surfaceHeight,
                      {.background = 0xFFFFFF, .depth = pages_.depth, .dpiX = dpi, .dpiY = dpi}))
      return false;
    page_.setOutputResolution(pages_.units);
    return true;
  }
  ~ImageSurface() override { page_.release(); }

  void draw(const PlanSources& sources, const PagePlan& plan, const render::DrawingRun& run) override {
    sheet_ = plan.sheet;
    drawPagePlanOnImage(page_, sources, plan, run);
  }

  // The file is written on the thread that drew the page.
  std::function<bool()> finish() override {
    const ImageJobOptions& o = pages_.options;
    std::string path = imageFileName(pages_.naming, sheet_);
    errno = 0;
    const bool ok = writePageImage(page_, {path, o.formatCode, pages_.sizes, o.dpiX, o.dpiY}, pixels_);
    // A write that failed removed what it had written; the disk says why.
    std::string reason = !ok && errno != 0 ? platform::fileErrorText(errno) : std::string();
    page_.clearArea(0, 0);
    return [&output = output_, path = std::move(path), ok, reason = std::move(reason)] {
      output.pageWritten(path, ok, reason);
      return true;
    };
  }

 private:
  ImageOutput& output_;
  const ImagePages& pages_;
  render::RasterSurface page_;
  QImage pixels_;  // the page's pixels as the picture encoders read them
  std::int64_t sheet_ = 0;
};

}  // namespace

ImageOutput::ImageOutput(const ImageJobOptions& options, ImageJobProgress& progress) : progress_(progress) {
  pages_.options = options;
}

ImageOutput::~ImageOutput() = default;

bool ImageOutput::startDocument(const PageLayout& layout, const render::OutputResolution& units) {
  const PageImageRequest request = pageImageRequest(layout, pages_.options);
  pages_.sizes = pageImageSizes(request);
  pages_.depth = surfaceDepth(pages_.options.formatCode);
  tooLarge_ = true;
  if (!pageImageFits(pages_.sizes, pages_.depth)) return false;
  // The page's pixels at the job's resolution, the label's driver as the
  // run has it.
  pages_.units = units;
  pages_.units.dpi = outputDpiOf(request);
  const std::int64_t slotTotal = std::int64_t{layout.labelCount} + layout.startSlot - 1;
  const ImageJobOptions& o = pages_.options;
  pages_.naming = {o.folder, o.prefix, o.formatCode, o.zeroPad, decimalDigits(slotTotal)};
  // A surface and the image written from it.
  surfaceBytes_ = 2 * pageImageBytes(pages_.sizes, pages_.depth);
  surfaces_ = 0;
  own_ = makeSurface();
  if (!own_) return false;
  tooLarge_ = false;
  return true;
}

std::unique_ptr<PageSurface> ImageOutput::makeSurface() {
  auto surface = std::make_unique<ImageSurface>(*this, pages_);
  if (!surface->create()) return nullptr;
  ++surfaces_;
  return surface;
}

std::unique_ptr<PageSurface> ImageOutput::newSurface() {
  // The job's own surface goes to the first worker: a job draws on one or
  // the other.
  if (own_) return std::move(own_);
  if ((surfaces_ + 1) * surfaceBytes_ > kSurfacesBudget) return nullptr;
  return makeSurface();
}

bool ImageOutput::endDocument() {
  own_.reset();
  return true;
}

void ImageOutput::cancelDocument() { own_.reset(); }

void ImageOutput::pageWritten(const std::string& path, bool ok, const std::string& reason) {
  ++written_;
  progress_.pageWritten(written_);
  if (ok) return;
  if (failed_.empty()) failureReason_ = reason;
  failed_.push_back(path);
}

}  // namespace qb::print
