#pragma once
// Where a print job's pages go: a printer (a CUPS queue or the built-in PDF
// printer), page images, or, in tests, anything that offers a page to draw
// on.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/label_content.h"
#include "platform/gdi/device/device_context.h"
#include "platform/gdi/vector/page_canvas.h"
#include "platform/print/print_job.h"
#include "print/layout/page_layout.h"
#include "print/output/page_surface.h"
#include "render/barcode/output_units.h"

namespace qb::print {

// What a job draws for an output, and what its ends leave.
struct PageOutputKind {
  data::OutputDevice device = data::OutputDevice::Printer;
  // Labels are placed as on a sheet, also on a roll (page images).
  bool sheetSlots = false;
  // Pages handed over stay when the job stops on its data or is cancelled
  // (image files): the pages before the open one are finished first.
  bool keepsFinishedPages = false;
  // A finished job advances the serials past the labels it printed.
  bool advancesSerials = true;
};

// A page the printer has no paper for, told before the document starts:
// the question for the user (GBK) and the reason told when it is answered
// No (print mode's standard error, UTF-8).
struct PaperRefusal {
  std::string question;
  std::string reason;
};

class PageOutput {
 public:
  virtual ~PageOutput() = default;
  // What must be asked before the document of `layout` starts: a page that
  // no paper of the printer holds. Nothing for outputs that are no printer.
  virtual std::optional<PaperRefusal> paperRefusal(const PageLayout& /*layout*/) const {
    return std::nullopt;
  }
  // Starts the document with its first page, its pages in `units` (the
  // run's printer units); false when it cannot start.
  virtual bool startDocument(const PageLayout& layout, const render::OutputResolution& units) = 0;
  // The run's printer units changed once the document started (the pixel
  // driver at the printer's own dots): the pages to come are drawn in them.
  virtual void setUnits(const render::OutputResolution& /*units*/) {}
  // The surface the job's own thread draws every page on; null unless
  // started.
  virtual PageSurface* ownSurface() = 0;
  // A surface for a worker thread; null when this output draws on its own
  // surface only, or has room for no more. A document draws every page on
  // its own surface or every page on workers' surfaces.
  virtual std::unique_ptr<PageSurface> newSurface() { return nullptr; }
  virtual bool endDocument() = 0;
  virtual void cancelDocument() = 0;
  // The resolution across of the document started, the printer's own dots
  // as the job draws them (read once, when it started); 0 when unknown or
  // no printer.
  virtual int documentDpi() const = 0;
  // The printer's name (GBK); empty for outputs that are no printer.
  virtual std::string printerName() const { return {}; }
  virtual std::string error() const { return {}; }
  // Whether the document that failed to end is still at the printer's
  // queue, held there or not surely cancelled: it may yet print.
  virtual bool documentMayPrint() const { return false; }
  virtual PageOutputKind kind() const { return {}; }
};

struct PrinterOutputOptions {
  std::string printerName;  // GBK; empty: the default printer
  std::string documentName;
  std::filesystem::path pdfFile;  // the built-in printer's output
  // `pdfFile` names a new file: each document takes the first of it, "-2",
  // "-3", … that no file holds, whatever another job takes at the same
  // time. Otherwise the first document replaces `pdfFile`.
  bool freePdfName = false;
  int copies = 1;
  // Polled while the job waits for a print server that does not answer;
  // false gives the job up (null: the deadline alone).
  std::function<bool()> keepWaiting;
};

// How printed pages are drawn: `[Print] Pages` of the settings, "raster"
// for one picture per page, vectors otherwise (the default).
platform::gdi::PageDrawing configuredPageDrawing();

// The paper code of a page size in 0.1 mm: 2 A4, 1 A3, 3 A5, -1 custom.
int paperCodeOf(float pageWidth, float pageHeight);

class PrinterOutput : public PageOutput {
 public:
  explicit PrinterOutput(PrinterOutputOptions options);
  ~PrinterOutput() override;

  std::optional<PaperRefusal> paperRefusal(const PageLayout& layout) const override;
  bool startDocument(const PageLayout& layout, const render::OutputResolution& units) override;
  void setUnits(const render::OutputResolution& units) override;
  PageSurface* ownSurface() override { return own_.get(); }
  std::unique_ptr<PageSurface> newSurface() override;
  bool endDocument() override;
  void cancelDocument() override;
  int documentDpi() const override;
  std::string printerName() const override;
  std::string error() const override;
  bool documentMayPrint() const override;
  int pagesPrinted() const;
  // The built-in printer's files: `pdfFile` for the first document, then
  // "<name>-2.pdf", "<name>-3.pdf", ... for each further one (with
  // `freePdfName` the first of them that is free). A document is written
  // under a hidden partial name of its own and appears under its name, and
  // in this list, only once it has ended whole and is on the disk.
  const std::vector<std::filesystem::path>& outputFiles() const { return outputFiles_; }

 private:
  bool newPage();
  // A page drawn on a worker's canvas, as the document's next page.
  bool addCanvasPage(platform::gdi::PdfPageContent page);
  // A worker's page of a raster queue's dots; null beyond the budget.
  std::unique_ptr<PageSurface> newDriverRasterSurface();
  // The job's own surface: its pages, or a raster queue's drawn in bands.
  void makeOwnSurface();
  void mapToPrinterUnits(platform::gdi::DeviceContext& dc) const;
  std::filesystem::path documentFile() const;
  bool publishDocument();
  void removePartialFile();

  PrinterOutputOptions options_;
  std::unique_ptr<platform::gdi::PrintJob> job_;
  std::unique_ptr<PageSurface> own_;
  render::OutputResolution units_;  // the open document's printer units
  std::string error_;
  std::vector<std::filesystem::path> outputFiles_;
  std::filesystem::path pendingFile_;  // the open document's file, until it has ended
  std::filesystem::path partialFile_;  // where the open document is written
  int documentsStarted_ = 0;
  // The workers' pages of a raster queue's dots stay within this many
  // bytes (a job at a high resolution gets fewer workers; a page larger
  // than a band gets none, and is drawn in bands on the job's thread).
  static constexpr int64_t kDriverRasterSurfacesBudget = int64_t{256} << 20;
  int driverRasterSurfaces_ = 0;
};

}  // namespace qb::print
