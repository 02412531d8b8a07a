// `quilbar -Print` loads the client library of a data-source kind (database
// clients, ODBC, the spreadsheet and table readers) only when the label has
// a source of that kind: a plain label starts without any of them, and a
// label with a DBF source loads the DBF reader and still prints its records.
// The program's own modules load only for their work: a label that does not
// open loads none, a plain label the printers module only where a CUPS
// scheduler could answer (the default printer is asked of CUPS; without a
// scheduler there is no queue to ask about), never the network (the version
// check) or TIFF module; the menus' picture plugins are not loaded either. The program's
// own loader reports every library it loads (LD_DEBUG=files).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/db/client_calls/client_call.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/data_labels.h"
#include "support/kind_fixtures.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::platform::gbk;

namespace {

// The libraries watched: the client libraries, the program's modules and
// what they hold, and the picture plugins the menus would load.
const std::vector<std::string>& watchedLibraries() {
  static const std::vector<std::string> libraries = {
      qb::data::kMariaDbLibrary,
      qb::data::kOdbcLibrary,
      qb::data::kFreeXlLibrary,
      qb::data::kLibZipLibrary,
      qb::data::kXlsxWriterLibrary,
      qb::data::kMdbLibrary,
      qb::data::kShapelibLibrary,
      "quilbar-printers.so",
      "libcups.so.2",
      "libQt6PrintSupport.so.6",
      "quilbar-network.so",
      "libQt6Network.so.6",
      "quilbar-tiff.so",
      "libtiff.so.6",
      "libqsvg.so",
  };
  return libraries;
}

// A scheduler's socket where CUPS_SERVER points: the client finds it, takes
// no connection from it and so no queue, and the run prints to the built-in
// printer after asking.
class SchedulerSocket {
 public:
  explicit SchedulerSocket(std::string path) : path_(std::move(path)) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~SchedulerSocket() {
    if (fd_ >= 0) close(fd_);
    unlink(path_.c_str());
  }
  SchedulerSocket(const SchedulerSocket&) = delete;
  SchedulerSocket& operator=(const SchedulerSocket&) = delete;
  bool bound() const { return bound_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool bound_ = false;
};

// What the printers module brings: the run asks CUPS for the default printer.
// The module asks libcups itself: Qt's printer support (and the widgets it
// links) is never loaded.
const std::vector<std::string> kPrinters = {"quilbar-printers.so", "libcups.so.2"};

// The file names of the libraries the loader's report says it loaded
// ("file=/…/name [0];  needed by …", "file=name [0];  dynamically loaded by …").
std::set<std::string> loadedLibraries(const std::string& report) {
  std::set<std::string> names;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t at = line.find("file=");
    if (at == std::string::npos) continue;
    const std::size_t end = line.find(" [", at);
    if (end == std::string::npos) continue;
    names.insert(fs::path(line.substr(at + 5, end - at - 5)).filename().string());
  }
  return names;
}

// A label of one page: the sample's objects, and what the case adds.
document::LabelDocument plainLabel(const fs::path&) { return ptest::sampleSheetLabel(3); }

document::LabelDocument withCsvSource(const fs::path& folder) {
  std::ofstream(folder / "data.csv") << "A001\r\nA002\r\nA003\r\n";
  document::LabelDocument doc = ptest::sampleSheetLabel(3);
  doc.objectList.push_back(ptest::csvSourceObject(gbk("数据源1"), (folder / "data.csv").string(), 3));
  document::LayerEntry code = ptest::code128Object();
  ptest::bindToField(code, gbk("数据源1"), 1);
  doc.objectList.push_back(code);
  return doc;
}

document::LabelDocument withDbfSource(const fs::path& folder) {
  qb::data::testing::makeGoodsDbf(folder / "data.dbf");
  document::LabelDocument doc = ptest::sampleSheetLabel(3);
  document::LayerEntry dbf;
  dbf.name = gbk("数据源1");
  dbf.object.setKind(document::ObjectType::DataSource);
  dbf.object.dataSource().kind = static_cast<int>(document::DataSourceKind::Dbf);
  dbf.object.dataSource().dbf.path = (folder / "data.dbf").string();
  dbf.object.dataSource().dbf.range = "1-3";
  dbf.object.dataSource().recordCount = 3;
  doc.objectList.push_back(dbf);
  document::LayerEntry code = ptest::code128Object();
  ptest::bindToField(code, gbk("数据源1"), 0);  // DBF fields count from 0
  doc.objectList.push_back(code);
  return doc;
}

std::vector<std::string> with(std::vector<std::string> libraries, const std::vector<std::string>& more) {
  libraries.insert(libraries.end(), more.begin(), more.end());
  return libraries;
}

struct StartCase {
  const char* name;
  // Empty: the label is not written, and the run is asked for a missing file.
  std::function<document::LabelDocument(const fs::path&)> label;
  int exitCode;
  std::vector<std::string> loaded;  // of the watched libraries, the ones the run loads
  bool scheduler = false;           // a CUPS scheduler's socket where CUPS_SERVER points
};

TEST(PrintStartupLibraries, LibrariesLoadOnlyForTheWorkThatNeedsThem) {
  const StartCase cases[] = {
      {"missing file", nullptr, qb::print::kNotOpenedExit, {}},
      {"plain label, no scheduler", plainLabel, qb::print::kPrintedExit, {}},
      {"plain label, a scheduler", plainLabel, qb::print::kPrintedExit, kPrinters, true},
      {"CSV source", withCsvSource, qb::print::kPrintedExit, kPrinters, true},
      {"DBF source", withDbfSource, qb::print::kPrintedExit, with(kPrinters, {qb::data::kShapelibLibrary}),
       true},
      {"DBF source, no scheduler", withDbfSource, qb::print::kPrintedExit, {qb::data::kShapelibLibrary}},
  };
  ASSERT_EQ(setenv("LD_DEBUG", "files", 1), 0);
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path dir = folder.path().toStdString();
    const std::string label = (dir / "job.qbx").string();
    if (c.label) {
      document::LabelDocument doc = c.label(dir);
      ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
    }
    qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    // The modules are found beside the executable, as an installed copy finds them.
    program.setEnvironment("QUILBAR_MODULE_FOLDER", "");
    const SchedulerSocket scheduler((dir / "cups.sock").string());
    if (c.scheduler) {
      ASSERT_TRUE(scheduler.bound());
      program.setEnvironment("CUPS_SERVER", scheduler.path());
    }
    const qb::apptest::ProgramRun run = program.printMode(label);
    const std::string said = run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, c.exitCode) << said;
    EXPECT_EQ(program.pdfFiles().size(), c.exitCode == qb::print::kPrintedExit ? 1 : 0);
    ASSERT_NE(said.find("file="), std::string::npos) << "no loader report: " << said.substr(0, 2000);
    EXPECT_EQ(said.find("无法加载"), std::string::npos) << said.substr(0, 2000);
    const std::set<std::string> loaded = loadedLibraries(said);
    for (const std::string& library : watchedLibraries()) {
      const bool expected = std::find(c.loaded.begin(), c.loaded.end(), library) != c.loaded.end();
      EXPECT_EQ(loaded.count(library) == 1, expected) << library;
    }
  }
  unsetenv("LD_DEBUG");
}

// The modules missing beside the program, a scheduler there to ask: the run
// says which and why, and a plain label still prints to the built-in
// printer, which needs none.
TEST(PrintStartupLibraries, AModuleThatDoesNotLoadIsToldAndThePdfPrinterStillPrints) {
  QTemporaryDir folder, noModules;
  ASSERT_TRUE(folder.isValid() && noModules.isValid());
  const std::string label = (fs::path(folder.path().toStdString()) / "job.qbx").string();
  document::LabelDocument doc = ptest::sampleSheetLabel(3);
  ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  program.setEnvironment("QUILBAR_MODULE_FOLDER", noModules.path().toStdString());
  const SchedulerSocket scheduler((fs::path(folder.path().toStdString()) / "cups.sock").string());
  ASSERT_TRUE(scheduler.bound());
  program.setEnvironment("CUPS_SERVER", scheduler.path());
  const qb::apptest::ProgramRun run = program.printMode(label);
  const std::string said = run.standardError.toStdString();
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said;
  EXPECT_EQ(program.pdfFiles().size(), 1);
  EXPECT_NE(said.find("Quilbar: 无法加载模块 quilbar-printers.so：" + noModules.path().toStdString() +
                      "/quilbar-printers.so"),
            std::string::npos)
      << said;
}

}  // namespace
