#include "print/run/print_run.h"

#include <utility>

#include "data/barcode_rules.h"
#include "data/content_limit.h"
#include "data/run/print_quantity.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "data/serial_seeding.h"
#include "print/layout/header_file_run.h"
#include "print/layout/page_header_copies.h"
#include "print/run/barcode_check_answers.h"
#include "print/run/data_stop.h"
#include "print/run/gbk_only_codes.h"

namespace qb::print {

int PrintRun::computePageCount(document::LabelSettings& settings, const QuantityFromSource& quantity) {
  count_ = print::computePageCount(layout_, settings, quantity);
  return count_.pages;
}

int PrintRun::computePageCount(document::LabelDocument& document) {
  return computePageCount(document.labelSettings,
                          [&] { return std::int64_t{data::computeQuantityFromSource(document)}; });
}

void PrintRun::resetPrintRun(render::DesignContext& design) {
  document::LabelDocument& document = design.document();
  firstPageText_.clear();
  lastPageText_.clear();
  data::closeSourceCache(data::runSourceCache());
  data::resetSerialRunState(document);
  runState_ = {};
  labelRefused_ = false;
  fits_.clear();
  barcodeCheckAnswers().reset();
  pictures_.reset();
  gbkOnlyNotice_.clear();
  header_.drop();
  const auto& settings = document.labelSettings;
  design.setDesignDpi(settings.pixelDriver == 1 ? settings.designDpi : 0);
}

void PrintRun::prepareRun(render::DesignContext& design, const file::OpenOptions& headerOptions) {
  document::LabelDocument& document = design.document();
  resetPrintRun(design);
  header_.load(document, headerOptions);
  data::SourceCache& cache = data::runSourceCache();
  data::openSourcesForRun(document, cache, data::defaultBarcodeRules());
  contentLimit_ = data::contentLimit();
  if (HeaderFileRun& header = header_.run(); header.loaded) {
    // The header's own sources give their records as they stand now.
    data::countBoundSourceRecords(header.document);
    data::addSourcesForRun(header.document, cache, data::defaultBarcodeRules());
  }
  computeCutLines();
}

void PrintRun::beginPageTexts() {
  firstPageText_.clear();
  lastPageText_.clear();
}

PlanSources PrintRun::planSources(const document::LabelDocument& document) const {
  return {document, layout_, cutSegments_, header_.run().loaded ? &header_.run() : nullptr};
}

void PrintRun::settlePageMarks(document::LabelDocument& document, PagePlan& plan, data::OutputDevice device,
                               const std::function<text::Moment()>& now, bool withCutLines) {
  plan.marked = true;
  plan.withCutLines = withCutLines;
  plan.firstText = firstPageText_;
  plan.lastText = lastPageText_;
  // Page images draw text headers only.
  if (device != data::OutputDevice::Bitmap)
    plan.header = settlePageHeader(document, header_.run(), layout_, plan.page, device, now);
}

render::LabelSlot PrintRun::labelSlot(const SlotDrawing& drawing) {
  render::LabelSlot slot;
  slot.labelX = drawing.position.x;
  slot.labelY = drawing.position.y;
  slot.cutLineStyle = layout_.cutLineStyle;
  slot.cutLineWidth = layout_.cutLineWidth;
  slot.cutLineColour = layout_.cutLineColour;
  slot.firstOnPage = drawing.firstOnPage;
  slot.firstMarkText = &firstPageText_;
  slot.lastMarkText = &lastPageText_;
  slot.barcodeCheck = drawing.barcodeCheck;
  slot.units = drawing.units;
  return slot;
}

render::LabelOutcome PrintRun::settleSlotLabel(document::LabelDocument& document, const data::RowValues& row,
                                               const SlotDrawing& drawing,
                                               const std::function<text::Moment()>& now, PagePlan& plan) {
  data::LabelContext context;
  context.device = drawing.device;
  context.copyNumber = drawing.copy;
  context.row = &row;
  context.now = now;
  context.contentLimit = contentLimit_;
  runState_.dataRow = labelNumber_;
  const data::LabelTexts texts = data::computeObjectTexts(document, runState_, context);
  labelRefused_ = reportObjectStops(texts, data::runSourceCache());
  PagePlan::Label label{{}, labelSlot(drawing)};
  label.settled = render::settleLabel(document, texts, context, label.slot);
  if (gbkOnlyNotice_.empty()) gbkOnlyNotice_ = gbkOnlyCodeNotice(document, label.settled);
  // The page is drawn where the label sits; what was decided stays here.
  label.slot.firstMarkText = label.slot.lastMarkText = nullptr;
  label.slot.barcodeCheck = nullptr;
  const render::LabelOutcome outcome = label.settled.outcome;
  plan.labels.push_back(std::move(label));
  return outcome;
}

}  // namespace qb::print
