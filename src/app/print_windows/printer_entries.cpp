#include "app/print_windows/printer_entries.h"

#include <algorithm>

#include "app/frame/frame.h"
#include "app/print_windows/print_window_commands.h"
#include "platform/text.h"

namespace qb::app {

bool onlyBuiltInPrinter(const std::vector<platform::gdi::PrinterInfo>& printers) {
  return std::all_of(printers.begin(), printers.end(),
                     [](const platform::gdi::PrinterInfo& p) { return p.builtIn; });
}

void choosePrinterCommand(render::DesignContext& design, print::PrintRun& run,
                          const std::vector<platform::gdi::PrinterInfo>& printers,
                          const FrameWindowSource& frame) {
  // A printer the user named stays the printer, reached or not: the
  // labels do not go to the PDF printer in its place.
  const std::string printer = platform::gdi::defaultPrinterName();
  const bool listed = std::any_of(printers.begin(), printers.end(),
                                  [&](const platform::gdi::PrinterInfo& p) { return p.name == printer; });
  if (!listed)
    showMessage(platform::gbkToUtf8(platform::gdi::printerNotFoundText(printer)),
                platform::MessageIcon::Exclamation);
  else if (onlyBuiltInPrinter(printers))
    showMessage("没有发现安装打印机，标签将打印到内置的 PDF 打印机“Quilbar PDF”。",
                platform::MessageIcon::Information);
  openPrintSettingsWindow(design, run, frame);
}

void feedLabelCommand(const std::vector<platform::gdi::PrinterInfo>& printers) {
  if (onlyBuiltInPrinter(printers))
    showMessage("没有发现安装打印机，无法打印！", platform::MessageIcon::Stop);
}

}  // namespace qb::app
