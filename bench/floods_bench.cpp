// Labels and sources that flood the print road, each printed by
// `quilbar -Print` as a script prints it, against the rule that a job's
// memory stays within twenty times its input (the label file and the data
// file it reads) over what the program takes for the sample sheet's frame
// alone, in bounded time:
//   - a paragraph of 100,000 lone skin-tone modifiers (U+1F3FD), beside
//     one of a single modifier (what the colour face costs by itself),
//   - a paragraph of 100,000 lines,
//   - a workbook (.xlsx) of 1,000,000 error cells bound to a text,
//   - a job of 100,000 rows from a workbook (.xlsx) beside the same rows
//     as a CSV file: 1,000 labels of a text, an EAN-13 and a QR Code, each
//     bound to a field of its row.
// Usage:
//   bench_floods [FOLDER]
// FOLDER, when given, keeps the jobs' files for runs by hand
// (/usr/bin/time -v build/bin/quilbar -Print FOLDER/<job>.qbx).
// QB_QUILBAR names an earlier build of quilbar (a copy kept aside): it runs
// each job first, in a row of its own, for figures before and after side by
// side.

#include <xlsxwriter.h>
#include <zip.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "csv_source.h"
#include "document/content_modes.h"
#include "document/label_document.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/text.h"
#include "print_mode_runs.h"

namespace {

namespace fs = std::filesystem;
using namespace qb;
using document::ObjectType;

constexpr int kRows = 100000;
constexpr int kLabels = 1000;
constexpr int kErrorRows = 100000, kErrorColumns = 10;
constexpr long kGrowthPerInputByte = 20;

struct Job {
  std::string name;
  std::string label;
  std::vector<fs::path> inputs;  // the label and the files it reads
};

// The sample's sheet and frame: its objects other than rectangles gone.
document::LabelDocument frameOf(const std::string& sample) {
  document::LabelDocument doc;
  std::string path = sample;
  if (!file::openLabelFile(path, doc, {}).opened) return doc;
  std::erase_if(doc.objectList,
                [](const document::LayerEntry& e) { return e.object.objectType() != ObjectType::Rectangle; });
  doc.labelSettings.labelQuantity = 1;
  doc.labelSettings.printPageNumbers = 0;
  return doc;
}

bool save(const fs::path& path, document::LabelDocument doc) {
  file::SaveOptions options;
  // No ".bak" copy: a settings file that does not exist reads `[Save] Auto` as 0.
  options.settings = platform::ProfileFile(path.parent_path() / "no-settings.ini");
  return file::saveLabelFile(path.string(), doc, options);
}

document::LayerEntry paragraph(const std::vector<std::string>& lines) {
  document::LayerEntry entry;
  entry.name = platform::gbk("段落1");
  entry.object.setKind(ObjectType::Paragraph);
  entry.object.points[0] = {300, 300};
  entry.object.points[1] = {5700, 3700};
  auto& p = entry.object.paragraph();
  p.lines = lines;
  p.text.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) p.text += (i ? "\r\n" : "") + lines[i];
  p.backgroundColour = static_cast<std::int32_t>(0xFF000000u);
  return entry;
}

document::LayerEntry boundText(const std::string& source, int field, float top) {
  document::LayerEntry entry;
  entry.name = platform::gbk("文本") + std::to_string(field);
  entry.object.setKind(ObjectType::Text);
  entry.object.points[0] = {300, top};
  entry.object.points[1] = {5700, top + 500};
  entry.object.text().contentMode = static_cast<int>(document::TextContentMode::SourceField);
  entry.object.text().source.sourceName = platform::gbk(source);
  entry.object.text().source.fieldNumber = field;
  return entry;
}

// Twelve digits from a running number and the EAN-13 check digit.
std::string eanOf(int n) {
  std::string digits = std::to_string(690123400000LL + n);
  int sum = 0;
  for (size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
  return digits + char('0' + (10 - sum % 10) % 10);
}

// The row's fields (UTF-8): a name, an EAN-13, a link.
std::vector<std::string> rowOf(int n) {
  return {"条码纸 " + std::to_string(n), eanOf(n), "https://quilbar.example/item/" + std::to_string(n)};
}

const std::vector<std::string> kFieldNames = {"name", "ean", "link"};

void writeCsv(const fs::path& path) {
  std::ofstream out(path);
  for (std::size_t c = 0; c < kFieldNames.size(); ++c) out << (c ? "," : "") << kFieldNames[c];
  out << "\n";
  for (int n = 1; n <= kRows; ++n) {
    const std::vector<std::string> row = rowOf(n);
    out << platform::utf8ToGbk(row[0]) << "," << row[1] << "," << row[2] << "\n";
  }
}

// The same rows as a workbook a spreadsheet program writes (shared strings).
bool writeXlsx(const fs::path& path) {
  lxw_workbook_options options{};
  options.constant_memory = LXW_FALSE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  if (book == nullptr) return false;
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");
  for (std::size_t c = 0; c < kFieldNames.size(); ++c)
    worksheet_write_string(sheet, 0, lxw_col_t(c), kFieldNames[c].c_str(), nullptr);
  for (int n = 1; n <= kRows; ++n) {
    const std::vector<std::string> row = rowOf(n);
    for (std::size_t c = 0; c < row.size(); ++c)
      worksheet_write_string(sheet, lxw_row_t(n), lxw_col_t(c), row[c].c_str(), nullptr);
  }
  return workbook_close(book) == LXW_NO_ERROR;
}

// A workbook of error cells only (#N/A), the parts the reader needs.
bool writeErrorWorkbook(const fs::path& path) {
  static const std::string workbook =
      R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
      R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
      R"(<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)";
  static const std::string relations =
      R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
      R"(<Relationship Id="rId1" Type="worksheet" Target="worksheets/sheet1.xml"/></Relationships>)";
  std::string sheet =
      R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
  // The field names, then the errors.
  sheet += "<row r=\"1\">";
  for (int c = 0; c < kErrorColumns; ++c)
    sheet += std::string("<c r=\"") + char('A' + c) + "1\" t=\"inlineStr\"><is><t>F" + std::to_string(c + 1) +
             "</t></is></c>";
  sheet += "</row>";
  for (int r = 2; r <= kErrorRows + 1; ++r) {
    sheet += "<row r=\"" + std::to_string(r) + "\">";
    for (int c = 0; c < kErrorColumns; ++c)
      sheet += std::string("<c r=\"") + char('A' + c) + std::to_string(r) + "\" t=\"e\"><v>#N/A</v></c>";
    sheet += "</row>";
  }
  sheet += "</sheetData></worksheet>";
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  const std::pair<const char*, const std::string*> parts[] = {{"xl/workbook.xml", &workbook},
                                                              {"xl/_rels/workbook.xml.rels", &relations},
                                                              {"xl/worksheets/sheet1.xml", &sheet}};
  for (const auto& [name, bytes] : parts) {
    zip_source_t* source = zip_source_buffer(archive, bytes->data(), bytes->size(), 0);
    if (source == nullptr || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
      zip_discard(archive);
      return false;
    }
  }
  return zip_close(archive) == 0;
}

document::LayerEntry sheetSource(const fs::path& path, int records, const std::vector<std::string>& names) {
  document::LayerEntry entry;
  entry.name = platform::gbk(bench::kCsvSourceName);
  entry.object.setKind(ObjectType::DataSource);
  auto& def = entry.object.dataSource();
  def.kind = static_cast<int>(document::DataSourceKind::Excel);
  def.excel.path = path.string();
  def.excel.sheetNumber = "1";
  def.excel.sheet = "Sheet1$";
  def.excel.allFieldNames.clear();
  for (std::size_t c = 0; c < names.size(); ++c)
    def.excel.allFieldNames += (c ? "quilbar2008" : "") + names[c];
  def.recordCount = records;
  return entry;
}

// The label of the 100,000-row job: a text, an EAN-13 and a QR Code bound
// to the fields of the sample's objects, `kLabels` labels.
document::LabelDocument rowJob(const std::string& sample, document::LayerEntry source) {
  document::LabelDocument doc;
  std::string path = sample;
  if (!file::openLabelFile(path, doc, {}).opened) return doc;
  const auto bind = [](document::SourceBinding& binding, int field) {
    binding.sourceName = platform::gbk(bench::kCsvSourceName);
    binding.fieldNumber = field;
  };
  for (auto& entry : doc.objectList) {
    auto& o = entry.object;
    if (o.objectType() == ObjectType::Text) {
      o.text().contentMode = static_cast<int>(document::TextContentMode::SourceField);
      bind(o.text().source, 1);
    } else if (o.objectType() == ObjectType::Barcode) {
      o.barcode().contentMode = static_cast<int>(document::BarcodeContentMode::SourceField);
      bind(o.barcode().source, 2);
    } else if (o.objectType() == ObjectType::Code2D) {
      o.code2d().contentMode = static_cast<int>(document::Code2DContentMode::SourceField);
      bind(o.code2d().source, 3);
    }
  }
  doc.labelSettings.labelQuantity = kLabels;
  doc.objectList.push_back(std::move(source));
  return doc;
}

std::vector<Job> writeJobs(const fs::path& folder, const std::string& sample) {
  std::vector<Job> jobs;
  const document::LabelDocument frame = frameOf(sample);
  const auto add = [&](const std::string& name, const document::LabelDocument& doc,
                       std::vector<fs::path> data = {}) {
    const fs::path label = folder / (name + ".qbx");
    if (!save(label, doc)) return;
    data.insert(data.begin(), label);
    jobs.push_back({name, label.string(), data});
  };
  add("frame-only", frame);

  // One lone modifier: what the colour face costs whatever the count.
  document::LabelDocument one = frame;
  one.objectList.push_back(paragraph({platform::utf8ToGbk("\U0001F3FD")}));
  add("one-skin-tone", one);

  document::LabelDocument modifiers = frame;
  std::string lone;
  for (int i = 0; i < kRows; ++i) lone += platform::utf8ToGbk("\U0001F3FD");
  modifiers.objectList.push_back(paragraph({lone}));
  add("lone-skin-tones", modifiers);

  document::LabelDocument lines = frame;
  std::vector<std::string> manyLines;
  for (int i = 0; i < kRows; ++i)
    manyLines.push_back(platform::gbk("第") + std::to_string(i + 1) + platform::gbk("行 条码标签"));
  lines.objectList.push_back(paragraph(manyLines));
  add("many-lines", lines);

  const fs::path errors = folder / "errors.xlsx";
  if (writeErrorWorkbook(errors)) {
    document::LabelDocument doc = frame;
    std::vector<std::string> names;
    for (int c = 0; c < kErrorColumns; ++c) names.push_back("F" + std::to_string(c + 1));
    doc.objectList.push_back(boundText(bench::kCsvSourceName, 1, 1000));
    doc.objectList.push_back(sheetSource(errors, kErrorRows, names));
    add("error-cells", doc, {errors});
  }

  const fs::path csv = folder / "rows.csv", xlsx = folder / "rows.xlsx";
  writeCsv(csv);
  document::LayerEntry csvSource = bench::csvSource(csv.string(), kRows);
  csvSource.object.dataSource().textFile.range = "2-" + std::to_string(kRows + 1);
  add("rows-csv", rowJob(sample, csvSource), {csv});
  if (writeXlsx(xlsx)) add("rows-xlsx", rowJob(sample, sheetSource(xlsx, kRows, kFieldNames)), {xlsx});
  return jobs;
}

long inputKb(const Job& job) {
  std::uintmax_t bytes = 0;
  for (const fs::path& p : job.inputs) bytes += fs::file_size(p);
  return static_cast<long>(bytes / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const fs::path top = fs::path(QB_SOURCE_DIR);
  std::vector<std::pair<std::string, std::string>> programs = {
      {"after", (fs::path(QB_BINARY_DIR) / "bin" / "quilbar").string()}};
  if (const char* before = std::getenv("QB_QUILBAR"); before != nullptr && *before != '\0')
    programs.insert(programs.begin(), {"before", before});
  QTemporaryDir work;
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(work.path().toStdString());
  fs::create_directories(folder);
  const std::vector<Job> jobs = writeJobs(folder, (top / "examples" / "sample-labels.qbx").string());
  if (jobs.size() != 7) {
    std::fprintf(stderr, "cannot write the jobs into %s\n", folder.c_str());
    return 1;
  }
  std::printf("%-16s %-7s %10s %10s %10s %12s %9s %9s %5s\n", "job", "build", "input KB", "peak MB",
              "growth MB", "20x input MB", "wall s", "CPU s", "exit");
  for (const auto& [build, program] : programs) {
    long floorKb = 0;
    std::map<std::string, long> peaks;
    for (const Job& job : jobs) {
      const bench::PrintRun run = bench::runPrintMode(program, job.label, {}, bench::Peak::Measured);
      peaks[job.name] = run.peakKb;
      if (job.name == "frame-only") floorKb = run.peakKb;
      const long input = inputKb(job);
      std::printf("%-16s %-7s %10ld %10.1f %10.1f %12.1f %9.2f %9.2f %5d\n", job.name.c_str(), build.c_str(),
                  input, run.peakKb / 1024.0, (run.peakKb - floorKb) / 1024.0,
                  kGrowthPerInputByte * input / 1024.0, run.wallMs / 1e3, run.cpuMs / 1e3, run.exitCode);
      if (run.exitCode != 0) std::fprintf(stderr, "%s:\n%s\n", job.name.c_str(), run.standardError.c_str());
    }
    // The same rows and labels from the workbook and from the CSV file.
    const long workbookKb = static_cast<long>(fs::file_size(jobs.back().inputs.back()) / 1024);
    const long overCsvKb = peaks["rows-xlsx"] - peaks["rows-csv"];
    std::printf("%-16s %-7s the workbook job's peak over the CSV job's: %.1f MB (%.1f x the workbook)\n",
                "rows-xlsx", build.c_str(), overCsvKb / 1024.0, double(overCsvKb) / std::max(1L, workbookKb));
  }
  return 0;
}
