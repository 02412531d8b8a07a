#pragma once
// A print job: pages drawn at the printer's resolution, each sent to the
// printer (or the built-in PDF printer's file) as the page's own paths,
// text and images, or as one picture of the page drawn by the raster
// device, sent when the next page starts or the job ends. A queue that
// takes raster (a label printer's driver, a driverless printer) gets every
// page drawn at the printer's own resolution on each axis, in the raster it
// takes, a band of rows at a time, whatever the job asks; when that raster
// cannot be had the job fails with the reason (a PDF in its place would be
// drawn again by CUPS, every bar a dot wider).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/pdf/pdf_page_device.h"
#include "platform/gdi/raster/raster_dc.h"
#include "platform/gdi/vector/page_canvas.h"
#include "platform/gdi/vector/vector_dc.h"
#include "platform/print/cups_spool.h"
#include "platform/print/driver_pages.h"
#include "platform/print/printer.h"

class QPainter;

namespace qb::platform::gdi {

// How pages reach the printer: drawn as vectors (small files, text a
// reader finds, sharp at any resolution), or as one raster picture per page
// (the pixels of the page images exactly, large files).
enum class PageDrawing { Vector, Raster };

struct PrintJobOptions {
  std::string printerName;   // GBK; empty: the default printer
  std::string documentName;  // GBK
  // The built-in printer's output; required for it.
  std::filesystem::path outputFile;
  // Portrait paper size in 0.1 mm; 0 takes the printer's default paper.
  int32_t paperWidthTenthMm = 0;
  int32_t paperHeightTenthMm = 0;
  Orientation orientation = Orientation::Portrait;
  int copies = 1;
  int dpi = 0;  // 0: the printer's default resolution (a raster driver's always)
  PageDrawing drawing = PageDrawing::Vector;
  // Polled while the job waits for a print server that does not answer (a
  // print window's stop): false gives the job up. Null: the deadline alone.
  std::function<bool()> keepWaiting;
};

enum class PrintJobState { Idle, Printing, Finished, Aborted, Failed };

class PrintJob {
 public:
  // Pages larger than this many pixels are refused.
  static constexpr int64_t kMaxPagePixels = int64_t{200} << 20;

  explicit PrintJob(PrintJobOptions options);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Opens the printer and the first page; false (state Failed, error()
  // says why) when the printer, the paper or the page cannot be had.
  bool start();
  // The current page's context (pixels, y down, the page's resolution);
  // nullptr unless printing. It stays the same object for every page.
  DeviceContext* dc();
  // The page as pixels: only when pages are drawn as raster pictures.
  RasterDc* rasterDc();
  // Whether the pages go to the queue as its own raster.
  bool drawsDriverRaster() const { return state_ == PrintJobState::Printing && driverPages_ != nullptr; }
  // One page of such a job drawn on the job's own thread: `draw` draws it
  // on each band of the page in turn (dc() is the band), and the page is
  // written; false (state Failed) when the file failed.
  bool drawDriverPage(const std::function<void(DeviceContext&)>& draw);
  // A blank page of the printer's dots for another thread (at the job's
  // page size, resolution and depth); null unless drawsDriverRaster() and
  // a whole page fits the budget of a band.
  std::unique_ptr<RasterDc> newDriverRasterPage();
  // How such a page lies on the queue's paper and is written: its rows are
  // driverRows(page, sheet, format), made on any thread.
  const CupsRasterFormat& driverRasterFormat() const { return driverPages_->format(); }
  const SheetOnPaper& driverRasterSheet() const { return driverPages_->sheet(); }
  // Those rows as the job's next page; false (state Failed) when the file
  // failed. A job draws every page with drawDriverPage or every page on
  // such pages.
  bool addDriverRasterRows(const std::vector<uint8_t>& rows);
  bool newPage();
  // Whether pages can be drawn on canvases of other threads (pages drawn as
  // vectors). A job draws every page on its own context or every page on
  // canvases.
  bool drawsOnCanvases() const { return state_ == PrintJobState::Printing && vectorPage_ != nullptr; }
  // A canvas for another thread; null unless drawsOnCanvases(). Every
  // canvas ends before the job does.
  std::unique_ptr<PageCanvas> newPageCanvas();
  // A page drawn on a canvas, as the job's next page; false (state Failed)
  // when the file failed.
  bool addCanvasPage(PdfPageContent page);
  bool end();
  void abort();
  PrintJobState state() const { return state_; }
  const std::string& error() const { return error_; }
  // What became of a CUPS queue's job once it was handed over: a job that
  // failed may still be held by the queue, or not surely cancelled.
  CupsJobEnd queueJobEnd() const { return queueJobEnd_; }
  int pagesPrinted() const { return pages_; }
  const DeviceCaps& pageCaps() const { return caps_; }
  // The printer's resolution across its paper (a raster queue's across the
  // head, whichever way the sheet lies on it), as the started job prints.
  int printerDpi() const { return driverPages_ ? driverPages_->format().dpiX : caps_.logPixelsX; }

 private:
  bool fail(std::string message);
  bool openSpool(const PrinterInfo& info, int32_t paperWidth, int32_t paperHeight, const char* format);
  bool openDriverRaster(const PrinterInfo& info, int32_t paperWidth, int32_t paperHeight, bool& takesPdf);
  bool startDriverRaster(int32_t paperWidth, int32_t paperHeight);
  bool openPdf(int dpi, int32_t paperWidth, int32_t paperHeight);
  void flushPage();
  void clearPage();

  PrintJobOptions options_;
  PrintJobState state_ = PrintJobState::Idle;
  std::string error_;
  // A CUPS queue's job: the file the writer writes, handed to the queue
  // once it is whole.
  std::unique_ptr<CupsSpool> spool_;
  std::string queue_;  // UTF-8
  CupsJobOptions queueOptions_;
  // How every call of the job waits for the print server.
  CupsWait wait_;
  // The pages, written by our own PDF writer: into the built-in printer's
  // file, or into the spool of a CUPS queue's job.
  std::unique_ptr<PdfPageDevice> pdf_;
  // A raster queue's job: the pages written as the queue's raster.
  std::unique_ptr<DriverPages> driverPages_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<RasterDc> page_;
  std::unique_ptr<VectorDc> vectorPage_;
  DeviceCaps caps_{};
  int pages_ = 0;
  CupsJobEnd queueJobEnd_ = CupsJobEnd::NotPrinted;
  bool pagesCounted_ = true;  // whether CUPS counts the pages of the queue's printer
  std::string media_;         // the paper's name for a printer without PPD (UTF-8); empty: the queue's
  bool namesPaper_ = true;    // false: a printer without PPD that lists no paper, told none
  bool canvasPages_ = false;  // the pages came from canvases or other threads' pages
};

}  // namespace qb::platform::gdi
