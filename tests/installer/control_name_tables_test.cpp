// The installer's tables of control names against the windows its start-up
// builds from a data file: every declared name is a control there, and no
// control is named outside the table.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <memory>
#include <set>
#include <string>

#include "installer/setup_frame.h"
#include "installer/setup_frame_names.h"
#include "installer/setup_run.h"
#include "installer/setup_wizard.h"
#include "installer/setup_wizard_names.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/control_name_checks.h"
#include "support/setup_fixture.h"
#include "support/widget_tests.h"

namespace {

namespace installer = qb::installer;

TEST(InstallerControlNameTables, TheWizardAndTheFrameOfTheStartUpHoldEachDeclaredControlAndNoUndeclaredOne) {
  qb::test::ensureApplication();
  installer::test::TemporaryHome home;
  qb::platform::ScriptedDialogs dialogs;
  qb::platform::DialogsScope scope{dialogs};
  const auto dataFile = home.path() / "setup.dat";
  installer::test::writeDataFile(dataFile, installer::test::sampleHeader(4),
                                 installer::test::sampleContent());
  installer::SetupRun run({"--user", dataFile.string()});
  ASSERT_NE(run.wizard(), nullptr);
  {
    SCOPED_TRACE("安装向导");
    const std::set<std::string> built = qb::test::namedControls(*run.wizard());
    qb::test::expectEveryNameBuilt(built, installer::setup_wizard::kControlNames);
    qb::test::expectEveryControlDeclared(built, {installer::setup_wizard::kControlNames});
  }
  if (run.frame()) {
    SCOPED_TRACE("frame");
    // The wizard stands on the frame; its controls are its own table's.
    const std::set<std::string> built = qb::test::namedControls(*run.frame(), run.wizard());
    qb::test::expectEveryNameBuilt(built, installer::setup_frame::kControlNames);
    qb::test::expectEveryControlDeclared(built, {installer::setup_frame::kControlNames});
  }
}

}  // namespace
