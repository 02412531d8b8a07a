#include "print/images/document_images.h"

#include "data/run/field_match.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "print/layout/print_count_bounds.h"
#include "print/run/print_run.h"

namespace qb::print {

bool DocumentImages::pageHasTexture() const { return document_.labelPage.texture > 1; }

bool DocumentImages::headerIsGraphicOrFile() const {
  const int kind = document_.labelSettings.header.kind;
  return kind == 1 || kind == 2;
}

bool DocumentImages::prepareRun(PageLayout& layout, PageCount& count) {
  auto& settings = document_.labelSettings;
  if (countBeyondBounds(settings, data::hasDataBoundObjects(document_) != 0)) return false;
  const data::CountReport counted = data::countBoundSourceRecords(document_);
  if (!counted.stoppedSources.empty()) return false;
  // Each binding reads its field where the source holds it now; a field the
  // source lost reads no other column (the designer asked about it when the
  // label was opened).
  data::matchBoundFields(document_, {true, counted.unreachableSources});
  PrintRun& run = run_;
  run.setPageLayout(deriveRunLayout(settings, document_.labelPage, settings.labelQuantity));
  const int pages = run.computePageCount(document_);
  if (pages <= 0) return false;
  run.prepareRun(design_);
  data::runSourceCache().markUnreachable(counted.unreachableSources);
  layout = run.layout();
  count = run.pageCount();
  return true;
}

void DocumentImages::resetRun() { run_.resetPrintRun(design_); }

ImageJobResult DocumentImages::printImages(const ImageJobOptions& options, ImageJobProgress& progress) {
  return printPagesToImages(run_, design_, options, progress, now, pageWorkers, barcodeCheck);
}

}  // namespace qb::print
