// The install step on a temporary home: the tree of the data file lands in
// the install folder, uninstall.ini lists everything in the order the
// uninstaller removes it, the uninstaller removes exactly that, and a fatal
// error or a quit leaves no half-installed tree behind.
#include "installer/install_step.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <optional>

#include "installer/data_file_writer.h"
#include "installer/desktop_entries.h"
#include "installer/setup_run.h"
#include "installer/uninstall.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "support/setup_fixture.h"

namespace fs = std::filesystem;

namespace qb::installer {
namespace {

class InstallStep : public ::testing::Test {
 protected:
  void SetUp() override {
    places = desktopPlaces(InstallScope::User);
    options.places = places;
    options.sourceFolder = home.path() / "source";
    options.uninstaller = home.path() / "source" / "quilbar-setup";
    fs::create_directories(options.sourceFolder);
    platform::writeWholeFile(options.uninstaller, "uninstaller");
  }

  InstallOutcome install(const SetupHeader& header, const test::DataFileContent& content,
                         const fs::path& folder, InstallHooks hooks = {}) {
    SetupHeader written = test::writeDataFile(home.path() / "source" / "setup.dat", header, content);
    return runInstall(written, folder.string(), options, hooks);
  }

  // The [uninstall] list as paths relative to the home folder.
  std::vector<std::string> listed(const fs::path& folder) const {
    std::vector<std::string> out;
    for (const auto& p : uninstallPaths(folder))
      out.push_back(p.lexically_relative(home.path()).generic_string());
    return out;
  }

  // What the home holds besides the test's own source folder.
  std::vector<std::string> leftInHome() const {
    std::vector<std::string> out;
    for (const auto& p : test::treeOf(home.path()))
      if (p.rfind("source/", 0) != 0) out.push_back(p);
    return out;
  }

  test::TemporaryHome home;
  DesktopPlaces places;
  InstallOptions options;
};

test::DataFileContent threeAndThree() {
  test::DataFileContent c;
  c.files = {{kMainProgramKind, "quilbar", {}, 4, "prog"},
             {1, "read.txt", {}, 5, "hello"},
             {1, "empty.txt", {}, 0, ""}};
  c.tree = {{0, kTreeFolderKind, "data", {}}, {1, 1, "a.txt", "alpha"}, {1, kTreeFolderKind, "deep", {}}};
  return c;
}

TEST_F(InstallStep, WritesTheTreeAndListsItForTheUninstaller) {
  std::vector<int> percents;
  InstallHooks hooks;
  hooks.progress = [&](const std::string&, int percent) { percents.push_back(percent); };
  const fs::path folder = home.path() / "opt" / "Tools" / "Label";
  InstallOutcome out = install(test::sampleHeader(4), threeAndThree(), folder, hooks);
  ASSERT_EQ(out.result, InstallResult::Done) << out.message;

  EXPECT_EQ(percents, (std::vector<int>{0, 16, 33, 50, 66, 83, 100}));
  EXPECT_EQ(test::treeOf(folder),
            (std::vector<std::string>{"data/", "data/a.txt", "data/deep/", "empty.txt", "quilbar", "read.txt",
                                      "uninstall", "uninstall.ini"}));
  EXPECT_EQ(*platform::readWholeFile(folder / "data" / "a.txt"), "alpha");
  EXPECT_EQ(fs::file_size(folder / "empty.txt"), 0u);
  EXPECT_EQ(out.mainProgramPath, folder / "quilbar");
  struct stat st {};
  ASSERT_EQ(::stat((folder / "quilbar").c_str(), &st), 0);
  EXPECT_TRUE(st.st_mode & S_IXUSR);

  // Desktop entries first, then the files in file order, the uninstaller and
  // its list, the tree's folders last to first, the created folders innermost first.
  std::vector<std::string> list = listed(folder);
  const std::vector<std::string> tail = {"opt/Tools/Label/quilbar",
                                         "opt/Tools/Label/read.txt",
                                         "opt/Tools/Label/empty.txt",
                                         "opt/Tools/Label/data/a.txt",
                                         "opt/Tools/Label/uninstall",
                                         "opt/Tools/Label/uninstall.ini",
                                         "opt/Tools/Label/data/deep",
                                         "opt/Tools/Label/data",
                                         "opt/Tools/Label",
                                         "opt/Tools",
                                         "opt"};
  ASSERT_GE(list.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(list.end() - static_cast<long>(tail.size()), list.end()), tail);
  const std::vector<std::string> head(list.begin(), list.end() - static_cast<long>(tail.size()));
  for (const char* expected :
       {".local/share/applications/quilbar.desktop", ".local/share/applications/quilbar-shortcut-2.desktop",
        ".local/share/applications/quilbar-uninstall.desktop", ".local/share/mime/packages/quilbar.xml",
        "Desktop/quilbar.desktop"})
    EXPECT_NE(std::find(head.begin(), head.end(), expected), head.end()) << expected;

  platform::ProfileFile ini(folder / "uninstall.ini");
  EXPECT_EQ(ini.readString("Info", "title", "-"), "测试标签");
  EXPECT_EQ(ini.readString("Info", "InstallDir", "-"), folder.string());
  EXPECT_EQ(ini.readString("Info", "LinkFileName", "-"),
            (home.path() / "Desktop" / "quilbar.desktop").string());
  EXPECT_EQ(ini.readString("unreg", "1", "-"), (places.applications / kUninstallDesktopFile).string());

  UninstallResult removed = runUninstall(folder, places);
  EXPECT_TRUE(removed.refused.empty());
  EXPECT_TRUE(removed.kept.empty());
  EXPECT_EQ(leftInHome(), (std::vector<std::string>{"Desktop/"}));
}

TEST_F(InstallStep, DesktopEntriesOpenAndQuickPrintWithTheInstalledDesigner) {
  const fs::path folder = home.path() / "My Apps" / "quil$bar";
  ASSERT_EQ(install(test::sampleHeader(4), test::sampleContent(), folder).result, InstallResult::Done);
  auto entry = platform::readWholeFile(places.applications / kDesignerDesktopFile);
  ASSERT_TRUE(entry);
  const std::string exec = "\"" + (home.path() / "My Apps").string() + "/quil\\\\$bar/quilbar\"";
  EXPECT_NE(entry->find("Exec=" + exec + " %f\n"), std::string::npos) << *entry;
  EXPECT_NE(entry->find("Exec=" + exec + " -Print %f\n"), std::string::npos) << *entry;
  EXPECT_NE(entry->find("MimeType=application/x-quilbar-label;application/x-quilbar-batch;"),
            std::string::npos);
  auto mime = platform::readWholeFile(places.mimePackages / "quilbar.xml");
  ASSERT_TRUE(mime);
  for (const char* glob : {"*.qbx", "*.qpx", "*.xdb"}) EXPECT_NE(mime->find(glob), std::string::npos) << glob;
  // The label type's icon, shipped as ico/qbx.svg, is in the hicolor theme.
  EXPECT_TRUE(fs::exists(places.icons / "scalable" / "mimetypes" / "application-x-quilbar-label.svg"));
}

TEST_F(InstallStep, AFatalErrorLeavesNoHalfInstalledTree) {
  struct Case {
    const char* name;
    void (*change)(test::DataFileContent&);
    const char* messageStart;
  };
  const Case cases[] = {
      {"name climbing out", [](test::DataFileContent& c) { c.files[1].name = "..\\..\\evil"; },
       "数据文件中的名称"},
      {"absolute name", [](test::DataFileContent& c) { c.files[1].name = "/tmp/evil"; }, "数据文件中的名称"},
      {"tree name climbing out", [](test::DataFileContent& c) { c.tree[1].name = ".."; }, "数据文件中的名称"},
      {"folder part missing", [](test::DataFileContent& c) { c.files[1].name = "sub\\x.txt"; }, "创建文件“"},
      {"copied file missing", [](test::DataFileContent& c) { c.files[1].size = -1; }, "复制文件“"},
      {"parent that is a file", [](test::DataFileContent& c) { c.tree[2].parentIndex = 2; },
       "读取或解析数据文件失败!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::DataFileContent content = threeAndThree();
    c.change(content);
    InstallOutcome out = install(test::sampleHeader(4), content, home.path() / "opt" / "quilbar");
    EXPECT_EQ(out.result, InstallResult::Failed);
    EXPECT_EQ(out.message.rfind(c.messageStart, 0), 0u) << out.message;
    EXPECT_EQ(leftInHome(), (std::vector<std::string>{"Desktop/"}));
  }
}

TEST_F(InstallStep, OversizedContentIsRefusedBeforeAnythingIsWritten) {
  SetupHeader header = test::sampleHeader(2);
  DataFileWriter w(header);
  w.beginFiles(1);
  std::string bytes = w.bytes() + DataFileWriter::intBytes(1) + DataFileWriter::blockBytes("big") +
                      DataFileWriter::blockBytes("") + DataFileWriter::intBytes(0x7FFFFFF0) + "abc" +
                      DataFileWriter::intBytes(0);
  const fs::path data = home.path() / "source" / "big.dat";
  std::ofstream(data, std::ios::binary) << bytes;
  HeaderResult read = readSetupHeaderFile(data.string());
  InstallOutcome out = runInstall(read.header, (home.path() / "q").string(), options, {});
  EXPECT_EQ(out.result, InstallResult::Failed);
  EXPECT_EQ(out.message, "读取或解析数据文件失败!");
  EXPECT_EQ(leftInHome(), (std::vector<std::string>{"Desktop/"}));
}

TEST_F(InstallStep, ALinkPlantedInTheFolderIsNotWrittenThrough) {
  const fs::path folder = home.path() / "quilbar";
  const fs::path elsewhere = home.path() / "source" / "elsewhere";
  fs::create_directories(folder);
  fs::create_directories(elsewhere);
  fs::create_directory_symlink(elsewhere, folder / "data");
  InstallOutcome out = install(test::sampleHeader(4), threeAndThree(), folder);
  EXPECT_EQ(out.result, InstallResult::Failed);
  EXPECT_TRUE(fs::is_empty(elsewhere));
  // The folder was there before: it stays, with only the link in it.
  EXPECT_EQ(test::treeOf(folder), (std::vector<std::string>{"data/"}));
}

TEST_F(InstallStep, QuittingAtAPauseTakesBackWhatWasWritten) {
  int pauses = 0;
  InstallHooks hooks;
  hooks.keepGoing = [&] { return ++pauses <= 3; };  // quits at the first entry of the tree
  InstallOutcome out =
      install(test::sampleHeader(4), threeAndThree(), home.path() / "opt" / "quilbar", hooks);
  EXPECT_EQ(out.result, InstallResult::Quit);
  EXPECT_EQ(pauses, 4);
  EXPECT_EQ(leftInHome(), (std::vector<std::string>{"Desktop/"}));
  EXPECT_TRUE(fs::exists(home.path() / "source" / "setup.dat"));
}

TEST_F(InstallStep, AnEarlierListIsReplacedAndAnExistingFolderIsNotListed) {
  const fs::path folder = home.path() / "quilbar";
  fs::create_directories(folder);
  platform::ProfileFile(folder / "uninstall.ini").writeString("uninstall", "1", "/somewhere/else");
  ASSERT_EQ(install(test::sampleHeader(4), threeAndThree(), folder).result, InstallResult::Done);
  std::vector<std::string> list = listed(folder);
  EXPECT_EQ(list.back(), "quilbar/data");
  EXPECT_EQ(std::count(list.begin(), list.end(), "quilbar"), 0);
  for (const auto& p : list) EXPECT_EQ(p.find("somewhere"), std::string::npos);
}

TEST_F(InstallStep, TheUninstallRowOrFlagDecidesTheUninstaller) {
  struct Case {
    const char* name;
    std::int32_t version;
    std::int32_t registerUninstall;
    bool uninstallRow;
    bool uninstaller;
    bool unreg;
  };
  const Case cases[] = {
      {"version 2 with the flag", 2, 1, false, true, true},
      {"version 4, uninstall row, no flag", 4, 0, true, true, false},
      {"version 4, neither", 4, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupHeader header = test::sampleHeader(c.version);
    header.registerUninstall = c.registerUninstall;
    if (c.uninstallRow) header.shortcuts.push_back({platform::gbk("测试\\ 卸载文件 "), "", 1});
    const fs::path folder = home.path() / c.name;
    ASSERT_EQ(install(header, threeAndThree(), folder).result, InstallResult::Done);
    EXPECT_EQ(fs::exists(folder / "uninstall"), c.uninstaller);
    EXPECT_EQ(fs::exists(places.applications / kUninstallDesktopFile), c.uninstaller);
    platform::ProfileFile ini(folder / "uninstall.ini");
    EXPECT_EQ(ini.readString("unreg", "1", "-") != "-", c.unreg);
    EXPECT_EQ(ini.readString("Info", "title", "-") != "-", c.uninstaller);
    runUninstall(folder, places);
    EXPECT_FALSE(fs::exists(folder));
  }
}

TEST_F(InstallStep, TheUninstallerRemovesNothingOutsideItsPlaces) {
  const fs::path folder = home.path() / "quilbar";
  ASSERT_EQ(install(test::sampleHeader(4), threeAndThree(), folder).result, InstallResult::Done);
  const fs::path precious = home.path() / "source" / "precious.txt";
  platform::writeWholeFile(precious, "keep");
  platform::ProfileFile ini(folder / "uninstall.ini");
  const int last = static_cast<int>(uninstallPaths(folder).size());
  ini.writeString("uninstall", std::to_string(last + 1), precious.string());
  ini.writeString("uninstall", std::to_string(last + 2),
                  (folder / ".." / "source" / "quilbar-setup").string());
  UninstallResult result = runUninstall(folder, places);
  EXPECT_EQ(result.refused.size(), 2u);
  EXPECT_TRUE(fs::exists(precious));
  EXPECT_TRUE(fs::exists(options.uninstaller));
  EXPECT_FALSE(fs::exists(folder));
}

// A list written by someone else names the user's own files in the very
// folders the install writes into, a file reached through a link in the
// install folder, and the settings: none of it goes, and what the install
// made still does. A list in the home folder itself removes nothing.
TEST_F(InstallStep, ATamperedListRemovesOnlyWhatTheInstallMade) {
  const fs::path folder = home.path() / "quilbar";
  ASSERT_EQ(install(test::sampleHeader(4), threeAndThree(), folder).result, InstallResult::Done);
  const fs::path source = home.path() / "source";
  fs::create_directory_symlink(source, folder / "data" / "link");
  const struct {
    const char* name;
    fs::path file;
  } cases[] = {
      {"a file of the user's on the desktop", places.desktop / "thesis.odt"},
      {"another program's menu entry", places.applications / "editor.desktop"},
      {"a shortcut-like name that is not one", places.applications / "quilbar-shortcut-x.desktop"},
      {"the user's own font", places.fonts / "mine.ttf"},
      {"another program's icon", places.icons / "scalable" / "apps" / "editor.svg"},
      {"another program's type package", places.mimePackages / "editor.xml"},
      {"a file reached through a link in the install folder", source / "precious.txt"},
      {"the desktop's settings", places.config / "mimeapps.list.keep"},
      {"a file of the home", home.path() / ".profile"},
  };
  platform::ProfileFile ini(folder / "uninstall.ini");
  int key = static_cast<int>(uninstallPaths(folder).size());
  for (const auto& c : cases) {
    fs::create_directories(c.file.parent_path());
    // A type package the desktop's tools read as it stands.
    const char* content = c.file.extension() == ".xml"
                              ? "<?xml version=\"1.0\"?><mime-info "
                                "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\"/>"
                              : "keep";
    ASSERT_TRUE(platform::writeWholeFile(c.file, content)) << c.name;
    const bool throughLink = c.file.parent_path() == source;
    ini.writeString("uninstall", std::to_string(++key),
                    (throughLink ? folder / "data" / "link" / c.file.filename() : c.file).string());
  }
  const UninstallResult result = runUninstall(folder, places);
  EXPECT_EQ(result.refused.size(), std::size(cases));
  for (const auto& c : cases) EXPECT_TRUE(fs::exists(c.file)) << c.name;
  EXPECT_FALSE(fs::exists(places.applications / kDesignerDesktopFile));
  EXPECT_FALSE(fs::exists(places.desktop / kDesignerDesktopFile));

  // The home as the install folder, with a list of its own.
  const fs::path precious = source / "precious.txt";
  platform::ProfileFile homeList(home.path() / kUninstallListName);
  homeList.writeString("uninstall", "1", precious.string());
  const UninstallResult fromHome = runUninstall(home.path(), places);
  EXPECT_EQ(fromHome.removed, 0);
  EXPECT_TRUE(fs::exists(precious));
  EXPECT_TRUE(fs::exists(home.path() / kUninstallListName));
}

// Installed once, twice or three times into the same new folder (the later
// installs shipping one file fewer): the uninstall removes what every one of
// them made, the folders the first one made included.
TEST_F(InstallStep, AnInstallOverEarlierOnesUninstallsWhatTheyAllMade) {
  for (int times : {1, 2, 3}) {
    SCOPED_TRACE(times);
    const fs::path folder = home.path() / "opt" / "quilbar";
    for (int i = 1; i <= times; ++i) {
      test::DataFileContent content = threeAndThree();
      if (i > 1) content.files.erase(content.files.begin() + 1);  // read.txt
      ASSERT_EQ(install(test::sampleHeader(4), content, folder).result, InstallResult::Done);
    }
    const std::vector<std::string> list = listed(folder);
    for (const char* made : {"opt", "opt/quilbar", "opt/quilbar/read.txt", "opt/quilbar/data"})
      EXPECT_EQ(std::count(list.begin(), list.end(), made), 1) << made;
    UninstallResult removed = runUninstall(folder, places);
    EXPECT_TRUE(removed.refused.empty());
    EXPECT_TRUE(removed.kept.empty());
    EXPECT_EQ(leftInHome(), (std::vector<std::string>{"Desktop/"}));
  }
}

// A failed install over an earlier one leaves the earlier one as it was:
// the files it had overwritten come back byte for byte, its list too.
TEST_F(InstallStep, AFailedInstallPutsBackTheFilesItOverwrote) {
  const fs::path folder = home.path() / "quilbar";
  ASSERT_EQ(install(test::sampleHeader(4), threeAndThree(), folder).result, InstallResult::Done);
  const std::vector<std::string> before = test::treeOf(folder);
  const std::optional<std::string> listBefore = platform::readWholeFile(folder / "uninstall.ini");
  test::DataFileContent newer = threeAndThree();
  newer.files[0].content = "prog2";
  newer.files[0].size = 5;
  newer.files[1].content = "hello2";
  newer.files[1].size = 6;
  newer.tree[1].content = "alpha2";
  newer.tree[2].name = "..";  // fails after every file was written
  EXPECT_EQ(install(test::sampleHeader(4), newer, folder).result, InstallResult::Failed);
  EXPECT_EQ(test::treeOf(folder), before);
  EXPECT_EQ(*platform::readWholeFile(folder / "quilbar"), "prog");
  EXPECT_EQ(*platform::readWholeFile(folder / "read.txt"), "hello");
  EXPECT_EQ(*platform::readWholeFile(folder / "data" / "a.txt"), "alpha");
  EXPECT_EQ(platform::readWholeFile(folder / "uninstall.ini"), listBefore);
  // A whole install over it replaces them and leaves nothing beside them.
  newer.tree[2].name = "deep";
  ASSERT_EQ(install(test::sampleHeader(4), newer, folder).result, InstallResult::Done);
  EXPECT_EQ(test::treeOf(folder), before);
  EXPECT_EQ(*platform::readWholeFile(folder / "quilbar"), "prog2");
}

// LinkFileName names the desktop launcher only when one was made.
TEST_F(InstallStep, TheListNamesADesktopLauncherOnlyWhenOneWasMade) {
  for (bool desktop : {true, false}) {
    SCOPED_TRACE(desktop);
    if (!desktop) fs::remove_all(places.desktop);
    const fs::path folder = home.path() / (desktop ? "with" : "without");
    ASSERT_EQ(install(test::sampleHeader(4), threeAndThree(), folder).result, InstallResult::Done);
    const fs::path link = places.desktop / kDesignerDesktopFile;
    EXPECT_EQ(fs::exists(link), desktop);
    EXPECT_EQ(platform::ProfileFile(folder / "uninstall.ini").readString("Info", "LinkFileName", "-"),
              desktop ? link.string() : "-");
    runUninstall(folder, places);
  }
  EXPECT_EQ(leftInHome(), std::vector<std::string>{});
}

// The unattended install makes the designer the default application of its
// types in mimeapps.list; the uninstall takes out those lines and only
// those: the user's own, older and newer, stay, and a file or folder the
// install made goes with the last line.
TEST_F(InstallStep, TheUninstallTakesBackTheDefaultApplicationLinesItAdded) {
  if (QStandardPaths::findExecutable("xdg-mime").isEmpty()) GTEST_SKIP() << "xdg-mime is not installed";
  const fs::path list = places.config / "mimeapps.list";
  struct Case {
    const char* name;
    std::optional<std::string> before;  // the file before the install; none: no folder either
    const char* userLine;               // added by the user after the install ("" none)
  };
  const Case cases[] = {
      {"no settings folder", std::nullopt, ""},
      {"no settings folder, a line of the user's since", std::nullopt, "text/csv=calc.desktop"},
      {"the user's defaults", "[Default Applications]\ntext/plain=gedit.desktop\n", "text/csv=calc.desktop"},
      {"the user's other sections", "[Added Associations]\nimage/png=gimp.desktop;\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(places.config);
    if (c.before) {
      fs::create_directories(places.config);
      platform::writeWholeFile(list, *c.before);
    }
    const fs::path data = home.path() / "source" / "setup.dat";
    test::writeDataFile(data, test::sampleHeader(4), threeAndThree());
    const fs::path folder = home.path() / "opt" / "quilbar";
    ASSERT_EQ(runUnattendedInstall(data.string(), folder.string(), InstallScope::User), 0);
    const std::string installed = platform::readWholeFile(list).value_or("");
    EXPECT_NE(installed.find("application/x-quilbar-label=quilbar.desktop"), std::string::npos) << installed;
    const std::string userLine = c.userLine;
    if (!userLine.empty()) platform::writeWholeFile(list, installed + userLine + "\n");
    // The settings folder the install made stays, and is said to, while
    // the user's line holds it.
    const bool userKeepsFolder = !c.before && !userLine.empty();
    EXPECT_EQ(runUninstallCommand(folder.string(), true), userKeepsFolder ? 1 : 0);
    if (!c.before && userLine.empty()) {
      EXPECT_EQ(leftInHome(), (std::vector<std::string>{"Desktop/"}));
      continue;
    }
    const std::string left = platform::readWholeFile(list).value_or("(none)");
    EXPECT_EQ(left.find("quilbar"), std::string::npos) << left;
    if (!userLine.empty()) {
      EXPECT_NE(left.find(userLine), std::string::npos) << left;
    }
    if (c.before) {
      EXPECT_EQ(left.rfind(*c.before, 0), 0u) << left;
    }
  }
}

}  // namespace
}  // namespace qb::installer
