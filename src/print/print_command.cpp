#include "print/print_command.h"

#include <QDateTime>
#include <QDir>
#include <algorithm>

#include "data/barcode_rules.h"
#include "data/run/print_quantity.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "document/label_object.h"
#include "platform/gdi/printer.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/header_source_check.h"

namespace qb::print {
namespace {

std::filesystem::path newPdfFile(const document::LabelDocument& document) {
  std::filesystem::path folder = pdfFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string base = "label";
  if (!document.currentFilePath.empty())
    base = platform::toNativePath(document.currentFilePath).stem().string();
  const std::string stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  std::filesystem::path file = folder / (base + "-" + stamp + ".pdf");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = folder / (base + "-" + stamp + "-" + std::to_string(n) + ".pdf");
  return file;
}

bool usesBuiltInPrinter(const std::string& name) {
  const std::string printer = name.empty() ? platform::gdi::defaultPrinterName() : name;
  return printer == platform::gdi::kBuiltInPdfPrinter;
}

// Every refusal is shown and ends the command.
struct Refuser {
  const PrintCommandOptions& options;
  PrintCommandResult& result;
  PrintCommandResult& operator()(const std::string& utf8) {
    result.refusal = platform::gbk(utf8);
    if (options.message) options.message(result.refusal);
    return result;
  }
};

}  // namespace

std::filesystem::path pdfFolder() {
  const std::string configured = platform::readSetting("Print", "PdfFolder", "");
  if (!configured.empty()) return platform::toNativePath(configured);
  return std::filesystem::path(QDir::homePath().toStdString()) / "Quilbar" / "PDF";
}

int countPrintableRecords(const document::LabelDocument& document) {
  const auto& settings = document.labelSettings;
  std::vector<int> counts;
  for (const auto& entry : document.objectList) {
    if (entry.object.objectType != document::typeCode(document::ObjectType::DataSource)) continue;
    counts.push_back(entry.object.dataSource.recordCount);
    if (settings.quantity.quantityFromField == 1 && entry.name == settings.quantity.sourceName)
      counts.push_back(entry.object.dataSource.recordCount);
  }
  if (counts.empty()) return 0;
  const int largest = *std::max_element(counts.begin(), counts.end());
  return largest == 0 ? -1 : largest;
}

PrintCommandResult runPrintCommand(document::LabelDocument& document, const PrintCommandOptions& options) {
  PrintCommandResult result;
  Refuser refuse{options, result};
  auto& settings = document.labelSettings;
  if ((settings.printHeader == 1 || settings.printPageNumbers == 1) && settings.printerKind == 1 &&
      settings.orientation == 1)
    return refuse("不支持标签横向的<页眉、页码>打印！");
  // The header's object is checked whether or not the header is on: the
  // object stays the header's, left out of the labels, either way.
  if (settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::Graphic) &&
      !checkHeaderSourceNotShared(document, settings.header.graphicName))
    result.refusal = platform::gbk("页眉图形“") + settings.header.graphicName +
                     platform::gbk("”连接的数据源不能被其他图形连接，请设置为独享！");
  if (!result.refusal.empty()) {
    if (options.message) options.message(result.refusal);
    return result;
  }
  data::countBoundSourceRecords(document);
  std::int32_t labelCount = settings.labelQuantity;
  if (data::hasDataBoundObjects(document) != 0) {
    labelCount = countPrintableRecords(document);
    if (labelCount == 0) return refuse("打印数量无效！");
    if (labelCount == -1) return refuse("连接的数据源可打印记录数为0，请检查数据源是否连接正常！");
  }
  const document::LabelSettings before = settings;
  PrintEngine& engine = printEngine();
  engine.setPageLayout(deriveRunLayout(settings, document.labelPage, labelCount));
  const int pages = engine.computePageCount(
      settings, [&] { return std::int64_t{data::computeQuantityFromSource(document)}; });
  if (pages <= 0) {
    result.refusal = pageCountRefusal(pages);
    if (options.message) options.message(result.refusal);
    return result;
  }
  engine.resetPrintRun(document);
  data::openSourcesForRun(document, data::runSourceCache(), data::defaultBarcodeRules());
  engine.computeCutLines();

  PrinterOutputOptions output;
  output.printerName = options.printerName;
  output.documentName = document.currentFilePath;
  if (usesBuiltInPrinter(options.printerName))
    output.pdfFile = options.pdfFile.empty() ? newPdfFile(document) : options.pdfFile;
  result.pdfFile = output.pdfFile;
  const PagePrinter printPages = [&](std::vector<int> pages, bool filterPages) {
    PrinterOutput printer(output);
    result.job = engine.printLabels(document, printer, std::move(pages), filterPages, options.hooks);
    result.printed = result.job.end == JobEnd::Finished && result.job.labelsDrawn > 0;
    result.pdfFiles = printer.outputFiles();
    if (!result.job.error.empty() && options.message) options.message(result.job.error);
  };
  if (options.choosePages) {
    options.choosePages(printPages);
  } else {
    printPages({}, false);
  }
  engine.resetPrintRun(document);
  if (settings != before) document.documentModified = 1;
  return result;
}

}  // namespace qb::print
