#pragma once
// The calls of the printers module (quilbar-printers.so, program_modules.h):
// the CUPS queues as libcups describes them (the queue's PPD, else its IPP
// attributes), a job handed to a queue, and the raster pages of a queue
// whose driver takes raster. The module holds the CUPS client library,
// which the program itself does not link: a run that never asks for a CUPS
// printer never loads it. The program never defines these functions; it
// calls them through QB_MODULE_FUNCTION.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qb::platform::gdi {

// A paper the queue offers: its name as the queue names it, its size in
// 0.01 mm (portrait).
struct CupsMedia {
  std::string name;
  int32_t width = 0;
  int32_t length = 0;
};

// The raster a queue's printer takes from the program, as the queue's PPD
// says: CUPS raster for a raster driver of CUPS (a label printer's), PWG
// raster or Apple raster (URF) for a driverless printer (IPP Everywhere,
// AirPrint), which CUPS hands on to the printer as it is; none for a queue
// that takes other pages (PDF, PostScript).
enum class QueueRaster { None, Cups, Pwg, Apple };

// A CUPS queue as the module reports it; names UTF-8. A listing names the
// queues only; a queue described has the rest.
struct CupsQueue {
  std::string name;
  bool isDefault = false;
  // A printer CUPS has only met on the network (DNS-SD) and made no queue
  // of: nothing of it is known until a job goes to it.
  bool networkOnly = false;
  // The resolution the queue prints at with the user's options (lpoptions)
  // and the queue's own defaults; 0 when it tells none.
  int defaultDpi = 0;
  std::vector<int> resolutions;
  std::vector<CupsMedia> media;
  CupsMedia defaultMedia;
  // The sizes the queue takes beside its listed papers, from the smallest to
  // the largest (0.01 mm, portrait); both empty when it takes only its own.
  CupsMedia customMinimum;
  CupsMedia customMaximum;
  // The widest and the longest paper its device takes (its PPD's
  // MaxMediaWidth and MaxMediaHeight), also beside a list of papers only:
  // a driver may list a paper wider than its head (CUPS's ZPL driver lists
  // A4 and takes 8 inches); 0 when it tells none.
  CupsMedia mediaLimit;
  // The raster its printer takes, when it takes raster pages only: its
  // pages are best drawn as its dots.
  QueueRaster raster = QueueRaster::None;
  // Whether CUPS has a PPD of it (a class: of every printer of it); a queue
  // without is asked at a job's start what its printer takes.
  bool hasPpd = true;
};

// How a call of the module ended its waits on the print server.
enum class CupsWaitEnd {
  Answered,     // the server answered (or refused with its own words)
  Unreachable,  // no connection could be made
  Silent,       // the server stayed silent past the deadline
  Stopped,      // the user stopped the job while it waited
  Lost          // the connection broke off: the server went away
};

// How the calls of one job (or one listing) wait for the print server:
// every wait of each call, connecting included, ends once the server has
// been silent for `seconds`, or when `keepWaiting` (polled a few times a
// second while the server is silent) answers false. Once a call has given
// the server up, every later call with the same wait gives up at once.
struct CupsWait {
  double seconds = 30;
  std::function<bool()> keepWaiting;
  CupsWaitEnd end = CupsWaitEnd::Answered;  // written by the module
};

// What a job tells the queue besides its file.
struct CupsSubmission {
  std::string queue;  // UTF-8
  std::string file;
  std::string title;  // UTF-8
  std::string media;  // the page size's key ("A4", "Custom.60x40mm")
  int copies = 1;
  std::string format;  // the file's MIME type; empty: CUPS finds it out
  // How its calls wait for the server; null: a wait of the module's own.
  CupsWait* wait = nullptr;
  // Whether CUPS counts the pages the queue's printer takes: its driver's
  // filters do, and an IPP printer's backend reports the printer's count;
  // a queue without a driver whose device is no IPP printer counts none.
  bool pagesCounted = true;
};

// What became of a job handed to a queue.
enum class CupsJobEnd {
  Printed,     // its printer took it
  NotPrinted,  // it prints nothing: refused, or not taken and cancelled
  Held,        // the queue holds it (a hold of the queue's or the job's): it prints once released
  MayPrint     // not printed so far, and its cancelling could not be confirmed
};

// The MIME types of the three rasters, as a job names its file and a PPD
// its filters' input.
inline constexpr char kCupsRasterFormat[] = "application/vnd.cups-raster";
inline constexpr char kPwgRasterFormat[] = "image/pwg-raster";
inline constexpr char kAppleRasterFormat[] = "image/urf";
struct RasterType {
  QueueRaster raster;
  const char* mime;
};
inline constexpr RasterType kRasterTypes[] = {{QueueRaster::Cups, kCupsRasterFormat},
                                              {QueueRaster::Pwg, kPwgRasterFormat},
                                              {QueueRaster::Apple, kAppleRasterFormat}};

// How the raster pages of a job for a raster queue are laid out, as the
// page header says: the dots of the page's imageable area (a driverless
// printer's raster is the whole page), where it lies on the sheet, and how
// a row of dots is written.
enum class CupsPixels {
  BlackBits,   // 1 bit a dot, 1 black
  WhiteBits,   // 1 bit a dot, 1 white
  Grey,        // 8 bits a dot, 255 white
  Black,       // 8 bits a dot, 255 black
  Rgb,         // 24 bits a dot
  Unsupported  // anything else: the queue gets a PDF
};
struct CupsRasterFormat {
  int dpiX = 0;
  int dpiY = 0;
  int width = 0;   // dots of a row
  int height = 0;  // rows
  int left = 0;    // the imageable area's left edge on the sheet, in dots
  int top = 0;     // and its top edge
  int bytesPerRow = 0;
  CupsPixels pixels = CupsPixels::Unsupported;
  // The page as the queue lays it out, in dots (the imageable area lies on it).
  int pageWidth = 0;
  int pageHeight = 0;
  QueueRaster raster = QueueRaster::None;
  // Whether CUPS counts the pages the queue's printer takes (its job's
  // CupsSubmission::pagesCounted).
  bool pagesCounted = true;
  // The paper's name the job is handed with, when it is not the job's own:
  // a queue without PPD hands it to its printer as it is, and a printer
  // knows PWG's names ("custom_57.15x101.6mm_57.15x101.6mm").
  std::string media{};
  // Whether the job names a paper: not to a printer without PPD that lists
  // no paper, which refuses any job that names one.
  bool namesPaper = true;
  bool operator==(const CupsRasterFormat&) const = default;
};

// A raster file being written; owned by the module.
struct CupsRasterFile;

}  // namespace qb::platform::gdi

// The queues CUPS offers, by name, the default marked: the server's list
// as it stands, nothing of any queue read (no PPD) and nothing changed on
// the server (a printer only met on the network stays so); none when it
// offers none or the server did not answer (`wait.end` says which).
extern "C" void qb_cups_queues(std::vector<qb::platform::gdi::CupsQueue>& queues,
                               qb::platform::gdi::CupsWait& wait);
// The one queue named, described: its resolutions and papers from its PPD
// as marked with the user's options (a class's from its printers' PPDs),
// else from its IPP attributes. A printer CUPS has only met on the network
// is made a queue of first when `reach` (a job goes to it: the way lp's
// job has it made, within the wait), else left as found and reported
// `networkOnly`. False when the server does not have it, does not answer
// (`wait.end` says so) or could not make its queue (`refusal` says why,
// UTF-8).
extern "C" bool qb_cups_describe(const std::string& name, bool reach, qb::platform::gdi::CupsQueue& queue,
                                 std::string& refusal, qb::platform::gdi::CupsWait& wait);
// Hands the file to the queue, with the user's own options for the queue
// (lpoptions) under the job's, and follows the job until its printer has
// taken it: Printed. Otherwise `error` says why (in the module's words with
// the client's and the printer's quoted, UTF-8) and what became of the job:
// refused, or not taken and cancelled; held by the queue; or not taken and
// not surely cancelled, the server having stopped answering (the job's wait
// then says how).
extern "C" qb::platform::gdi::CupsJobEnd qb_cups_submit(const qb::platform::gdi::CupsSubmission& job,
                                                        std::string& error);

// The page header the queue's printer would get for the job (its paper and
// the queue's options) from CUPS's own filters, or, for a queue CUPS has no
// PPD of, the one libcups makes for the raster its printer says it takes:
// its layout into `format` (its `raster` says which raster, and so the
// job's MIME type). Null with `error` when the queue takes no raster, its
// page cannot be had or the server did not answer (the job's wait then says
// how); null with no `error` and `format.raster` None when the queue is to
// get a PDF (a driver that takes one, a printer without PPD that takes one
// or that is no IPP printer; `format.pagesCounted` says whether its pages
// are counted); otherwise the raster file `fd` is written with each page
// given, in the queue's own raster (libcups's writer); `fd` stays the
// caller's.
extern "C" qb::platform::gdi::CupsRasterFile* qb_cups_raster_open(
    const qb::platform::gdi::CupsSubmission& job, int fd, qb::platform::gdi::CupsRasterFormat& format,
    std::string& error);
// A page begins: its header is written. False when it could not be.
extern "C" bool qb_cups_raster_begin_page(qb::platform::gdi::CupsRasterFile* file);
// The next `count` rows of the page begun, `format.bytesPerRow` bytes each,
// so that a page of any size is written a band at a time; a page ends with
// its `format.height` rows. False when they could not be written.
extern "C" bool qb_cups_raster_rows(qb::platform::gdi::CupsRasterFile* file, const unsigned char* rows,
                                    int count);
// Ends the file and frees it; false when any of it could not be written.
extern "C" bool qb_cups_raster_close(qb::platform::gdi::CupsRasterFile* file);
