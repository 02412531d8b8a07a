#include "support/label_images.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "print/images/document_images.h"

namespace qb::print::test {

namespace {

class QuietProgress : public ImageJobProgress {
 public:
  void processEvents() override {}
  bool cancelled() const override { return false; }
  void pageWritten(std::int64_t) override {}
};

}  // namespace

ImageJobResult writeLabelImages(PrintRun& run, document::LabelDocument& doc, const QTemporaryDir& dir,
                                int format, int dpi) {
  render::DesignContext design{doc};
  DocumentImages images(run, design);
  PageLayout layout;
  PageCount count;
  EXPECT_TRUE(images.prepareRun(layout, count).prepared());
  ImageJobOptions options;
  options.folder = platform::fromNativePath(dir.path().toStdString()) + "/";
  options.prefix = "page";
  options.formatCode = format;
  options.dpiX = options.dpiY = dpi;
  QuietProgress progress;
  const ImageJobResult result = images.printImages(options, progress);
  images.resetRun();
  return result;
}

}  // namespace qb::print::test
