#include "print/images/image_job.h"

#include <algorithm>

#include "data/run/source_cache.h"
#include "print/images/image_output.h"
#include "print/run/data_stop.h"
#include "print/run/print_job.h"
#include "print/run/print_run.h"

namespace qb::print {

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

namespace {

ImageJobEnd imageJobEnd(JobEnd end, const ImageOutput& output) {
  switch (end) {
    case JobEnd::NotStarted:
      return output.pageTooLarge() ? ImageJobEnd::PageTooLarge : ImageJobEnd::NoPages;
    case JobEnd::Cancelled:
      return ImageJobEnd::Cancelled;
    case JobEnd::DataStopped:
    case JobEnd::ContentRefused:
      return ImageJobEnd::Stopped;
    case JobEnd::Finished:
    case JobEnd::Stopped:
    case JobEnd::Failed:
      break;
  }
  return ImageJobEnd::Finished;
}

}  // namespace

ImageJobResult printPagesToImages(PrintRun& run, render::DesignContext& design,
                                  const ImageJobOptions& options, ImageJobProgress& progress,
                                  const std::function<text::Moment()>& now, std::optional<int> pageWorkers,
                                  const render::BarcodeCheck& barcodeCheck) {
  const PageCount& count = run.pageCount();
  if (count.pages <= 0 || count.labelsAcross <= 0 || count.labelsDown <= 0) return {};
  ImageOutput output(options, progress);
  PrintHooks hooks;
  // The window's events and its cancel, between the labels.
  hooks.cancelRequested = [&progress] {
    progress.processEvents();
    return progress.cancelled();
  };
  hooks.now = now;
  hooks.pageWorkers = pageWorkers;
  hooks.barcodeCheck = barcodeCheck;
  const JobReport report = PrintJob(run, design, output, hooks).print(options.pageList, options.filterPages);
  return {imageJobEnd(report.end, output),
          output.pagesWritten(),
          output.failedFiles(),
          output.failureReason(),
          runDataMessages(data::runSourceCache()),
          report.labelsDrawn};
}

}  // namespace qb::print
