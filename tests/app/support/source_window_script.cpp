#include "support/source_window_script.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/frame/command_names.h"
#include "app/frame/frame.h"
#include "platform/ui/named_controls.h"

namespace qb::apptest {
namespace {}  // namespace

SourceWindowScript::SourceWindowScript() {
  standIn_.replace(app::Command::openDataSourceWindow, [this](int kind) {
    kindsOpened.push_back(kind);
    if (whileOpen) whileOpen();
    document::LabelDocument& doc = app::labelDocument();
    if (answer && doc.currentObject >= 1 && doc.currentObject <= int(doc.objectList.size()))
      doc.objectList[std::size_t(doc.currentObject - 1)].object.dataSource() = *answer;
  });
}

SourceWindowScript::~SourceWindowScript() = default;

document::DataSourceDef textFileSource(const std::string& path, const std::vector<std::string>& fields,
                                       int recordCount) {
  document::DataSourceDef def;
  def.kind = static_cast<std::int32_t>(document::DataSourceKind::TextFile);
  def.textFile.path = path;
  def.textFile.separator = ",";
  def.textFile.separatorCode = 3;
  def.fieldNames = fields;
  def.recordCount = recordCount;
  def.sampleValues.clear();
  return def;
}

void whenModalOpens(const QString& caption, std::function<void(QWidget&)> drive) {
  QTimer::singleShot(0, [caption, drive] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      ADD_FAILURE() << "no modal window opened";
      return;
    }
    EXPECT_EQ(modal->windowTitle(), caption);
    drive(*modal);
    if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog->isVisible()) {
      ADD_FAILURE() << "the window was left open";
      dialog->reject();
    }
  });
}

void clickButton(QWidget& window, platform::ControlName name) {
  auto* button = platform::findControl<QPushButton>(window, name);
  ASSERT_NE(button, nullptr) << name.utf8();
  ASSERT_TRUE(button->isEnabled()) << name.utf8();
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace qb::apptest
