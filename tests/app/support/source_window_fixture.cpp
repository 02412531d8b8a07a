#include "support/source_window_fixture.h"

#include <QLabel>
#include <QTableWidget>

#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "data/ui/wizard_flags.h"
#include "document/label_document.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace qb::apptest {

void SourceWindowTest::SetUp() {
  FrameTest::SetUp();
  previousDialogs_ = platform::installDialogs(&dialogs_);
  qb::data::sourceWizardFlags().active = false;
}

void SourceWindowTest::TearDown() {
  platform::installDialogs(previousDialogs_);
  FrameTest::TearDown();
}

void SourceWindowTest::useSource(const document::DataSourceDef& def) {
  document::LabelDocument& doc = app::labelDocument();
  doc.documentOpen = true;
  doc.objectList.clear();
  doc.objectList.push_back(data::testing::boundText(platform::gbk("文本1"), "", "", 0));
  doc.objectList.push_back(data::testing::sourceObject(platform::gbk("数据库1"), def));
  doc.currentObject = 2;
}

const document::DataSourceDef& SourceWindowTest::storedDefinition() const {
  return app::labelDocument().objectList.at(1).object.dataSource();
}

std::string SourceWindowTest::writeFile(const std::string& name, const std::string& bytes) const {
  return folder_.write(name, bytes);
}

std::string SourceWindowTest::fixturePath(const std::string& name) const { return folder_.modelPath(name); }

std::size_t SourceWindowTest::historySteps() const { return std::size_t(app::undoHistory().count()); }

namespace {

QString cell(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

}  // namespace

QStringList SourceWindowTest::gridRow(QWidget& window, platform::ControlName grid, int row) {
  QStringList cells;
  if (auto* g = child<QTableWidget>(window, grid))
    for (int c = 0; c < g->columnCount(); ++c) cells << cell(g, row, c);
  return cells;
}

QStringList SourceWindowTest::gridColumn(QWidget& window, platform::ControlName grid, int column) {
  QStringList cells;
  if (auto* g = child<QTableWidget>(window, grid))
    for (int r = 0; r < g->rowCount(); ++r) cells << cell(g, r, column);
  return cells;
}

QStringList SourceWindowTest::gridTitles(QWidget& window, platform::ControlName grid) {
  QStringList titles;
  if (auto* g = child<QTableWidget>(window, grid))
    for (int c = 0; c < g->columnCount(); ++c) titles << g->horizontalHeaderItem(c)->text();
  return titles;
}

QString SourceWindowTest::statusText(QWidget& window, platform::ControlName bar) {
  QWidget* found = child<QWidget>(window, bar);
  return found ? found->findChildren<QLabel*>().at(1)->text() : QString();
}

std::string gbkBytes(const std::string& utf8) { return platform::utf8ToGbk(utf8); }

std::string utf8Bytes(const std::string& utf8) { return "\xEF\xBB\xBF" + utf8; }

std::string utf16Bytes(const std::string& utf8) {
  const std::u16string text = QString::fromStdString(utf8).toStdU16String();
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes.push_back(char(c & 0xFF));
    bytes.push_back(char(c >> 8));
  }
  return bytes;
}

}  // namespace qb::apptest
