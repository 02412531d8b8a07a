// A label whose data source needs a client library that this machine does
// not have: `quilbar -Print` fails the job as for a source that does not
// connect (the kind's message, the loader's reason below it, exit code 2)
// and does not abort. The library's name is pointed at one that does not
// exist through the variable the program reads it from.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <string>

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
using document::DataSourceKind;
using qb::platform::gbk;

namespace {

constexpr const char* kAbsent = "libquilbar-absent.so.1";

using ptest::labelWithSource;

TEST(ClientLibraryMissing, TheJobFailsAsASourceThatDoesNotConnect) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const fs::path dir = folder.path().toStdString();
  qb::data::testing::makeGoodsDbf(dir / "goods.dbf");
  qb::data::testing::makeGoodsXlsx(dir / "goods.xlsx");
  struct {
    const char* name;
    const char* variable;  // names the library the kind needs
    document::LabelDocument label;
    const char* message;  // the kind's own
  } cases[] = {
      {"DBF, shapelib", "QUILBAR_SHAPELIB_LIBRARY",
       labelWithSource(
           DataSourceKind::Dbf,
           [&](auto& def) {
             def.dbf.path = (dir / "goods.dbf").string();
             def.dbf.range = "1-2";
           },
           0),
       "连接DBF数据库(*.dbf)失败！请联系我们获取技术支持！"},
      {"Excel 2007, libzip", "QUILBAR_LIBZIP_LIBRARY",
       labelWithSource(
           DataSourceKind::Excel,
           [&](auto& def) {
             def.excel.path = (dir / "goods.xlsx").string();
             def.excel.sheetNumber = "1";
             def.excel.range = "1-2";
           },
           1),
       "连接EXCEL数据表失败！"},
      {"MySQL, the MariaDB client", "QUILBAR_MARIADB_LIBRARY",
       labelWithSource(
           DataSourceKind::MySql,
           [](auto& def) {
             def.mySql.host = "127.0.0.1";
             def.mySql.database = "shop";
             def.mySql.table = "goods";
             def.mySql.range = "1-2";
           },
           0),
       "连接MYSQL服务器失败！"},
      {"SQL Server, ODBC", "QUILBAR_ODBC_LIBRARY",
       labelWithSource(
           DataSourceKind::SqlServer,
           [](auto& def) {
             def.sqlServer.server = "127.0.0.1";
             def.sqlServer.database = "shop";
             def.sqlServer.table = "goods";
             def.sqlServer.range = "1-2";
           },
           0),
       "连接SQLServer服务器失败！"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string label = (dir / "job.qbx").string();
    ASSERT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(label), c.label));
    qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
    program.setEnvironment(c.variable, kAbsent);
    const qb::apptest::ProgramRun run = program.printMode(label);
    const std::string said = run.standardError.toStdString();
    ASSERT_NE(run.exitCode, -1) << "aborted or did not end: " << said;
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said;
    const QString told = QString::fromUtf8(c.message) + " " + QString::fromUtf8(kAbsent);
    EXPECT_EQ(run.standardError.count(told), 1) << said;
    EXPECT_TRUE(program.pdfFiles().isEmpty()) << said;
  }
}

}  // namespace
