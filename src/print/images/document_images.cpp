#include "print/images/document_images.h"

#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "print/run/bound_data_check.h"
#include "print/run/print_run.h"

namespace qb::print {

bool DocumentImages::pageHasTexture() const { return document_.labelPage.texture > 1; }

bool DocumentImages::headerIsGraphicOrFile() const {
  const int kind = document_.labelSettings.header.kind;
  return kind == 1 || kind == 2;
}

RunPreparation DocumentImages::prepareRun(PageLayout& layout, PageCount& count) {
  using enum RunPreparation::End;
  auto& settings = document_.labelSettings;
  // Pictures that leave a lost field out are no pictures of the label: what
  // the label reads is refused as a print refuses it.
  const BoundDataCheck checked = checkBoundData(document_);
  if (checked.refusal) return {Refused, *checked.refusal};
  const data::CountReport& counted = checked.counted;
  PrintRun& run = run_;
  run.setPageLayout(deriveRunLayout(settings, document_.labelPage, settings.labelQuantity));
  const int pages = run.computePageCount(document_);
  if (pages <= 0) return {InvalidPages, {}};
  run.prepareRun(design_);
  data::runSourceCache().markUnreachable(counted.unreachableSources);
  layout = run.layout();
  count = run.pageCount();
  return {Prepared, {}};
}

void DocumentImages::resetRun() { run_.resetPrintRun(design_); }

ImageJobResult DocumentImages::printImages(const ImageJobOptions& options, ImageJobProgress& progress) {
  return printPagesToImages(run_, design_, options, progress, now, pageWorkers, barcodeCheck);
}

}  // namespace qb::print
