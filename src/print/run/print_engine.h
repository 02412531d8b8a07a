#pragma once
// The one print engine: the layout of a run, its page count, its cut lines,
// and the print job that walks the label slots of every page in fill order,
// reads each label's data row once, settles every copy and each page's
// number, header and cut lines into the page's plan, and has the plans
// drawn for its output (a printer, page images) on the job's thread or on
// page workers. The run's own state (its text fits, its missing-picture
// message) lives here; the design's driver resolution is its design
// context's (render/design_context.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/label_content.h"
#include "data/row_data.h"
#include "data/run/source_cache.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "print/layout/cut_lines.h"
#include "print/layout/header_file_run.h"
#include "print/layout/page_layout.h"
#include "print/layout/page_plan.h"
#include "print/output/page_output.h"
#include "print/run/driver_resolution.h"
#include "print/run/header_file_reading.h"
#include "print/run/input_print.h"
#include "render/canvas_draw_style.h"
#include "render/design_context.h"
#include "render/label_renderer.h"
#include "render/picture_run.h"
#include "render/text_fit_cache.h"
#include "render/vector_surface.h"

namespace qb::render {
class CanvasSurface;
}

namespace qb::print {

struct PrintHooks {
  // Polled before every slot and every copy (the progress window's stop):
  // what was drawn is printed.
  std::function<bool()> stopRequested;
  // Polled likewise (the print-to-images window's cancel): the open page is
  // dropped, the pages before it end as the output ends them.
  std::function<bool()> cancelRequested;
  // A page starts printing (the progress window's page caption).
  std::function<void(int page)> pageStarted;
  // The progress window of a job without input at print time: opened once
  // the document has started, closed whichever way the job ends.
  std::function<void()> progressOpened;
  std::function<void()> progressClosed;
  // The input-and-print window; null prints the values the objects hold.
  InputAtPrint* input = nullptr;
  // Asked for linear barcodes whose data fails its check and for codes that
  // cannot print as asked, on every output (the printer, page images, the
  // preview); null prints the data unchecked.
  render::BarcodeCheck barcodeCheck;
  DriverHooks driver;
  std::function<text::Moment()> now;  // null: the platform clock
  // Lets pending window events through once a preview page is cleared.
  std::function<void()> pumpEvents;
  // Threads that draw the pages of a long job besides the job's own; none
  // given: as PageWorkers::threadsForJob says. 0 draws every page on the
  // job's thread.
  std::optional<int> pageWorkers;
};

enum class JobEnd {
  NotStarted,      // nothing to print, or the printer did not start
  Finished,        // every slot passed; the serials were advanced
  Stopped,         // the stop button: what was drawn is printed
  Cancelled,       // a printer resolution declined, the printer failed, the
                   // input-and-print window or the barcode-check prompt ended
                   // it, or the job was cancelled
  DataStopped,     // a data source failed (a stop marker): nothing is printed
  ContentRefused,  // an object's content passed the run's bound: nothing is printed
  Failed,          // the printer or its file failed (a full disk): nothing is printed
};

struct JobReport {
  JobEnd end = JobEnd::NotStarted;
  int labelsDrawn = 0;      // copies drawn on printed pages
  int pagesStarted = 0;     // printer pages begun
  int cycles = 0;           // printer documents of the input-and-print loop that ran
  bool inputEnded = false;  // the input-and-print window was ended without printing
  // What the user must be told (GBK): why the printer failed, or the
  // messages the data sources gave during the job (also when it finished).
  std::string error;
  // A label of the pixel driver not printed on a printer of another
  // resolution: the two resolutions and the printer (GBK); 0 otherwise.
  int declinedDesignDpi = 0;
  int declinedPrinterDpi = 0;
  std::string declinedPrinter;
  // A code that holds its data's own bytes printed a character outside GBK
  // (gbk_only_codes.h): what the user is told of it, once a job (GBK).
  std::string notice;
};

// A canvas control of a window, by their names.
struct CanvasTarget {
  std::string window;
  std::string control;
  bool operator==(const CanvasTarget&) const = default;
};

class PrintEngine {
 public:
  void setPageLayout(const PageLayout& layout) { layout_ = layout; }
  // The canvas the preview pages are drawn on.
  void setPreviewCanvas(CanvasTarget canvas) { previewCanvas_ = std::move(canvas); }
  // Prints the run. With `filterPages` only the listed pages print. With
  // objects that take input at print time every document is preceded by the
  // input-and-print window, and the job runs again (a new document, every
  // page, the slots going on where the last one stopped) while that window
  // asks to keep showing. The design's document is printed in its driver,
  // which a printer of another resolution may change for the run.
  JobReport printLabels(render::DesignContext& design, PageOutput& output, std::vector<int> pageList,
                        bool filterPages, const PrintHooks& hooks = {});

  // Draws page `page` of the prepared run on `canvas`, sized to the page at
  // the screen's scale: the labels of that page only (the pages before it
  // are counted, not drawn, and their records not read), then its number,
  // header and cut lines. 0 when a label's content stopped the page, or the
  // hooks' barcode check ended it.
  int renderPreviewPage(render::DesignContext& design, render::CanvasSurface& canvas, int page,
                        const PrintHooks& hooks = {});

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
  int labelNumber() const { return labelNumber_; }
  // The bound on one content value of the prepared run (content_limit.h).
  std::size_t contentLimit() const { return contentLimit_; }

  // Where the run's missing-picture message goes (the designer's message
  // box, the print mode's output); it is shown once a run.
  void setMissingPictureSink(render::MissingPictureSink sink) { pictures_.setSink(std::move(sink)); }
  render::PictureRun& pictureRun() { return pictures_; }

 private:
  struct Job;
  JobReport printCycle(render::DesignContext& design, PageOutput& output, std::vector<int> pageList,
                       bool filterPages, const PrintHooks& hooks);
  bool startCycle(render::DesignContext& design, PageOutput& output, const PrintHooks& hooks,
                  JobReport& report);
  JobEnd runSlots(Job& job, std::vector<int>& pageList, bool filterPages);
  bool beginSlot(Job& job, std::vector<int>& pageList, bool filterPages, bool runStart);
  bool startDocument(render::DesignContext& design, PageOutput& output, const PrintHooks& hooks,
                     JobReport& report);
  // Begins the plan of the printed page the job passes.
  bool openPlan(Job& job);
  // Ends the printed page: its marks settled, its plan drawn; false when
  // the output failed.
  bool finishPage(Job& job, bool withCutLines);
  // The threads that draw this job's pages besides its own (none: the
  // job's own thread draws them).
  int pageWorkers(const PrintHooks& hooks) const;
  // Gives the open page's plan, as it stands, to be drawn.
  bool submitPlan(Job& job);
  // What every page of the run is drawn from besides its plan.
  PlanSources planSources(const document::LabelDocument& document) const;
  // The page's marks into its plan: the mark texts, the header's copies.
  void settlePageMarks(document::LabelDocument& document, PagePlan& plan, data::OutputDevice device,
                       const PrintHooks& hooks, bool withCutLines);

  // One label of the run at its slot, with the texts of its copy.
  struct SlotDrawing {
    data::OutputDevice device;
    int copy;
    SlotPosition position;
    bool firstOnPage;
    const render::BarcodeCheck* barcodeCheck;  // null: data printed unchecked
    render::OutputResolution units;            // the printer units of the run's driver
  };
  // The label settled at its slot into the page's plan (a stopped one too,
  // with what it drew before it stopped).
  render::LabelOutcome settleSlotLabel(document::LabelDocument& document, const data::RowValues& row,
                                       const SlotDrawing& drawing, const PrintHooks& hooks, PagePlan& plan);
  render::LabelSlot labelSlot(const SlotDrawing& drawing);
  JobEnd dataStopped(Job& job, const data::SourceCache& cache, JobEnd end = JobEnd::DataStopped);
  JobEnd stoppedByUser(Job& job);
  JobEnd cancelledByUser(Job& job);
  JobEnd failed(Job& job);
  // The open page dropped, and the pages before it finished when the
  // output keeps them, before the document is cancelled.
  void dropOpenPage(Job& job);

  PageLayout layout_;
  CanvasTarget previewCanvas_;
  PageCount count_;
  std::vector<CutSegment> cutSegments_;
  int labelNumber_ = 0;
  int row_ = 0;
  int col_ = 0;
  std::int64_t slotsUsed_ = 0;  // every copy placed, skipped slots included
  std::string firstPageText_;
  std::string lastPageText_;
  data::LabelRunState runState_;
  // The label drawn last was stopped by an object's own content, not by a source.
  bool labelRefused_ = false;
  std::size_t contentLimit_ = text::kDefaultContentLimit;
  HeaderFileReading header_;
  // The run's text fits and missing-picture message, shared by the pages
  // of its jobs and its preview.
  render::TextFitCache fits_;
  render::PictureRun pictures_;
  std::string gbkOnlyNotice_;
};

// The program's one engine.
PrintEngine& printEngine();

// Whether `page` is in the list; removes its first entry when it is.
bool takePageFromList(std::vector<int>& pageList, int page);

}  // namespace qb::print
