#include "print/run/print_command.h"

#include <QDateTime>
#include <algorithm>
#include <optional>
#include <vector>

#include "data/barcode_rules.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "data/sources/source_lists.h"
#include "document/label_object.h"
#include "platform/paths.h"
#include "platform/print/print_messages.h"
#include "platform/print/printer.h"
#include "platform/printable_text.h"
#include "platform/process_surroundings.h"
#include "platform/settings_table.h"
#include "platform/text.h"
#include "print/output/pdf_file_names.h"
#include "print/run/bound_data_check.h"
#include "print/run/header_source_check.h"
#include "text/translation_hook.h"

namespace qb::print {
namespace {

// The PDF folder made when it is not there: the one the settings name
// whole; the default one, ~/Quilbar/PDF, only below a home that exists. A
// home that is not there is no folder of the program's to make: the job
// then fails, saying that the folder is not there.
void makePdfFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!platform::settingPath(platform::setting::kPdfFolder).empty()) {
    std::filesystem::create_directories(folder, ec);
    return;
  }
  const std::filesystem::path own = folder.parent_path();
  if (!std::filesystem::is_directory(own.parent_path(), ec)) return;
  std::filesystem::create_directory(own, ec);
  std::filesystem::create_directory(folder, ec);
}

// The name a new PDF of the folder starts from; the job takes it, or the
// first numbered form of it no other file holds, once the document is whole.
std::filesystem::path newPdfFile(const document::LabelDocument& document) {
  std::filesystem::path folder = pdfFolder();
  makePdfFolder(folder);
  std::string base = "label";
  if (!document.currentFilePath.empty())
    base = platform::toNativePath(document.currentFilePath).stem().string();
  const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  return newPdfName(folder, base, stamp);
}

bool usesBuiltInPrinter(const std::string& name) {
  const std::string printer = name.empty() ? platform::gdi::defaultPrinterName() : name;
  return printer == platform::gdi::kBuiltInPdfPrinter;
}

// Why the printer the designer showed is gone, when it is (GBK): it is not
// the default printer now, and the print server does not list it.
std::optional<std::string> shownPrinterGone(const PrintCommandOptions& options) {
  const std::string& shown = options.shownPrinter;
  if (!options.printerName.empty() || shown.empty() || shown == platform::gdi::defaultPrinterName())
    return std::nullopt;
  const std::vector<platform::gdi::PrinterInfo> printers = platform::gdi::installedPrinters();
  if (std::any_of(printers.begin(), printers.end(),
                  [&](const platform::gdi::PrinterInfo& p) { return p.name == shown; }))
    return std::nullopt;
  return platform::gdi::print_text::fillIn(platform::gbk(platform::gdi::print_text::kShownPrinterGone),
                                           {platform::gdi::printerNotFoundText(shown)});
}

enum class MessageSeverity { Warning, Error };

constexpr const char* kNoPdfFolderMessage =
    "无法确定PDF文件夹：没有用户主文件夹（HOME），请在 Qsystem.ini 的 [Print] PdfFolder 中指定。";

void show(const PrintCommandOptions& options, const std::string& text, MessageSeverity severity) {
  const auto& to = severity == MessageSeverity::Error && options.error ? options.error : options.message;
  if (to) to(text);
}

// Every refusal is shown and ends the command.
struct Refuser {
  const PrintCommandOptions& options;
  PrintCommandResult& result;
  PrintCommandResult& operator()(std::string gbkText, MessageSeverity severity) {
    result.refusal = std::move(gbkText);
    show(options, result.refusal, severity);
    return result;
  }
};

// A PDF folder whose name cannot be read is no folder the user named:
// nothing is made in its stead, and the job says why.
std::optional<std::string> unreadablePdfFolder(const PrintCommandOptions& options) {
  if (!usesBuiltInPrinter(options.printerName) || !options.pdfFile.empty() ||
      !platform::settingUnreadable(platform::setting::kPdfFolder))
    return std::nullopt;
  return platform::gbk(
      "设置文件 Qsystem.ini 中 [Print] PdfFolder 的文件夹名既不是 GBK 也不是 UTF-8 "
      "文本，无法打印到该文件夹！");
}

// The built-in printer's file: the one asked for, else a new one in the PDF
// folder; false, said as an error, when there is no PDF folder.
bool choosePdfFile(const document::LabelDocument& document, const PrintCommandOptions& options,
                   PrinterOutputOptions& output) {
  output.freePdfName = options.pdfFile.empty();
  if (output.freePdfName && pdfFolder().empty()) {
    show(options, platform::gbk(kNoPdfFolderMessage), MessageSeverity::Error);
    return false;
  }
  output.pdfFile = output.freePdfName ? newPdfFile(document) : options.pdfFile;
  return true;
}

}  // namespace

std::filesystem::path pdfFolder() {
  const std::string configured = platform::settingPath(platform::setting::kPdfFolder);
  if (!configured.empty()) return platform::toNativePath(configured);
  // Without a home of its own the files would go wherever Qt falls back to
  // (the root of the file system): nothing is written then.
  const std::optional<std::filesystem::path> home = platform::userHomeFolder();
  return home ? *home / "Quilbar" / "PDF" : std::filesystem::path();
}

int countPrintableRecords(const document::LabelDocument& document, int headerObjectStart) {
  const auto& settings = document.labelSettings;
  const bool headerOn = settings.printHeader == 1;
  // A graphic header reads its own source for the page's label number; that
  // source's records set no label count.
  const std::string headerSource =
      headerOn && settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::Graphic)
          ? headerSourceName(document, settings.header.graphicName)
          : std::string();
  std::vector<int> counts;
  for (std::size_t i = 0; i < document.objectList.size(); ++i) {
    if (headerOn && settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::File) &&
        static_cast<int>(i + 1) == headerObjectStart)
      break;
    const auto& entry = document.objectList[i];
    if (entry.object.objectType() != document::ObjectType::DataSource) continue;
    if (!headerSource.empty() && entry.name == headerSource) continue;
    counts.push_back(entry.object.dataSource().recordCount);
  }
  if (settings.quantity.quantityFromField == 1) {
    const int source = data::findDataSourceObject(document, settings.quantity.sourceName);
    if (source > 0)
      counts.push_back(
          document.objectList[static_cast<std::size_t>(source - 1)].object.dataSource().recordCount);
  }
  if (counts.empty()) return 0;
  const int largest = *std::max_element(counts.begin(), counts.end());
  return largest == 0 ? -1 : largest;
}

bool settingsChangedByUser(const document::LabelSettings& before, const document::LabelSettings& after) {
  document::LabelSettings worked = after;
  if (before.autoFit != 0 && after.autoFit != 0) {
    worked.columns = before.columns;
    worked.rows = before.rows;
  }
  if (before.printerKind == 0 && after.printerKind == 0) worked.rollColumns = before.rollColumns;
  return worked != before;
}

PrintCommandResult runPrintCommand(PrintRun& run, render::DesignContext& design,
                                   const PrintCommandOptions& options) {
  using enum MessageSeverity;
  document::LabelDocument& document = design.document();
  PrintCommandResult result;
  Refuser refuse{options, result};
  if (const auto unreadable = unreadablePdfFolder(options)) return refuse(*unreadable, Error);
  auto& settings = document.labelSettings;
  if ((settings.printHeader == 1 || settings.printPageNumbers == 1) && settings.printerKind == 1 &&
      settings.orientation == 1)
    return refuse(platform::gbk("不支持标签横向的<页眉、页码>打印！"), Warning);
  // The header's object is checked whether or not the header is on: the
  // object stays the header's, left out of the labels, either way.
  if (settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::Graphic) &&
      !checkHeaderSourceNotShared(document, settings.header.graphicName))
    return refuse(platform::gbk("页眉图形“") + settings.header.graphicName +
                      platform::gbk("”连接的数据源不能被其他图形连接，请设置为独享！"),
                  Warning);
  const BoundDataCheck checked = checkBoundData(document);
  if (checked.refusal) return refuse(*checked.refusal, Error);
  const data::CountReport& counted = checked.counted;
  std::int32_t labelCount = settings.labelQuantity;
  if (data::hasDataBoundObjects(document) != 0) {
    labelCount = countPrintableRecords(document);
    if (labelCount == 0) return refuse(platform::gbk("打印数量无效！"), Error);
    if (labelCount == -1)
      return refuse(platform::gbk("连接的数据源可打印记录数为0，请检查数据源是否连接正常！"), Warning);
  }
  run.setPageLayout(deriveRunLayout(settings, document.labelPage, labelCount));
  const int pages = run.computePageCount(document);
  if (pages <= 0) return refuse(pageCountRefusal(pages), Error);
  run.prepareRun(design, options.headerFile);
  data::runSourceCache().markUnreachable(counted.unreachableSources);

  PrinterOutputOptions output;
  output.printerName = options.printerName;
  output.documentName = document.currentFilePath;
  // A wait for a silent print server, or for the queue CUPS makes of a
  // network printer, shows the print window at once, before the document
  // has started, and its stop ends the wait: the window never hangs on
  // the network with nothing to press.
  if (options.hooks.stopRequested)
    output.keepWaiting = [open = options.hooks.progressOpened, stop = options.hooks.stopRequested] {
      if (open) open();
      return !stop();
    };
  const bool builtIn = usesBuiltInPrinter(options.printerName);
  const PagePrinter printPages = [&](std::vector<int> pages, bool filterPages) {
    // Asked at each print: a preview prints after the printer may have gone.
    if (const std::optional<std::string> gone = shownPrinterGone(options)) {
      result.refusal = *gone;
      show(options, *gone, Error);
      return;
    }
    // A preview may print more than once: each print is a file of its own.
    if (builtIn && !choosePdfFile(document, options, output)) return;
    PrinterOutput printer(output);
    result.job = PrintJob(run, design, printer, options.hooks).print(std::move(pages), filterPages);
    result.printed = result.job.end == JobEnd::Finished && result.job.labelsDrawn > 0;
    result.pdfFiles = printer.outputFiles();
    result.pdfFile = result.pdfFiles.empty() ? output.pdfFile : result.pdfFiles.front();
    if (!result.job.error.empty()) show(options, result.job.error, Error);
    if (!result.job.notice.empty()) show(options, result.job.notice, Warning);
    const bool drawn = result.job.end == JobEnd::Finished || result.job.end == JobEnd::Stopped;
    if (drawn && !result.pdfFiles.empty() && options.pdfWritten) options.pdfWritten(result.pdfFiles);
  };
  if (options.showPreview) {
    options.showPreview(printPages);
    run.resetPrintRun(design);
    return result;
  }
  if (options.choosePages) {
    options.choosePages(printPages);
  } else {
    printPages({}, false);
  }
  run.resetPrintRun(design);
  return result;
}

namespace {

// One of the outcome's texts in the UI language (UTF-8), what it quotes
// (UTF-8) as it is.
std::string outcomeText(const char* utf8, std::initializer_list<std::string_view> args = {}) {
  return platform::gdi::print_text::fillIn(platform::gbkToUtf8(text::translated(platform::gbk(utf8))), args);
}

// Why nothing was printed, when no question was answered No.
const char* nothingPrintedReason(JobEnd end) {
  namespace said = platform::gdi::print_text;
  switch (end) {
    case JobEnd::Cancelled:
      return said::kJobCancelled;
    case JobEnd::DataStopped:
      return said::kSourceFailed;
    case JobEnd::ContentRefused:
      return said::kContentTooLong;
    case JobEnd::Failed:
      return said::kJobFailed;
    default:
      return nullptr;
  }
}

}  // namespace

std::vector<std::string> printOutcomeLines(const PrintCommandResult& result) {
  namespace said = platform::gdi::print_text;
  std::vector<std::string> lines;
  const bool drawn = result.job.end == JobEnd::Finished || result.job.end == JobEnd::Stopped;
  if (drawn && !result.pdfFiles.empty()) {
    const char* done = result.job.end == JobEnd::Stopped ? said::kStoppedPrintedTo : said::kPrintedTo;
    // A name that holds a line break or a terminal escape is written with
    // escapes: each line names one file that was written.
    for (const auto& file : result.pdfFiles)
      lines.push_back(outcomeText(done, {platform::printableText(file.string())}));
    return lines;
  }
  if (result.printed) return lines;
  // Not printed yet is not nothing printed: the job is still at the queue.
  if (result.job.mayStillPrint) {
    lines.push_back(outcomeText(said::kNotPrintedYet));
    return lines;
  }
  auto because = [&](const std::string& why) {
    lines.push_back(outcomeText(said::kNothingPrintedBecause, {why}));
    return lines;
  };
  if (!result.job.declinedPaper.empty()) return because(platform::printableText(result.job.declinedPaper));
  if (result.job.declinedDesignDpi > 0) {
    // What the resolution question answered No to.
    return because(outcomeText(said::kDeclinedResolution, {std::to_string(result.job.declinedDesignDpi),
                                                           platform::gbkToUtf8(result.job.declinedPrinter),
                                                           std::to_string(result.job.declinedPrinterDpi)}));
  }
  if (const char* reason = nothingPrintedReason(result.job.end)) return because(outcomeText(reason));
  lines.push_back(outcomeText(said::kNothingPrinted));
  return lines;
}

}  // namespace qb::print
