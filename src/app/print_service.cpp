#include "app/print_service.h"

#include "app/command_registry.h"
#include "app/frame.h"
#include "app/menu_commands.h"
#include "app/services.h"
#include "document/label_document.h"
#include "platform/text.h"
#include "print/new_label_defaults.h"
#include "print/print_command.h"

namespace qb::app {
namespace {

// Prints the open label at once on the default printer; the refusals and
// job errors come up as message boxes.
class EnginePrintService : public PrintService {
 public:
  bool runPrintOrPreview(document::LabelDocument& document, const PrintRequest& request) override {
    // The preview window is not part of this program yet.
    if (!request.print) return false;
    print::PrintCommandOptions options;
    options.message = [](const std::string& gbk) {
      showMessage(platform::gbkToUtf8(gbk), platform::MessageIcon::Exclamation);
    };
    return print::runPrintCommand(document, options).printed;
  }
};

}  // namespace

void installPrinting() {
  static EnginePrintService service;
  installPrintService(&service);
  commands().registerCommand(QString::fromUtf8("newLabelFromDefaults"),
                             [](int) { print::newLabelFromDefaults(document::labelDocument()); });
}

}  // namespace qb::app
