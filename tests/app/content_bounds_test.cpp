// Content values a label from anywhere can make grow without end, through
// `quilbar -Print` as a script runs it: a processing rule's decimals, a
// replacement, combined data that repeats other objects' values level on
// level, a database value. Each is refused as it passes the bound on one
// content value, naming the object, with nothing printed and the memory
// the program takes far below what the value would have taken.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <iostream>

#include "document/content_modes.h"
#include "document/label_document.h"
#include "file/label_file_writer.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "print/run/print_mode.h"
#include "support/print_mode_program.h"
#include "support/sample_labels.h"
#include "support/source_fixtures.h"

namespace document = qb::document;
namespace fs = std::filesystem;
namespace ptest = qb::print::test;
namespace dtest = qb::data::testing;
using qb::apptest::ProgramRun;
using qb::platform::gbk;

namespace {

std::string said(const ProgramRun& run) { return run.standardError.toStdString(); }

document::LabelDocument plainLabel() { return ptest::plainTextLabel(); }

document::TextSettings& textOf(document::LabelDocument& doc, int index) {
  return doc.objectList[static_cast<std::size_t>(index - 1)].object.text();
}

void decimalsRule(document::LabelDocument& doc) {
  auto& t = textOf(doc, 2);
  t.text = "1";
  t.processing.mode = 1;
  t.processing.decimals = 2147483647;
}

// 2,000 characters, each replaced by 1 MB: 2 GB.
void replaceRule(document::LabelDocument& doc) {
  auto& t = textOf(doc, 2);
  t.text = std::string(2000, 'a');
  t.processing.mode = 16;
  t.processing.findText = "a";
  t.processing.replaceText = std::string(1 << 20, 'b');
}

// Five texts over 文本2, each its predecessor a hundred times: 10^11 bytes
// at the last level.
void combinedLevels(document::LabelDocument& doc) {
  textOf(doc, 2).text = "0123456789";
  for (int level = 1; level <= 5; ++level) {
    const int referred = static_cast<int>(doc.objectList.size());
    document::LayerEntry entry = ptest::textObject("", 300, 1000, 5600, 1600);
    entry.name = gbk("文本") + std::to_string(referred + 1);
    auto& t = entry.object.text();
    t.contentMode = static_cast<std::int32_t>(document::TextContentMode::Combined);
    t.combinedElements.assign(100, document::CombinedElement{});
    for (auto& e : t.combinedElements) {
      e.kind = static_cast<std::int32_t>(document::CombinedElementKind::ObjectValue);
      e.objectIndex = referred;
      e.objectName = doc.objectList[static_cast<std::size_t>(referred - 1)].name;
    }
    doc.objectList.push_back(entry);
  }
}

// 文本2 bound to field 1 of a source whose one row holds a 4 MB value.
void boundTo(document::LabelDocument& doc, const document::DataSourceDef& def) {
  doc = ptest::plainTextLabel(&def);
}

const std::string kLargeValue = "SELECT printf('%.*c', 4194304, 'x'), 1";

// An object's own content past the bound, and a store's value past it.
constexpr const char* kObjectRefused =
    "Quilbar: 没有打印：对象的内容超过了 [Database] TextLineLimit 允许的长度";
constexpr const char* kSourceRefused = "Quilbar: 没有打印：数据源出错";

struct BoundCase {
  const char* name;
  // Makes the label's hostile part; false when its store is not there.
  std::function<bool(document::LabelDocument&, const fs::path& folder)> make;
  const char* message;  // UTF-8
  const char* object;   // the name the message shows the object by
  const char* closing;  // the run's last line: what stopped it
  // What the job may take beyond the plain label: a value is refused at its
  // bound, not held whole first; a store's own copy of its value counts.
  long growthKb = 64 * 1024;
};

const BoundCase kCases[] = {
    {"decimals", [](auto& doc, auto&) { return decimalsRule(doc), true; }, "的内容超过 1024 KB", "Ｔ文字2",
     kObjectRefused},
    {"replacement", [](auto& doc, auto&) { return replaceRule(doc), true; }, "的内容超过 1024 KB", "Ｔ文字2",
     kObjectRefused},
    {"combined levels", [](auto& doc, auto&) { return combinedLevels(doc), true; }, "的内容超过 1024 KB",
     "Ｔ文字5", kObjectRefused},
    {"SQLite value",
     [](auto& doc, const fs::path& folder) {
       const fs::path database = folder / "one.db";
       dtest::makeSqliteDatabase(database, "create table t(n integer);");
       boundTo(doc,
               dtest::sqliteSource(qb::platform::fromNativePath(database), "t", "sql|" + kLargeValue, 1));
       return true;
     },
     "查询结果的值超过 1024 KB", "数据源1", kSourceRefused},
    // One value of 200 MB below the result ceiling: the engine's copy and
    // less than a quarter more, not the several copies a value passed on
    // would take.
    {"SQLite value of 200 MB",
     [](auto& doc, const fs::path& folder) {
       const fs::path database = folder / "large.db";
       dtest::makeSqliteDatabase(
           database, "create table t(v text); insert into t values(printf('%.*c', 209715200, 'x'));");
       boundTo(doc,
               dtest::sqliteSource(qb::platform::fromNativePath(database), "t", "sql|SELECT v, 1 FROM t", 1));
       return true;
     },
     "查询结果的值超过 1024 KB", "数据源1", kSourceRefused, 250 * 1024},
    {"MariaDB value",
     [](auto& doc, auto&) {
       const auto server = dtest::testMySqlServer();
       if (!server) return false;
       boundTo(doc, dtest::mySqlSource(*server, "mysql", "user", "sql|SELECT REPEAT('x', 4194304), 1", 1));
       return true;
     },
     "查询结果的值超过 1024 KB", "数据源1", kSourceRefused},
};

class ContentBounds : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(labels.isValid()); }
  fs::path folder() const { return labels.path().toStdString(); }

  std::string save(document::LabelDocument doc, const std::string& name) {
    const fs::path path = folder() / name;
    EXPECT_TRUE(qb::file::saveLabelFile(qb::platform::fromNativePath(path), doc));
    return path.string();
  }

  // What the program takes to print the plain label: the floor the other
  // runs are measured from.
  long floorKb() {
    const ProgramRun run = program.printMode(save(plainLabel(), "plain.qbx"));
    EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
    for (const QString& pdf : program.pdfFiles()) fs::remove(program.pdfFolder() / pdf.toStdString());
    return run.peakResidentKb;
  }

  qb::apptest::PrintModeProgram program{QB_QUILBAR_PROGRAM};
  QTemporaryDir labels;
};

TEST_F(ContentBounds, AValuePastTheBoundIsRefusedNamingTheObject) {
  const long floor = floorKb();
  int skipped = 0;
  for (const BoundCase& c : kCases) {
    SCOPED_TRACE(c.name);
    document::LabelDocument doc = plainLabel();
    if (!c.make(doc, folder())) {
      ++skipped;
      continue;
    }
    const ProgramRun run = program.printMode(save(doc, std::string(c.name) + ".qbx"));
    std::cout << c.name << ": exit " << run.exitCode << ", " << run.took.count() << " ms, peak "
              << run.peakResidentKb << " KB (" << run.peakResidentKb - floor << " KB over the plain label)\n";
    EXPECT_EQ(run.exitCode, qb::print::kNothingPrintedExit) << said(run);
    EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(c.message))) << said(run);
    EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(c.object))) << said(run);
    EXPECT_TRUE(run.standardError.trimmed().endsWith(QString::fromUtf8(c.closing))) << said(run);
    EXPECT_TRUE(program.pdfFiles().isEmpty());
    EXPECT_LT(run.peakResidentKb - floor, c.growthKb);
  }
  if (skipped > 0) GTEST_SKIP() << "no test MariaDB server (test.sh starts one)";
}

// Under the bound the same constructions print: three levels of ten.
TEST_F(ContentBounds, ValuesWithinTheBoundPrint) {
  document::LabelDocument doc = plainLabel();
  combinedLevels(doc);
  for (std::size_t i = 2; i < doc.objectList.size(); ++i)
    doc.objectList[i].object.text().combinedElements.resize(10);
  doc.objectList.resize(5);
  auto& t = textOf(doc, 2);
  t.processing.mode = 16;
  t.processing.findText = "0";
  t.processing.replaceText = "zero";
  const ProgramRun run = program.printMode(save(doc, "within.qbx"));
  EXPECT_EQ(run.exitCode, qb::print::kPrintedExit) << said(run);
  EXPECT_EQ(program.pdfFiles().size(), 1);
}

}  // namespace
