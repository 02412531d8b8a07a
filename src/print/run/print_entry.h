#pragma once
// The one road of a print: the designer's print windows and the command
// line's print mode both print through here. A run the windows attend
// brings their hooks in its options; an unattended one (print mode, a
// script) asks nobody: a failed barcode check ends the job with its reason
// on standard error. What the run printed, or why nothing, is told on
// standard error for whoever started the program.

#include <string>

#include "data/label_content.h"
#include "document/label_document.h"
#include "print/run/print_command.h"
#include "render/design_context.h"

namespace qb::print {

struct PrintJobOptions {
  PrintCommandOptions print;
  bool unattended = false;
  // How the designer shows a bound object ([dbshow]): an opened label's
  // codes are measured from what the designer would show (code2d_boxes.h).
  int dataSourceDisplay = data::kShowPreviewRow;
};

// Prints the design's open label over `run` as runPrintCommand does, then tells the outcome.
PrintCommandResult runPrintJob(PrintRun& run, render::DesignContext& design, PrintJobOptions options);

// Print mode: opens the label file at `path` (GBK) into the design's
// document with the options' header-file reading, applies its printer
// driver to the design and settles it as the designer's 打开 does
// (render/canvas/opened_label.h), prints it unattended, and gives the exit code of print mode
// (print_mode.h). No window, no designer: the caller brings the dialogs and the
// job's run, one of its own.
int printLabelFile(const std::string& path, PrintRun& run, render::DesignContext& design,
                   PrintJobOptions options);

}  // namespace qb::print
