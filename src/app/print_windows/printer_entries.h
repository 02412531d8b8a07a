#pragma once
// The 打印 menu's printer entries 选择打印机(&R)... and 标签走纸. The
// printers are handed in, so that a machine without a CUPS queue can be told
// from one with queues.
#include <vector>

#include "app/frame/frame_window.h"
#include "platform/print/printer.h"
#include "print/run/print_run.h"

namespace qb::render {
class DesignContext;
}

namespace qb::app {

// True when no printer but the built-in PDF printer is there.
bool onlyBuiltInPrinter(const std::vector<platform::gdi::PrinterInfo>& printers);

// 选择打印机(&R)...: without a CUPS queue the user learns that labels go to
// the built-in PDF printer, and when the printer the user named is not
// among `printers`, why it cannot be had; then the print settings, where a
// label's printer is chosen, open over the main window.
void choosePrinterCommand(render::DesignContext& design, print::PrintRun& run,
                          const std::vector<platform::gdi::PrinterInfo>& printers,
                          const FrameWindowSource& frame);

// 标签走纸: a label printer feeds by itself; without one the user is told
// that there is no printer to feed.
void feedLabelCommand(const std::vector<platform::gdi::PrinterInfo>& printers);

}  // namespace qb::app
