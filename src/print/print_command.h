#pragma once
// Printing the open label: the refusals, the record count of its data
// sources, the layout and page count of the run, the run's preparation, the
// job, and the run reset after it.

#include <filesystem>
#include <functional>
#include <string>

#include "document/label_document.h"
#include "print/print_engine.h"

namespace qb::print {

struct PrintCommandOptions {
  std::string printerName;  // GBK; empty: the default printer
  // The built-in PDF printer's file; empty: a new file in pdfFolder().
  std::filesystem::path pdfFile;
  PrintHooks hooks;
  // Where refusals and errors go (GBK, the message box's text).
  std::function<void(const std::string& text)> message;
};

struct PrintCommandResult {
  bool printed = false;  // a job ran to its end
  JobReport job;
  std::string refusal;            // GBK, the message shown when the command refused
  std::filesystem::path pdfFile;  // the built-in printer's file, when used
};

// The built-in PDF printer's folder: `[Print] PdfFolder` of the settings,
// else ~/Quilbar/PDF.
std::filesystem::path pdfFolder();

// The record count the data sources offer: 0 when the design has no data-
// source object, -1 when the largest count is 0, else that count.
int countPrintableRecords(const document::LabelDocument& document);

// Prints the label at once, without asking for a page range.
PrintCommandResult runPrintCommand(document::LabelDocument& document,
                                   const PrintCommandOptions& options = {});

}  // namespace qb::print
