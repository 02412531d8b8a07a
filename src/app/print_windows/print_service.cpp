#include "app/print_windows/print_service.h"

#include <QLabel>
#include <optional>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/frame_window.h"
#include "app/frame/main_window_names.h"
#include "app/frame/room_commands.h"
#include "app/frame/services.h"
#include "app/label/driver_hooks.h"
#include "app/label/file_commands.h"
#include "app/language/translation.h"
#include "app/print_windows/barcode_check_prompt.h"
#include "app/print_windows/input_print_window.h"
#include "app/print_windows/page_range_window.h"
#include "app/print_windows/preview_window.h"
#include "app/print_windows/print_progress_window.h"
#include "app/print_windows/print_window_commands.h"
#include "document/label_document.h"
#include "platform/print/printer.h"
#include "platform/text.h"
#include "print/run/print_command.h"
#include "print/run/print_entry.h"
#include "print/run/print_run.h"
#include "render/picture_run.h"

namespace qb::app {
namespace {

// The prepared run as the page-range window prints it.
class PreparedRun : public print::PageRangeRun {
 public:
  PreparedRun(print::PrintRun& run, document::LabelDocument& document, const print::PagePrinter& print)
      : run_(run), document_(document), print_(print) {}
  int pageCount() override { return run_.computePageCount(document_); }
  int previewPage() const override { return shownPreviewPage(); }
  void print(std::vector<int> pages, bool filterPages) override { print_(std::move(pages), filterPages); }

 private:
  print::PrintRun& run_;
  document::LabelDocument& document_;
  const print::PagePrinter& print_;
};

// The preview's run: prepared again after a print or new settings, and its
// 打印 through the page-range window over the preview.
PreviewHooks previewHooks(render::DesignContext& design, print::PrintRun& run,
                          const print::PagePrinter& print, const FrameWindowSource& frame) {
  document::LabelDocument& document = design.document();
  PreviewHooks hooks;
  hooks.printerName = framePrinter().empty() ? platform::gdi::defaultPrinterName() : framePrinter();
  if (framePrinter().empty()) setShownPrinter(hooks.printerName);
  hooks.prepareRun = [&design, &run] { preparePreviewRun(design, run); };
  hooks.resetRun = [&design, &run] { run.resetPrintRun(design); };
  hooks.openSettings = [&design, &run, frame](QWidget* owner) {
    return openPrintSettingsFromPreview(design, run, owner, frame);
  };
  hooks.printPages = [&run, &document, print](QWidget* owner) {
    PreparedRun prepared(run, document, print);
    PageRangeWindow window(prepared, owner);
    translateWindow(&window);
    window.exec();
  };
  return hooks;
}

// Where the built-in PDF printer put the pages of a print from the window:
// nobody reads standard error there. The paths stay as they are, only the
// caption is translated.
void showPdfFiles(const std::vector<std::filesystem::path>& files) {
  QString text = translateText(QString::fromUtf8(kPdfWrittenCaption));
  for (const std::filesystem::path& file : files) text += '\n' + QString::fromStdString(file.string());
  platform::dialogs().message({text, QString::fromUtf8(kMessageTitle), platform::MessageIcon::Information});
}

// Prints the open label on the default printer: the page-range window when
// the print menu asks for it, the progress window or the input-and-print
// window while the job runs, the barcode-check prompt for failed barcode
// data; the refusals and job errors come up as message boxes. It prints
// through the run of the designer it was installed for.
class EnginePrintService : public PrintService {
 public:
  EnginePrintService(print::PrintRun& run, FrameWindowSource frame) : run_(run), frame_(std::move(frame)) {}

  bool runPrintOrPreview(render::DesignContext& design, const PrintRequest& request) override {
    document::LabelDocument& document = design.document();
    // The progress window lets events through: a second print waits for
    // the first to end.
    if (running_) return false;
    running_ = true;
    FrameWindow* frame = frame_ ? frame_() : nullptr;
    QWidget* owner = parentWidgetOf(frame_);
    PrintProgressWindows progress(frame);
    InputPrintWindows input(owner);
    print::PrintCommandOptions options = framePrintOptions(frameDriverHooks(frame));
    // Nobody sees the progress window of an unattended run either.
    if (!request.unattended) {
      progress.progress().attach(options.hooks);
      options.hooks.input = &input;
      if (!request.fromCommandLine) options.pdfWritten = showPdfFiles;
      options.hooks.barcodeCheck = barcodeCheckAskedOver(owner);
    }
    if (request.askPageRange) {
      options.choosePages = [this, &document, owner](const print::PagePrinter& print) {
        PreparedRun prepared(run_, document, print);
        PageRangeWindow window(prepared, owner);
        translateWindow(&window);
        window.exec();
      };
    }
    if (!request.print)
      options.showPreview = [this, &design, owner](const print::PagePrinter& print) {
        PreviewWindow window(design, run_, previewHooks(design, run_, print, frame_), owner);
        translateNewWindow(&window);
        window.exec();
      };
    const print::PrintCommandResult result =
        print::runPrintJob(run_, design, {.print = std::move(options), .unattended = request.unattended});
    running_ = false;
    return result.printed;
  }

 private:
  print::PrintRun& run_;
  FrameWindowSource frame_;
  bool running_ = false;
};

// The missing linked picture of a print, preview or print-to-images run, as
// a stop message box over the window that runs it.
void showMissingPicture(const std::string& gbkPath) {
  const std::string text =
      render::missingPictureText(gbkPath, [](std::string_view piece) { return translateText(piece); });
  platform::dialogs().message(
      {platform::toQString(text), QString::fromUtf8(kMessageTitle), platform::MessageIcon::Stop});
}

std::string& chosenPrinter() {
  static std::string name;
  return name;
}

std::string& shownPrinter() {
  static std::string name;
  return name;
}

bool printRefused(Designer& designer) {
  FrameWindow* w = designer.frameWindow();
  return (w && w->inPlaceEditorVisible()) || designer.document().documentOpen == 0 || !services().print;
}

}  // namespace

print::PrintCommandOptions framePrintOptions(print::DriverHooks driver) {
  print::PrintCommandOptions options;
  options.message = [](const std::string& gbk) {
    showMessage(platform::gbkToUtf8(gbk), platform::MessageIcon::Exclamation);
  };
  options.error = [](const std::string& gbk) {
    showMessage(platform::gbkToUtf8(gbk), platform::MessageIcon::Stop);
  };
  options.printerName = framePrinter();
  options.shownPrinter = shownPrinter();
  options.headerFile = frameOpenOptions();
  options.hooks.driver = std::move(driver);
  return options;
}

void setFramePrinter(const std::string& gbkName) { chosenPrinter() = gbkName; }
void setShownPrinter(const std::string& gbkName) { shownPrinter() = gbkName; }

void showShownPrinterInStatusBar(FrameWindow* frame) {
  if (frame == nullptr || shownPrinter().empty()) return;
  if (auto* cell = qobject_cast<QLabel*>(frame->control(main_window::状打印机框)))
    cell->setText(platform::toQString(shownPrinter()));
}
const std::string& framePrinter() { return chosenPrinter(); }

void printCommand(Designer& designer, bool askPageRange) {
  if (printRefused(designer)) return;
  PrintRequest request;
  request.askPageRange = askPageRange;
  services().print->runPrintOrPreview(designer.design(), request);
}

void printButtonCommand(Designer& designer) {
  if (printRefused(designer)) return;
  services().print->runPrintOrPreview(designer.design(), PrintRequest{});
  focusCanvasUnlessEditing();
}

void installPrintService(Designer& designer, PrintService* service) {
  services().print = service;
  const RoomCommands<Room::printWindows> room;
  if (service) {
    room.add(Command::printCommand, [&designer] { printCommand(designer, true); });
    room.add(Command::runPrintButton, [&designer] { printButtonCommand(designer); });
  } else {
    room.remove(Command::printCommand);
    room.remove(Command::runPrintButton);
  }
}

void installPrinting(Designer& designer, const FrameWindowSource& frame) {
  static std::optional<EnginePrintService> service;
  service.emplace(designer.printRun(), frame);
  // A designer shows its printer once its window is up.
  setShownPrinter({});
  installPrintService(designer, &*service);
  installMissingPictureMessage(designer.printRun());
}

void installMissingPictureMessage(print::PrintRun& run) { run.setMissingPictureSink(showMissingPicture); }

}  // namespace qb::app
