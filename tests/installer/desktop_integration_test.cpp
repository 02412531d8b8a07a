// The installer program as a user or a script runs it: the build's data
// file installed unattended into a temporary home, checked with the
// desktop's own tools (desktop-file-validate, update-mime-database,
// xdg-mime), the installed designer printing a shipped sample with -Print,
// the template library in place, a second install over the first, and the
// installed uninstaller leaving the home as it was before the first.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "installer/desktop_entries.h"
#include "installer/uninstall.h"
#include "platform/ini.h"
#include "support/decode.h"
#include "support/setup_fixture.h"

namespace fs = std::filesystem;

namespace qb::installer {
namespace {

struct Ran {
  int exitCode = -1;
  QString output;
};

Ran runProgram(const QString& program, const QStringList& args,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  Ran ran;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return ran;
  }
  ran.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  ran.output = QString::fromUtf8(p.readAll());
  return ran;
}

QProcessEnvironment withoutDisplay() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.remove("QUILBAR_HOME");
  return env;
}

class DesktopIntegration : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"desktop-file-validate", "update-mime-database", "xdg-mime"})
      if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " is not installed";
    // The data file is one-use: the installer removes it after installing.
    dataFile = home.path() / "quilbar-setup.dat";
    fs::copy_file(QB_SETUP_DATA, dataFile);
    places = desktopPlaces(InstallScope::User);
    folder = places.optFolder / "quilbar";
  }

  test::TemporaryHome home;
  fs::path dataFile;
  DesktopPlaces places;
  fs::path folder;
};

TEST_F(DesktopIntegration, InstallsUnattendedPrintsAndUninstallsAgain) {
  // Without a display the wizard says how to install unattended.
  Ran wizard =
      runProgram(QB_SETUP_PROGRAM, {"--user", QString::fromStdString(dataFile.string())}, withoutDisplay());
  EXPECT_EQ(wizard.exitCode, 2);
  EXPECT_TRUE(wizard.output.contains("--unattended")) << wizard.output.toStdString();

  // The home as it was before the first install, less the one-use data file.
  std::vector<std::string> before = test::treeOf(home.path());
  before.erase(std::find(before.begin(), before.end(), dataFile.filename().string()));

  // Installed, then installed once more over itself, as an update does.
  for (int time = 1; time <= 2; ++time) {
    if (time > 1) fs::copy_file(QB_SETUP_DATA, dataFile);
    Ran install =
        runProgram(QB_SETUP_PROGRAM, {"--unattended", "--user", QString::fromStdString(dataFile.string())},
                   withoutDisplay());
    ASSERT_EQ(install.exitCode, 0) << time << ": " << install.output.toStdString();
    EXPECT_FALSE(fs::exists(dataFile));
  }
  for (const char* shipped :
       {"quilbar", "quilbar-printers.so", "quilbar-network.so", "quilbar-tiff.so", "uninstall",
        "uninstall.ini", "help/index.htm", "examples/sample-labels.qbx", "icons/barcode.svg"})
    EXPECT_TRUE(fs::exists(folder / shipped)) << shipped;
  // What was packed is stripped: no debug sections in the installed
  // designer and modules (the build's own files keep theirs).
  for (const char* program : {"quilbar", "quilbar-printers.so", "quilbar-network.so", "quilbar-tiff.so"}) {
    std::ifstream file(folder / program, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(".debug_line"), std::string::npos) << program;
  }
  // The product's fonts went into the user's font folder, and are in the
  // uninstall list.
  const fs::path ocrB = places.fonts / "quilbar" / "OCRB.otf";
  EXPECT_TRUE(fs::exists(ocrB));
  const std::vector<fs::path> installedList = uninstallPaths(folder);
  EXPECT_NE(std::find(installedList.begin(), installedList.end(), ocrB), installedList.end());
  // The template library's categories, which the designer's template page lists.
  for (const char* category : {"_画基本图形", "_画条码图形", "_连接数据库"})
    EXPECT_TRUE(fs::is_directory(folder / "Template" / category)) << category;

  // The desktop's own checks of what was written.
  for (const char* entry : {kDesignerDesktopFile, kUninstallDesktopFile}) {
    Ran valid =
        runProgram("desktop-file-validate", {QString::fromStdString((places.applications / entry).string())});
    EXPECT_EQ(valid.exitCode, 0) << entry << ": " << valid.output.toStdString();
    EXPECT_FALSE(valid.output.contains("error")) << valid.output.toStdString();
  }
  // update-mime-database ran over the package: the types are in the database.
  for (const auto& row : fileTypeRows())
    EXPECT_TRUE(fs::exists(places.mimeDatabase / (std::string(row.mimeType) + ".xml"))) << row.mimeType;
  Ran rebuilt = runProgram("update-mime-database", {QString::fromStdString(places.mimeDatabase.string())});
  EXPECT_EQ(rebuilt.exitCode, 0) << rebuilt.output.toStdString();
  Ran chosen = runProgram("xdg-mime", {"query", "default", "application/x-quilbar-label"});
  EXPECT_EQ(chosen.output.trimmed().toStdString(), kDesignerDesktopFile);

  // The installed designer prints a sample it shipped, as the quick-print
  // action runs it, into the built-in PDF printer of a settings folder.
  QTemporaryDir settings, pdf, runtime;
  platform::ProfileFile(fs::path(settings.path().toStdString()) / "Qsystem.ini")
      .writeString("Print", "PdfFolder", pdf.path().toStdString());
  QProcessEnvironment env = withoutDisplay();
  env.insert("QUILBAR_HOME", settings.path());
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  // The installed copy loads its modules from its own folder, not the build's.
  env.remove("QUILBAR_MODULE_FOLDER");
  Ran print = runProgram(
      QString::fromStdString((folder / "quilbar").string()),
      {"-Print", QString::fromStdString((folder / "examples" / "sample-labels.qbx").string())}, env);
  EXPECT_EQ(print.exitCode, 0) << print.output.toStdString();
  EXPECT_FALSE(print.output.contains(QString::fromUtf8("无法加载"))) << print.output.toStdString();
  std::vector<fs::path> pdfs;
  for (const auto& e : fs::directory_iterator(pdf.path().toStdString()))
    if (e.path().extension() == ".pdf") pdfs.push_back(e.path());
  ASSERT_FALSE(pdfs.empty());
  if (!QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
    const QString page = pdf.path() + "/page";
    runProgram("pdftoppm", {"-r", "300", "-png", "-f", "1", "-l", "1", "-singlefile",
                            QString::fromStdString(pdfs.front().string()), page});
    qb::test::Decoded decoded = qb::test::decodeImage(QImage(page + ".png"));
    EXPECT_TRUE(decoded.ok) << decoded.error;
  }

  // The installed uninstaller removes exactly what the list names.
  const std::vector<fs::path> listed = uninstallPaths(folder);
  ASSERT_FALSE(listed.empty());
  Ran uninstall =
      runProgram(QString::fromStdString((folder / kUninstallerName).string()),
                 {"--uninstall", QString::fromStdString(folder.string()), "--unattended"}, withoutDisplay());
  EXPECT_EQ(uninstall.exitCode, 0) << uninstall.output.toStdString();
  for (const auto& p : listed) EXPECT_FALSE(fs::exists(fs::symlink_status(p))) << p;
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_FALSE(fs::exists(ocrB));
  EXPECT_FALSE(fs::exists(places.applications / kDesignerDesktopFile));
  EXPECT_FALSE(fs::exists(places.mimeDatabase / "application" / "x-quilbar-label.xml"));
  // Nothing of either install is left: no folder, no default-application line.
  EXPECT_EQ(test::treeOf(home.path()), before);
}

}  // namespace
}  // namespace qb::installer
