#pragma once
// Printing the open label: the refusals, the record count of its data
// sources, the layout and page count of the run, the run's preparation, the
// job, and the run reset after it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "print/run/print_job.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::print {

// Prints the prepared run: every page, or with `filterPages` the listed ones.
using PagePrinter = std::function<void(std::vector<int> pages, bool filterPages)>;

struct PrintCommandOptions {
  std::string printerName;  // GBK; empty: the default printer
  // The printer the designer last showed as the one its labels go to
  // (GBK; empty: none shown). While the default printer is another and the
  // print server no longer lists it (deleted, or renamed), nothing is
  // printed, and the refusal names it: the labels go to no other printer
  // in its place, least of all to the built-in PDF printer, the default
  // once CUPS has none.
  std::string shownPrinter;
  // The built-in PDF printer's file; empty: a new file in pdfFolder().
  std::filesystem::path pdfFile;
  PrintHooks hooks;
  // Where refusals go (GBK, the message box's text): shown with the
  // warning icon.
  std::function<void(const std::string& text)> message;
  // Asks which pages to print (the page-range window) and prints them
  // through the printer it is given, or prints nothing; null prints every
  // page at once.
  std::function<void(const PagePrinter& print)> choosePages;
  // Where what cannot be printed at all goes (the error icon); empty: to
  // `message`.
  std::function<void(const std::string& text)> error;
  // Shows the prepared run in a preview instead of printing it; the printer
  // it is given prints from there. The run is reset when it returns.
  std::function<void(const PagePrinter& print)> showPreview;
  // How the label's page-header file is read: its password boxes and the
  // message when it does not open.
  file::OpenOptions headerFile;
  // Told the files of each print on the built-in PDF printer that drew
  // labels (a preview may print more than once).
  std::function<void(const std::vector<std::filesystem::path>& files)> pdfWritten;
};

struct PrintCommandResult {
  bool printed = false;  // a job ran to its end
  JobReport job;
  std::string refusal;            // GBK, the message shown when the command refused
  std::filesystem::path pdfFile;  // the built-in printer's file, when used
  // Every file the built-in printer wrote, one per printer document.
  std::vector<std::filesystem::path> pdfFiles;
};

// The built-in PDF printer's folder: `[Print] PdfFolder` of the settings,
// else ~/Quilbar/PDF; empty when no setting names one and the user has no
// home folder (the job then prints nothing and says why).
std::filesystem::path pdfFolder();

// The record count the data sources offer: 0 when the design has no data-
// source object, -1 when the largest count is 0, else that count. The source
// a graphic page header reads, and the objects of a header file (from the
// 1-based `headerObjectStart` on), count for nothing.
int countPrintableRecords(const document::LabelDocument& document, int headerObjectStart = 0);

// Prints the label over `run`: the refusals, the run's preparation, the pages chosen
// (all at once without a chooser), the run reset. What the run works out
// for itself (the fitted columns and rows, the roll columns a sheet printer
// has no use for, the record counts) stays in the document without marking
// it modified: it is worked out again for every run, and no user changed
// anything. The serial numbers a finished job advances do mark it, and so
// do the settings a user changes in a window of the run.
PrintCommandResult runPrintCommand(PrintRun& run, render::DesignContext& design,
                                   const PrintCommandOptions& options = {});

// Whether `after` differs from `before` by more than what a run or the
// print settings work out for themselves: the grid 自动计算 fits to the
// paper, and the roll columns a sheet printer has no use for.
bool settingsChangedByUser(const document::LabelSettings& before, const document::LabelSettings& after);

// What a print run tells whoever started it from a terminal or a script,
// one line each: the files the built-in printer wrote, or that nothing was
// printed and why. Empty for a finished job on a printer queue.
std::vector<std::string> printOutcomeLines(const PrintCommandResult& result);

}  // namespace qb::print
