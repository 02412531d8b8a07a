#include "print/document_images.h"

#include "data/barcode_rules.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "print/data_stop.h"
#include "print/label_row.h"
#include "print/page_marks.h"
#include "print/print_count_bounds.h"
#include "print/print_engine.h"
#include "render/pixel_driver_units.h"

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
  PrintEngine& engine = printEngine();
  engine.setPageLayout(deriveRunLayout(settings, document_.labelPage, settings.labelQuantity));
  const int pages = engine.computePageCount(document_);
  if (pages <= 0) return false;
  engine.prepareRun(document_);
  data::runSourceCache().markUnreachable(counted.unreachableSources);
  layout = engine.layout();
  count = engine.pageCount();
  runState_ = {};
  labelNumber_ = 0;
  return true;
}

void DocumentImages::resetRun() { printEngine().resetPrintRun(document_); }

std::optional<int> DocumentImages::copiesForLabel(std::int64_t labelNumber) {
  return print::copiesForLabel(document_, data::runSourceCache(), static_cast<int>(labelNumber));
}

void DocumentImages::readLabelRow(std::int64_t labelNumber) {
  labelNumber_ = labelNumber;
  print::readLabelRow(document_, data::runSourceCache(), static_cast<int>(labelNumber), row_);
}

bool DocumentImages::renderLabel(render::RasterSurface& page, const SlotPosition& slot, int, int copy,
                                 bool firstOnPage) {
  if (firstOnPage) {
    firstPageText_.clear();
    lastPageText_.clear();
  }
  data::LabelContext context;
  context.device = data::OutputDevice::Bitmap;
  context.copyNumber = copy;
  context.row = &row_;
  context.now = now;
  context.contentLimit = printEngine().contentLimit();
  runState_.dataRow = static_cast<std::int32_t>(labelNumber_);
  const data::LabelTexts texts = data::computeObjectTexts(document_, runState_, context);
  reportObjectStops(texts, data::runSourceCache());
  const PageLayout& layout = printEngine().layout();
  render::BitmapLabelSlot at;
  at.labelX = slot.x;
  at.labelY = slot.y;
  at.cutLineStyle = layout.cutLineStyle;
  at.cutLineWidth = layout.cutLineWidth;
  at.cutLineColour = layout.cutLineColour;
  at.pageWidth = layout.pageWidth;
  at.pageHeight = layout.pageHeight;
  at.orientation = layout.orientation;
  at.firstOnPage = firstOnPage;
  at.firstMarkText = &firstPageText_;
  at.lastMarkText = &lastPageText_;
  return render::renderLabelToBitmap(page, document_, texts, context, at, events) ==
         render::LabelOutcome::Drawn;
}

// The printer's page marks in page pixels.
void DocumentImages::drawPageMarks(render::RasterSurface& page, int pageNumber) {
  if (!page.dc()) return;
  render::PixelDriverUnits pixels(*page.dc());
  const PageLayout& layout = printEngine().layout();
  drawPageNumberOnPrinter(*page.dc(), document_, layout, pageNumber, firstPageText_, lastPageText_);
  PageHeaderDrawing header;
  header.device = HeaderDevice::Bitmap;
  header.refused = headerRefused;
  drawPageHeaderOnPrinter(*page.dc(), document_, layout, pageNumber, header);
}

void DocumentImages::drawCutLines(render::RasterSurface& page) {
  if (!page.dc()) return;
  render::PixelDriverUnits pixels(*page.dc());
  drawCutLinesOnPrinter(*page.dc(), printEngine().layout(), printEngine().cutSegments());
}

std::string DocumentImages::dataMessages() const { return runDataMessages(data::runSourceCache()); }

}  // namespace qb::print
