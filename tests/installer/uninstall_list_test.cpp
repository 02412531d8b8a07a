// The uninstaller as a user runs it on an install whose uninstall.ini was
// edited: paths no file system can hold (a folder name over 255 bytes),
// inside the install folder and outside it, stand between the entries the
// install listed. Every entry is tried: each over-long one is named, every
// other one is gone, and the run ends with its summary and exit code.
#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/desktop_entries.h"
#include "installer/fatal_error.h"
#include "installer/install_step.h"
#include "installer/uninstall.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "support/setup_fixture.h"

namespace fs = std::filesystem;

namespace qb::installer {
namespace {

// One more byte than a file name may have.
const std::string kOverlongName(256, 'n');

struct Ran {
  int exitCode = -1;  // -1: ended by a signal or did not end
  std::string output;
};

Ran runUninstaller(const fs::path& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(QB_SETUP_PROGRAM, {"--uninstall", QString::fromStdString(folder.string()), "--unattended"});
  Ran ran;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return ran;
  }
  ran.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  ran.output = p.readAll().toStdString();
  return ran;
}

TEST(UninstallList, AnOverlongNameIsNamedAndEveryOtherEntryGoes) {
  test::TemporaryHome home;
  const DesktopPlaces places = desktopPlaces(InstallScope::User);
  InstallOptions options;
  options.places = places;
  options.sourceFolder = home.path() / "source";
  options.uninstaller = options.sourceFolder / "quilbar-setup";
  fs::create_directories(options.sourceFolder);
  ASSERT_TRUE(platform::writeWholeFile(options.uninstaller, "uninstaller"));
  const SetupHeader header =
      test::writeDataFile(options.sourceFolder / "setup.dat", test::sampleHeader(4), test::sampleContent());
  const fs::path folder = places.optFolder / "quilbar";
  ASSERT_EQ(runInstall(header, folder.string(), options, {}).result, InstallResult::Done);

  const std::vector<fs::path> installed = uninstallPaths(folder);
  ASSERT_GE(installed.size(), 3u);
  const std::vector<fs::path> overlong = {
      folder / kOverlongName / "a.txt",                    // below the install folder
      places.applications / kOverlongName / "q.desktop",   // outside it
      folder / (kOverlongName + ".txt"),                   // a file name over the bound
      places.applications / (kOverlongName + ".desktop"),  // one outside
  };
  // The over-long entries come after the first one the install listed.
  std::vector<fs::path> list = {installed.front()};
  list.insert(list.end(), overlong.begin(), overlong.end());
  list.insert(list.end(), installed.begin() + 1, installed.end());
  platform::ProfileFile ini(folder / kUninstallListName);
  for (size_t k = 0; k < list.size(); ++k)
    ini.writeString("uninstall", std::to_string(k + 1), list[k].string());

  const Ran ran = runUninstaller(folder);
  EXPECT_EQ(ran.exitCode, kFatalExitCode) << ran.output;
  EXPECT_NE(ran.output.find("removed " + std::to_string(installed.size()) + " entries"), std::string::npos)
      << ran.output;
  for (const fs::path& path : overlong) EXPECT_NE(ran.output.find(path.string()), std::string::npos) << path;
  for (const fs::path& path : installed) EXPECT_FALSE(fs::exists(fs::symlink_status(path))) << path;
}

}  // namespace
}  // namespace qb::installer
