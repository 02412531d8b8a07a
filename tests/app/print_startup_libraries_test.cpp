// `quilbar -Print` loads the client library of a data-source kind (database
// clients, ODBC, the spreadsheet and table readers) only when the label has
// a source of that kind: a plain label starts without any of them, and a
// label with a DBF source loads the DBF reader and still prints its records.
// The program's own loader reports every library it loads (LD_DEBUG=files).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/db/client_calls/client_call.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/print_mode.h"
#include "support/data_labels.h"
#include "support/kind_fixtures.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"

namespace fs = std::filesystem;
namespace document = qb::document;
namespace ptest = qb::print::test;
using qb::platform::gbk;

namespace {

const std::vector<const char*>& clientLibraries() {
  static const std::vector<const char*> libraries = {
      qb::data::kMariaDbLibrary,  qb::data::kOdbcLibrary,       qb::data::kFreeXlLibrary,
      qb::data::kLibZipLibrary,   qb::data::kXlsxWriterLibrary, qb::data::kMdbLibrary,
      qb::data::kShapelibLibrary,
  };
  return libraries;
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
  dbf.object.objectType = document::typeCode(document::ObjectType::DataSource);
  dbf.object.dataSource->kind = static_cast<int>(document::DataSourceKind::Dbf);
  dbf.object.dataSource->dbf.path = (folder / "data.dbf").string();
  dbf.object.dataSource->dbf.range = "1-3";
  dbf.object.dataSource->recordCount = 3;
  doc.objectList.push_back(dbf);
  document::LayerEntry code = ptest::code128Object();
  ptest::bindToField(code, gbk("数据源1"), 0);  // DBF fields count from 0
  doc.objectList.push_back(code);
  return doc;
}

struct StartCase {
  const char* name;
  std::function<document::LabelDocument(const fs::path&)> label;
  std::vector<std::string> loaded;  // of the client libraries, the ones the run loads
};

TEST(PrintStartupLibraries, ClientLibrariesLoadOnlyForASourceOfTheirKind) {
  const StartCase cases[] = {
      {"plain label", plainLabel, {}},
      {"CSV source", withCsvSource, {}},
      {"DBF source", withDbfSource, {qb::data::kShapelibLibrary}},
  };
  ASSERT_EQ(setenv("LD_DEBUG", "files", 1), 0);
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const fs::path dir = folder.path().toStdString();
    const std::string label = (dir / "job.qbx").string();
    document::LabelDocument doc = c.label(dir);
    ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), doc));
    qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    const qb::apptest::ProgramRun run = program.printMode(label);
    const std::string said = run.standardError.toStdString();
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said;
    EXPECT_EQ(program.pdfFiles().size(), 1);
    ASSERT_NE(said.find("file="), std::string::npos) << "no loader report: " << said.substr(0, 2000);
    for (const char* library : clientLibraries()) {
      const bool expected = std::find(c.loaded.begin(), c.loaded.end(), library) != c.loaded.end();
      EXPECT_EQ(said.find(std::string("file=") + library) != std::string::npos, expected) << library;
    }
  }
  unsetenv("LD_DEBUG");
}

}  // namespace
