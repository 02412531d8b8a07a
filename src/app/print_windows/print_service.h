#pragma once
// The frame's print button, print menu and new-label defaults served by the
// print engine.

#include <string>

#include "app/frame/frame_window.h"
#include "print/run/driver_resolution.h"
#include "print/run/print_command.h"

namespace qb::render {
class DesignContext;
}

namespace qb::app {

class Designer;

// The printer the frame's print commands print to (GBK); empty: the default
// printer. It lasts for the session.
void setFramePrinter(const std::string& gbkName);
const std::string& framePrinter();

// The printer the designer shows as the one its labels go to (GBK): the
// default printer as the status bar shows it at start-up and as 打印设置 and
// the preview show it. A print finding it gone is refused naming it
// (print::PrintCommandOptions::shownPrinter).
void setShownPrinter(const std::string& gbkName);
// The frame's status bar names the printer the designer shows.
void showShownPrinterInStatusBar(FrameWindow* frame);

// Installs the print engine as the frame's print service. Called once the
// frame's commands exist.
void installPrinting(Designer& designer, const FrameWindowSource& frame);
// A linked picture that a print of `run` cannot read is told as a stop message
// (print mode's dialogs put it on standard error).
void installMissingPictureMessage(print::PrintRun& run);

// What every print of the frame starts from: refusals as warning boxes and
// what cannot print as stop boxes, the chosen printer, the header file read
// as the frame reads labels, `driver` for the printer driver's decisions.
print::PrintCommandOptions framePrintOptions(print::DriverHooks driver);

// 打印...: prints the designer's label, asking the page range when asked
// to; nothing while no label is open, a paragraph is edited in place in the
// designer's main window or no print engine is installed.
void printCommand(Designer& designer, bool askPageRange);
// The standard toolbar's print button: prints at once, then the focus goes
// back to the canvas.
void printButtonCommand(Designer& designer);
// Installs the print engine and enables the print button and menu entries
// (nullptr: takes them away).
class PrintService;
void installPrintService(Designer& designer, PrintService* service);

// The caption of the message that names the files a print from the window
// wrote on the built-in PDF printer, one a line below it.
inline constexpr const char* kPdfWrittenCaption = "标签已打印到 PDF 文件：";

}  // namespace qb::app
