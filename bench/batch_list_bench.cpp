// Times a batch list of 100,000 rows through what the batch compilation
// window does with it: generated (EAN-13 values with their check digits)
// and written into the grid, saved as a batch data file and opened again,
// exported to a text file and to an Excel workbook, imported from that text
// file, and shuffled. Each step reports its seconds and the peak resident
// memory it reached (the peak is reset before each step).
//
//   bench_batch_list [rows] [folder]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "barcode/linear/pipeline.h"
#include "data/batch/batch_data_file.h"
#include "data/batch/batch_excel_export.h"
#include "data/batch/batch_grid_edits.h"
#include "data/batch/batch_text_file.h"
#include "data/batch_list.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

using namespace qb::data;

// The peak resident memory since the last reset, in MB.
double peakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

template <typename F>
void step(const char* name, F&& work) {
  resetPeak();
  const auto start = std::chrono::steady_clock::now();
  work();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("%-34s %8.3f s   peak %7.1f MB\n", name, elapsed.count(), peakMegabytes());
}

}  // namespace

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
  const std::filesystem::path folder =
      argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / "qb-batch-bench";
  std::filesystem::create_directories(folder);
  const std::string xdb = qb::platform::fromNativePath(folder / "list.xdb");
  const std::string txt = qb::platform::fromNativePath(folder / "list.txt");
  const std::string xlsx = qb::platform::fromNativePath(folder / "list.xlsx");
  const BatchHeaderWords words = storedBatchHeaderWords();
  std::printf("batch list of %d rows, files in %s\n", rows, folder.c_str());

  BatchGrid grid(words);
  step("generate EAN-13 into the grid", [&] {
    BatchOptions options;
    options.dataType = 24;
    options.count = rows;
    options.prepare = [](int type, const std::string& data) {
      return qb::barcode::prepareLinearData(qb::barcode::symbologyOfCode(type), data, true, 0);
    };
    BatchList list = buildBatchList("690200000000", options);
    fillBatchGrid(grid, list.values, {}, words);
  });
  std::string bytes;
  step("save (.xdb, synced)", [&] {
    bytes = writeBatchData(grid);
    if (!qb::platform::writeWholeFile(qb::platform::toNativePath(xdb), bytes)) std::puts("  save failed");
  });
  step("open (.xdb)", [&] {
    const std::optional<std::string> read = qb::platform::readWholeFile(qb::platform::toNativePath(xdb));
    std::optional<BatchGrid> opened = read ? readBatchData(*read) : std::nullopt;
    if (!opened || opened->rowCount() != grid.rowCount()) std::puts("  open failed");
  });
  step("export text", [&] {
    const std::optional<std::string> text = batchTextExport(grid, ",");
    if (!text || !qb::platform::writeWholeFile(qb::platform::toNativePath(txt), *text)) std::puts("  failed");
  });
  step("export xlsx", [&] {
    if (exportBatchExcel(grid, xlsx, words.field) != BatchExcelResult::Written) std::puts("  failed");
  });
  step("import text", [&] {
    BatchGrid imported;
    if (importBatchText(txt, ",", words, imported).result != BatchImportResult::Read) std::puts("  failed");
  });
  step("shuffle", [&] {
    std::vector<std::string> values;
    for (int r = 1; r < grid.rowCount(); ++r) values.push_back(grid.text(r, kBatchFirstDataColumn));
    shuffleBatchList(values);
  });
  std::printf("file sizes: xdb %ju, txt %ju, xlsx %ju bytes\n",
              std::uintmax_t(std::filesystem::file_size(folder / "list.xdb")),
              std::uintmax_t(std::filesystem::file_size(folder / "list.txt")),
              std::uintmax_t(std::filesystem::file_size(folder / "list.xlsx")));
  std::filesystem::remove_all(folder);
  return 0;
}
