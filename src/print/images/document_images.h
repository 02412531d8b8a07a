#pragma once
// The print-to-images window's run over the open label: its refusals, the
// run's preparation (print_run.h), and the print job printing the prepared
// run to page images.

#include <functional>

#include "print/images/images_controller.h"
#include "print/run/print_run.h"
#include "render/design_context.h"
#include "render/label_renderer.h"
#include "text/moment.h"

namespace qb::print {

class DocumentImages : public ImagesRunSource {
 public:
  DocumentImages(PrintRun& run, render::DesignContext& design)
      : run_(run), design_(design), document_(design.document()) {}

  std::function<text::Moment()> now;  // null: the platform clock
  std::optional<int> pageWorkers;     // as PrintHooks has it
  // Asked for each code that fails its check or cannot print as asked, as
  // the printer's job asks it; null prints the data unchecked.
  render::BarcodeCheck barcodeCheck;

  bool pageHasTexture() const override;
  bool headerIsGraphicOrFile() const override;
  RunPreparation prepareRun(PageLayout& layout, PageCount& count) override;
  void resetRun() override;
  ImageJobResult printImages(const ImageJobOptions& options, ImageJobProgress& progress) override;

 private:
  PrintRun& run_;
  render::DesignContext& design_;
  document::LabelDocument& document_;
};

}  // namespace qb::print
