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
  // A queue that takes raster pages only (a label printer's driver, a
  // driverless printer): its pages are drawn as its own dots.
  bool rasterDriver = false;
  // A queue CUPS has no PPD of: what its printer takes is asked when a job
  // starts.
  bool withoutPpd = false;
};

std::vector<PrinterInfo> installedPrinters();

// While one lives, installedPrinters() answers what CUPS listed at the first
// asking within it: a print asks for the printers several times (the
// default printer, their count, the job's own printer), and every asking is
// a round trip to CUPS and a run of lpoptions for each queue. Print mode
// holds one for its run; scopes nest (the outermost keeps the list).
class PrinterListScope {
 public:
  PrinterListScope();
  ~PrinterListScope();
  PrinterListScope(const PrinterListScope&) = delete;
  PrinterListScope& operator=(const PrinterListScope&) = delete;
};
std::optional<PrinterInfo> findPrinter(const std::string& gbkName);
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
