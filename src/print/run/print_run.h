#pragma once
// The state of a print run: its layout, page count and cut lines, its
// header file, its data sources readied, its label number, the bound on a
// content value, and what the pages of its jobs and its preview share (the
// page texts of the slot being settled, the text fits, the missing-picture
// message). A print job (print_job.h) prints a run to an output; the
// preview (print/windows/preview_pages.h) draws a run's pages on a canvas;
// both settle each label at its slot here. The design's driver resolution
// is its design context's (render/design_context.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/label_content.h"
#include "data/row_data.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "print/layout/cut_lines.h"
#include "print/layout/page_layout.h"
#include "print/layout/page_plan.h"
#include "print/run/header_file_reading.h"
#include "render/design_context.h"
#include "render/label_renderer.h"
#include "render/picture_run.h"
#include "render/text_fit_cache.h"
#include "text/moment.h"

namespace qb::print {

// A canvas control of a window, by their names.
struct CanvasTarget {
  std::string window;
  std::string control;
  bool operator==(const CanvasTarget&) const = default;
};

// One label of the run at its slot, with the texts of its copy.
struct SlotDrawing {
  data::OutputDevice device;
  int copy;
  SlotPosition position;
  bool firstOnPage;
  const render::BarcodeCheck* barcodeCheck;  // null: data printed unchecked
  render::OutputResolution units;            // the printer units of the run's driver
};

class PrintRun {
 public:
  void setPageLayout(const PageLayout& layout) { layout_ = layout; }
  // The canvas the preview pages are drawn on.
  void setPreviewCanvas(CanvasTarget canvas) { previewCanvas_ = std::move(canvas); }

  // The page count (at least 1) or one of the refusal codes.
  int computePageCount(document::LabelSettings& settings, const QuantityFromSource& quantity = {});
  // The same for the document's run: a quantity taken from a data-source
  // field is summed from the document's source.
  int computePageCount(document::LabelDocument& document);
  int getLabelsAcross() const { return count_.labelsAcross; }
  int getLabelsDown() const { return count_.labelsDown; }
  int getLabelCount() const { return layout_.labelCount; }
  // Clears what a run leaves behind: the data sources, the serial counters'
  // run state, the stop request, the header file's objects; the
  // design's driver resolution back to its document's.
  void resetPrintRun(render::DesignContext& design);
  void computeCutLines() { cutSegments_ = print::computeCutLines(layout_, count_); }

  // Readies a run of the prepared layout: the run reset, the label's header
  // file (read through `headerOptions`, whose prompts ask for its password
  // and say why it did not open), the data sources of the label and the
  // header file, the cut lines.
  void prepareRun(render::DesignContext& design, const file::OpenOptions& headerOptions = {});
  // The run's page-header file, and a read of it ahead of the run.
  HeaderFileReading& headerFile() { return header_; }
  const HeaderFileReading& headerFile() const { return header_; }

  const PageLayout& layout() const { return layout_; }
  const PageCount& pageCount() const { return count_; }
  const CanvasTarget& previewCanvas() const { return previewCanvas_; }
  const std::vector<CutSegment>& cutSegments() const { return cutSegments_; }
  // The label the run is at, from 1 (0 before its first).
  int labelNumber() const { return labelNumber_; }
  // The run starts again at its first label; the next label's number.
  void restartLabels() { labelNumber_ = 0; }
  int nextLabel() { return ++labelNumber_; }
  // The bound on one content value of the prepared run (content_limit.h).
  std::size_t contentLimit() const { return contentLimit_; }

  // Where the run's missing-picture message goes (the designer's message
  // box, the print mode's output); it is shown once a run.
  void setMissingPictureSink(render::MissingPictureSink sink) { pictures_.setSink(std::move(sink)); }
  render::PictureRun& pictureRun() { return pictures_; }
  // The run's text fits, shared by the pages of its jobs and its preview.
  render::TextFitCache& textFits() { return fits_; }

  // The first slot of a page, or the slot where the run starts, begins the
  // page's texts again.
  void beginPageTexts();
  // The label at its slot settled into the page's plan (a stopped one too,
  // with what it drew before it stopped), from the label's data row.
  render::LabelOutcome settleSlotLabel(document::LabelDocument& document, const data::RowValues& row,
                                       const SlotDrawing& drawing, const std::function<text::Moment()>& now,
                                       PagePlan& plan);
  // The label settled last was stopped by an object's own content, not by a source.
  bool labelRefused() const { return labelRefused_; }
  // What the user is told of a code that printed a character outside GBK
  // (gbk_only_codes.h), once a run; empty when none did.
  const std::string& gbkOnlyNotice() const { return gbkOnlyNotice_; }
  // The page's marks into its plan: the mark texts, the header's copies.
  void settlePageMarks(document::LabelDocument& document, PagePlan& plan, data::OutputDevice device,
                       const std::function<text::Moment()>& now, bool withCutLines);
  // What every page of the run is drawn from besides its plan.
  PlanSources planSources(const document::LabelDocument& document) const;

 private:
  render::LabelSlot labelSlot(const SlotDrawing& drawing);

  PageLayout layout_;
  CanvasTarget previewCanvas_;
  PageCount count_;
  std::vector<CutSegment> cutSegments_;
  int labelNumber_ = 0;
  std::string firstPageText_;
  std::string lastPageText_;
  data::LabelRunState runState_;
  bool labelRefused_ = false;
  std::size_t contentLimit_ = text::kDefaultContentLimit;
  HeaderFileReading header_;
  render::TextFitCache fits_;
  render::PictureRun pictures_;
  std::string gbkOnlyNotice_;
};

}  // namespace qb::print
