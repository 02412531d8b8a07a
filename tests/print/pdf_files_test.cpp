// The built-in printer's files: a document appears under its name only once
// it has ended whole, so a cancelled, failed or cut-off job leaves no empty
// or partial PDF behind, and the run tells only of files that exist.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/objects/brush.h"
#include "platform/print/printer.h"
#include "print/output/page_output.h"
#include "print/run/print_command.h"

namespace qb::print {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

PageLayout a6() {
  PageLayout layout;
  layout.pageWidth = 1050;
  layout.pageHeight = 1480;
  return layout;
}

enum class Ending { End, Cancel, DropUnended };

TEST(PdfFiles, OnlyAWholeDocumentAppearsUnderItsName) {
  struct Row {
    const char* name;
    Ending ending;
    std::vector<std::string> left;
  };
  const Row rows[] = {
      {"ended", Ending::End, {"job.pdf"}},
      {"cancelled", Ending::Cancel, {}},
      {"given up unended", Ending::DropUnended, {}},
  };
  for (const Row& row : rows) {
    QTemporaryDir dir;
    const fs::path folder(dir.path().toStdString());
    const fs::path pdf = folder / "job.pdf";
    std::vector<fs::path> listed;
    {
      PrinterOutputOptions options;
      options.printerName = platform::gdi::kBuiltInPdfPrinter;
      options.pdfFile = pdf;
      PrinterOutput output(options);
      ASSERT_TRUE(output.startDocument(a6(), {})) << row.name << ": " << output.error();
      ASSERT_NE(output.ownSurface(), nullptr);
      // Two pages of a framed label.
      document::LabelDocument label;
      label.labelPage.width = label.labelPage.height = 20;
      const PageLayout layout = a6();
      const std::vector<CutSegment> noCuts;
      PagePlan plan;
      plan.labels.push_back({{}, {.labelX = 1000, .labelY = 1000, .cutLineStyle = 2, .cutLineWidth = 0.5f}});
      for (int page = 1; page <= 2; ++page) {
        plan.page = plan.sheet = page;
        output.ownSurface()->draw({label, layout, noCuts}, plan, {});
        ASSERT_TRUE(output.ownSurface()->finish()()) << row.name;
      }
      // A job cut off now leaves nothing under the PDF's name.
      EXPECT_FALSE(fs::exists(pdf)) << row.name;
      if (row.ending == Ending::End) {
        EXPECT_TRUE(output.endDocument()) << row.name << ": " << output.error();
      } else if (row.ending == Ending::Cancel) {
        output.cancelDocument();
      }
      listed = output.outputFiles();
    }
    EXPECT_EQ(filesIn(folder), row.left) << row.name;
    EXPECT_EQ(listed.size(), row.left.size()) << row.name;
    if (row.ending == Ending::End) {
      EXPECT_GT(fs::file_size(pdf), 0u);
    }
  }
}

TEST(PdfFiles, TheRunTellsWhatWasPrintedAndWhatWasNot) {
  struct Row {
    const char* name;
    JobEnd end;
    int labels;
    std::vector<fs::path> files;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"finished",
       JobEnd::Finished,
       3,
       {"/out/a.pdf", "/out/a-2.pdf"},
       {"Quilbar: 已打印到 /out/a.pdf", "Quilbar: 已打印到 /out/a-2.pdf"}},
      {"stopped", JobEnd::Stopped, 2, {"/out/a.pdf"}, {"Quilbar: 打印已终止，已画好的标签打印到 /out/a.pdf"}},
      {"finished on a printer queue", JobEnd::Finished, 3, {}, {}},
      {"cancelled", JobEnd::Cancelled, 2, {}, {"Quilbar: 没有打印：打印已取消"}},
      {"a data source failed", JobEnd::DataStopped, 2, {}, {"Quilbar: 没有打印：数据源出错"}},
      {"an object's content refused",
       JobEnd::ContentRefused,
       2,
       {},
       {"Quilbar: 没有打印：对象的内容超过了 [Database] TextLineLimit 允许的长度"}},
      {"the printer or its file failed", JobEnd::Failed, 2, {}, {"Quilbar: 没有打印：打印作业失败"}},
      {"refused", JobEnd::NotStarted, 0, {}, {"Quilbar: 没有打印"}},
  };
  for (const Row& row : rows) {
    PrintCommandResult result;
    result.job.end = row.end;
    result.job.labelsDrawn = row.labels;
    result.printed = row.end == JobEnd::Finished && row.labels > 0;
    result.pdfFiles = row.files;
    EXPECT_EQ(printOutcomeLines(result), row.lines) << row.name;
  }
}

}  // namespace
}  // namespace qb::print
