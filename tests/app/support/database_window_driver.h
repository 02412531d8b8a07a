#pragma once
// Drives the data-source windows the way the user reaches them: the
// program started as the executable starts, the label its 新建 made, the
// 数据库 page's wizard, a kind chosen there, and the kind's window once it
// has finished the work it started on its own (a stored source connects
// again as it shows).
#include <QString>
#include <functional>
#include <string>

#include "app/frame/frame.h"
#include "document/label_document.h"
#include "platform/ui/control_names.h"
#include "support/app_fixture.h"
#include "support/started_program.h"

class QWidget;

namespace qb::apptest {

// Runs `drive` on the modal window titled `caption` once it is not busy;
// a window left open is rejected.
void whenSourceWindowReady(const QString& caption, std::function<void(QWidget&)> drive);

class DatabaseWindowTest : public StartedProgramTest {
 protected:
  void SetUp() override;

  // The wizard's kind radio `radio` and 下一步: `drive` runs on the kind's
  // window; afterwards, when the wizard reached its binding page, `bind` runs
  // on the wizard and it finishes (完成); otherwise it is cancelled. Answers
  // whether it finished.
  bool throughWizard(platform::ControlName radio, const char* caption, std::function<void(QWidget&)> drive,
                     std::function<void(QWidget&)> bind = {});
  // The current data-source object's window, opened again by its command.
  void reopen(int kind, const char* caption, std::function<void(QWidget&)> drive);
  // The definition of the label's data-source object (the last object).
  const document::DataSourceDef& source();
  document::LabelDocument& doc() { return qb::app::labelDocument(); }
  // A folder of the test's own files.
  std::filesystem::path folder;
};

// Control helpers on a window.
void typeInto(QWidget& window, platform::ControlName edit, const QString& text);
void click(QWidget& window, platform::ControlName button);
void clickItem(QWidget& window, platform::ControlName list, int row);
void tick(QWidget& window, platform::ControlName list, int row);
QStringList items(QWidget& window, platform::ControlName list);
int currentRow(QWidget& window, platform::ControlName list);
std::vector<int> ticked(QWidget& window, platform::ControlName list);
QStringList column(QWidget& window, platform::ControlName grid, int c);
QStringList titles(QWidget& window, platform::ControlName grid);
QString labelText(QWidget& window, platform::ControlName label);
QString statusOf(QWidget& window, platform::ControlName bar);

}  // namespace qb::apptest
