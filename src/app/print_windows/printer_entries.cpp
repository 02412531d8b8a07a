#include "app/print_windows/printer_entries.h"

#include <algorithm>

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"

namespace qb::app {

bool onlyBuiltInPrinter(const std::vector<platform::gdi::PrinterInfo>& printers) {
  return std::all_of(printers.begin(), printers.end(),
                     [](const platform::gdi::PrinterInfo& p) { return p.builtIn; });
}

void choosePrinterCommand(const std::vector<platform::gdi::PrinterInfo>& printers) {
  if (onlyBuiltInPrinter(printers))
    showMessage("没有发现安装打印机，标签将打印到内置的 PDF 打印机“Quilbar PDF”。",
                platform::MessageIcon::Information);
  commands().run(cmd::onPrintSettingsMenu);
}

void feedLabelCommand(const std::vector<platform::gdi::PrinterInfo>& printers) {
  if (onlyBuiltInPrinter(printers))
    showMessage("没有发现安装打印机，无法打印！", platform::MessageIcon::Stop);
}

}  // namespace qb::app
