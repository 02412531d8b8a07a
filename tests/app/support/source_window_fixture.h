#pragma once
// The data-source windows' tests: a label whose current object is a
// data-source object holding a given definition, a folder of fixture files,
// and scripted dialogs.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <string>

#include "data/support/source_fixtures.h"
#include "document/data_source_def.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/app_fixture.h"

namespace qb::apptest {

class SourceWindowTest : public FrameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The label's objects: a text bound to nothing, then the data-source
  // object "数据库1" (current) holding `def`.
  void useSource(const document::DataSourceDef& def);
  const document::DataSourceDef& storedDefinition() const;
  // A file of the fixture folder; its model path.
  std::string writeFile(const std::string& name, const std::string& bytes) const;
  std::string fixturePath(const std::string& name) const;
  std::size_t historySteps() const;

  // A named control of a window; a failure when there is none.
  template <typename W>
  W* child(QWidget& window, platform::ControlName name) {
    W* found = platform::findControl<W>(window, name);
    EXPECT_NE(found, nullptr) << name.utf8();
    return found;
  }
  // The cells of a row or a column of a window's preview grid.
  QStringList gridRow(QWidget& window, platform::ControlName grid, int row);
  QStringList gridColumn(QWidget& window, platform::ControlName grid, int column);
  QStringList gridTitles(QWidget& window, platform::ControlName grid);
  // The message part of a window's status bar.
  QString statusText(QWidget& window, platform::ControlName bar);

  data::testing::TempFolder folder_;
  platform::ScriptedDialogs dialogs_;

 private:
  platform::Dialogs* previousDialogs_ = nullptr;
};

// Bytes of a text in three encodings: GBK, UTF-8 with its mark, UTF-16LE with its mark.
std::string gbkBytes(const std::string& utf8);
std::string utf8Bytes(const std::string& utf8);
std::string utf16Bytes(const std::string& utf8);

}  // namespace qb::apptest
