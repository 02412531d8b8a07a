#pragma once
// The printers the program can print to: the CUPS queues, and one built-in
// printer that writes PDF files, always listed. The default is CUPS's as
// the standard client lp finds it (LPDEST or PRINTER, else the user's
// `lpoptions -d`, else the server's default, which the desktop's printer
// settings set); the built-in printer when none is named and CUPS has no
// default, or when LPDEST (or PRINTER) names it. A printer named that CUPS
// does not have, or cannot be asked for, stays the default: its jobs fail
// with the reason and go nowhere else.

#include <optional>
#include <string>
#include <vector>

#include "platform/print/cups_module.h"

namespace qb::platform::gdi {

// The built-in printer's name (ASCII, so the same in GBK).
inline constexpr char kBuiltInPdfPrinter[] = "Quilbar PDF";
// Its resolution.
inline constexpr int kBuiltInPdfDpi = 300;

enum class Orientation : int { Portrait = 1, Landscape = 2 };

struct PaperSize {
  std::string name;           // as the printer names it
  int32_t widthTenthMm = 0;   // portrait width, 0.1 mm
  int32_t heightTenthMm = 0;  // portrait height, 0.1 mm
};

struct PrinterInfo {
  std::string name;  // GBK
  bool builtIn = false;
  bool isDefault = false;
  int defaultDpi = 0;
  std::vector<int> resolutions;
  std::vector<PaperSize> papers;
  PaperSize defaultPaper;
  // The sizes it takes beside its papers, from the smallest to the largest
  // (0.1 mm, portrait); 0 when it takes only its papers.
  PaperSize customMinimum;
  PaperSize customMaximum;
  // The widest and the longest paper its device takes (a PPD's
  // MaxMediaWidth and MaxMediaHeight), whatever papers it lists; 0 when
  // it says none.
  PaperSize mediaLimit;
  // A queue that takes raster pages only (a label printer's driver, a
  // driverless printer): its pages are drawn as its own dots.
  bool rasterDriver = false;
  // A network printer CUPS has only met over DNS-SD and made no queue of:
  // listed, and nothing more known of it until a job goes to it.
  bool networkOnly = false;
  // A queue CUPS has no PPD of: what its printer takes is asked when a job
  // starts.
  bool withoutPpd = false;
};

// The printers as the print server lists them, by name: a CUPS queue's
// entry says nothing of its resolution or papers (findPrinter reads those
// of one printer). Listing changes nothing on the server and reaches no
// network printer.
std::vector<PrinterInfo> installedPrinters();

// While one lives, installedPrinters() answers what CUPS listed at the first
// asking within it, and findPrinter() and jobPrinter() what they read of a
// printer the first time: a print asks for the printers several times (the
// default printer, their count, the job's own printer and its papers), and
// every asking is a round trip to CUPS. Print mode holds one for its run;
// scopes nest (the outermost keeps the list).
class PrinterListScope {
 public:
  PrinterListScope();
  ~PrinterListScope();
  PrinterListScope(const PrinterListScope&) = delete;
  PrinterListScope& operator=(const PrinterListScope&) = delete;
};
// Begins the listing a living scope keeps on a thread of its own: the first
// asking within the scope takes it, waiting only for what is left of it.
// A start that asks for the printers a moment later (the designer's: the
// status line's printer, the new-label window's resolution) has them
// listed once, without its window's thread waiting on CUPS meanwhile.
// Nothing without a scope, or once the scope has its list.
void listPrintersAhead();
// The listed printer of that name, described: a CUPS queue's resolutions
// and papers from its own PPD (no other queue's is read). A network
// printer CUPS has no queue of is not reached: it comes back `networkOnly`,
// as listed. Nothing when no printer of the name is listed.
std::optional<PrinterInfo> findPrinter(const std::string& gbkName);
// The printer a job goes to, described as findPrinter does, a network
// printer CUPS has no queue of made one first (as the standard client lp's
// job has it made), within the job's wait. Nothing, with `failure` (GBK)
// saying why, when it is not listed, the server does not answer or the
// network printer's queue could not be made.
std::optional<PrinterInfo> jobPrinter(const std::string& gbkName, CupsWait& wait, std::string& failure);
// The default printer's name: the printer the user named (LPDEST, PRINTER,
// lpoptions), also when CUPS does not have it or does not answer; else
// CUPS's default; else the built-in printer.
std::string defaultPrinterName();
// Why a printer of that name is not among the installed ones (GBK): the
// server does not have it, or it could not be asked.
std::string printerNotFoundText(const std::string& gbkName);
// The printer's default resolution in dots per inch, or -1 when there is no
// such printer or it reports none.
int printerPrintQuality(const std::string& gbkName);

}  // namespace qb::platform::gdi
