// The setup wizard as the installer's start-up opens it from a data file:
// its pages in order with the licence and read-me pages passed over when
// they have no text, the quit question, the empty-folder refusal, the copy
// with Cancel, and Finish. Message boxes and the folder chooser are
// answered from a script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "installer/fatal_error.h"
#include "installer/page_header.h"
#include "installer/setup_frame.h"
#include "installer/setup_run.h"
#include "installer/setup_wizard.h"
#include "installer/setup_wizard_names.h"
#include "installer/wizard_flow.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/scripted_dialogs.h"
#include "support/setup_fixture.h"
#include "support/widget_tests.h"

namespace fs = std::filesystem;
using qb::platform::MessageAnswer;

namespace qb::installer {
namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

class Wizard : public ::testing::Test {
 protected:
  void SetUp() override {
    qb::test::ensureApplication();
    previousHandler = setFatalErrorHandler([this](const std::string& m) { fatal.push_back(m); });
    startFolder = fs::current_path();
  }
  void TearDown() override {
    setFatalErrorHandler(previousHandler);
    fs::current_path(startFolder);  // Finish makes the install folder current
  }

  // Starts the installer on a data file of `header` and the small product.
  std::unique_ptr<SetupRun> start(SetupHeader header) {
    dataFile = home.path() / "setup.dat";
    test::writeDataFile(dataFile, std::move(header), test::sampleContent());
    return std::make_unique<SetupRun>(std::vector<std::string>{"--user", dataFile.string()});
  }

  template <typename W>
  static W* control(SetupRun& run, platform::ControlName name) {
    W* w = platform::findControl<W>(*run.wizard(), name);
    EXPECT_TRUE(w) << name;
    return w;
  }
  static void click(SetupRun& run, platform::ControlName button) {
    QTest::mouseClick(control<QPushButton>(run, button), Qt::LeftButton);
  }
  static void next(SetupRun& run) { click(run, installer::setup_wizard::下一步按钮); }
  static void back(SetupRun& run) { click(run, installer::setup_wizard::上一步按钮); }
  static void accept(SetupRun& run) {
    QTest::mouseClick(control<QRadioButton>(run, installer::setup_wizard::接受单选框), Qt::LeftButton);
  }
  static QString caption(SetupRun& run) {
    return control<PageHeader>(run, installer::setup_wizard::画板1)->caption();
  }
  static void typeFolder(SetupRun& run, const fs::path& folder) {
    QLineEdit* edit = control<QLineEdit>(run, installer::setup_wizard::目录编辑框);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(folder.string()));
  }
  // From the welcome page to the ready page with the licence accepted.
  static void toReadyPage(SetupRun& run) {
    next(run);
    accept(run);
    next(run);
    next(run);
    next(run);
    ASSERT_EQ(run.wizard()->currentPage(), kReadyPage);
  }

  test::TemporaryHome home;
  fs::path dataFile;
  platform::ScriptedDialogs dialogs;
  platform::DialogsScope scope{dialogs};
  std::vector<std::string> fatal;
  FatalErrorHandler previousHandler;
  fs::path startFolder;
};

TEST_F(Wizard, PagesWithoutTextArePassedOverBothWays) {
  struct Case {
    const char* name;
    bool licence;
    bool readme;
    std::vector<int> forward;   // pages after each Next from the welcome page to the ready page
    std::vector<int> backward;  // pages after each Back from the ready page
  };
  const Case cases[] = {
      {"both", true, true, {1, 2, 3, 4}, {3, 2, 1}},
      {"neither", false, false, {3, 4}, {3, 0}},
      {"licence only", true, false, {1, 3, 4}, {3, 1}},
      {"read-me only", false, true, {2, 3, 4}, {3, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupHeader header = test::sampleHeader(4);
    if (!c.licence) header.licenceText.clear();
    if (!c.readme) header.readmeText.clear();
    auto run = start(header);
    ASSERT_EQ(run->wizard()->currentPage(), kWelcomePage);
    std::vector<int> seen;
    for (std::size_t i = 0; i < c.forward.size(); ++i) {
      if (run->wizard()->currentPage() == kLicencePage) accept(*run);
      next(*run);
      seen.push_back(run->wizard()->currentPage());
    }
    EXPECT_EQ(seen, c.forward);
    EXPECT_EQ(caption(*run), u("开始安装"));
    seen.clear();
    for (std::size_t i = 0; i < c.backward.size(); ++i) {
      back(*run);
      seen.push_back(run->wizard()->currentPage());
    }
    EXPECT_EQ(seen, c.backward);
    // The licence page is always entered with "我不接受" selected and Next off.
    if (run->wizard()->currentPage() == kLicencePage) {
      EXPECT_TRUE(control<QRadioButton>(*run, installer::setup_wizard::不接受单选框)->isChecked());
      EXPECT_FALSE(control<QPushButton>(*run, installer::setup_wizard::下一步按钮)->isEnabled());
    }
    EXPECT_TRUE(dialogs.messages().empty());
  }
}

TEST_F(Wizard, RefusingTheLicenceAsksBeforeQuitting) {
  auto run = start(test::sampleHeader(4));
  next(*run);
  ASSERT_EQ(run->wizard()->currentPage(), kLicencePage);
  EXPECT_TRUE(control<QPushButton>(*run, installer::setup_wizard::上一步按钮)->isEnabled());
  EXPECT_FALSE(control<QPushButton>(*run, installer::setup_wizard::下一步按钮)->isEnabled());
  dialogs.answerMessage(MessageAnswer::No);
  back(*run);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].title, u("询问"));
  EXPECT_EQ(run->wizard()->currentPage(), kLicencePage);
  EXPECT_FALSE(run->ended());
  dialogs.answerMessage(MessageAnswer::Yes);
  back(*run);
  EXPECT_TRUE(run->ended());
  // A quit keeps the data file for another try.
  EXPECT_TRUE(fs::exists(dataFile));
}

// The quit question as the real message box shows it: Enter answers 否,
// so a user who presses it keeps installing.
TEST_F(Wizard, EnterOnTheQuitQuestionKeepsInstalling) {
  auto run = start(test::sampleHeader(4));
  next(*run);
  ASSERT_EQ(run->wizard()->currentPage(), kLicencePage);
  platform::QtDialogs real;
  platform::DialogsScope shown{real};
  QString asked;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    asked = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Return);
  });
  back(*run);
  EXPECT_EQ(asked, u("询问"));
  EXPECT_EQ(run->wizard()->currentPage(), kLicencePage);
  EXPECT_FALSE(run->ended());
}

TEST_F(Wizard, InstallsThroughThePagesAndFinishes) {
  auto run = start(test::sampleHeader(4));
  const QString proposed = control<QLineEdit>(*run, installer::setup_wizard::目录编辑框)->text();
  EXPECT_EQ(proposed.toStdString(), (home.path() / ".local" / "opt" / "quilbar").string());
  next(*run);
  accept(*run);
  next(*run);
  next(*run);
  const fs::path folder = home.path() / "Label Apps" / "quilbar";
  typeFolder(*run, folder);
  // Enter in the folder box is Next.
  QTest::keyClick(control<QLineEdit>(*run, installer::setup_wizard::目录编辑框), Qt::Key_Return);
  ASSERT_EQ(run->wizard()->currentPage(), kReadyPage);
  next(*run);
  ASSERT_TRUE(fatal.empty()) << fatal.front();
  EXPECT_EQ(run->wizard()->currentPage(), kDonePage);
  EXPECT_EQ(caption(*run), u("安装成功!"));
  EXPECT_EQ(control<QPushButton>(*run, installer::setup_wizard::取消按钮)->text(), u("完成(&F)"));
  EXPECT_TRUE(control<QPushButton>(*run, installer::setup_wizard::下一步按钮)->isHidden());
  EXPECT_FALSE(control<QCheckBox>(*run, installer::setup_wizard::退出启动选择框)->isHidden());
  EXPECT_EQ(control<QProgressBar>(*run, installer::setup_wizard::复制进度条)->value(), 100);
  EXPECT_TRUE(fs::exists(folder / "data" / "a.txt"));
  qb::test::screenshot(*run->wizard(), "installer_done_page");
  click(*run, installer::setup_wizard::取消按钮);
  EXPECT_TRUE(run->ended());
  EXPECT_TRUE(dialogs.messages().empty());  // Finish asks nothing
  EXPECT_FALSE(fs::exists(dataFile));       // the one-use data file is gone after the install
  EXPECT_EQ(fs::current_path(), folder);
}

TEST_F(Wizard, AnEmptyFolderIsRefusedOnTheReadyPage) {
  auto run = start(test::sampleHeader(4));
  toReadyPage(*run);
  back(*run);
  typeFolder(*run, "  /");
  next(*run);
  next(*run);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].text, u("所输入安装目录不能为空。"));
  EXPECT_EQ(dialogs.messages()[0].title, u("错误"));
  EXPECT_EQ(run->wizard()->currentPage(), kReadyPage);
  EXPECT_FALSE(control<QPushButton>(*run, installer::setup_wizard::下一步按钮)->isHidden());
}

TEST_F(Wizard, CancelDuringTheCopyAsksAtTheNextPause) {
  struct Case {
    const char* name;
    MessageAnswer answer;
    int page;  // after the copy; -1: the wizard closed
  };
  const Case cases[] = {{"go on", MessageAnswer::No, kDonePage}, {"quit", MessageAnswer::Yes, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = start(test::sampleHeader(4));
    const fs::path folder = home.path() / c.name;
    toReadyPage(*run);
    back(*run);
    typeFolder(*run, folder);
    next(*run);
    dialogs.answerMessage(c.answer);
    QTimer::singleShot(0, control<QPushButton>(*run, installer::setup_wizard::取消按钮),
                       [&] { click(*run, installer::setup_wizard::取消按钮); });
    next(*run);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, u("询问"));
    if (c.page < 0) {
      EXPECT_TRUE(run->ended());
      EXPECT_FALSE(fs::exists(folder));  // nothing of the quit install is left
      EXPECT_TRUE(fs::exists(dataFile));
    } else {
      EXPECT_EQ(run->wizard()->currentPage(), c.page);
      EXPECT_TRUE(fs::exists(folder / "quilbar"));
    }
    dialogs = platform::ScriptedDialogs();
  }
}

TEST_F(Wizard, CloseRequestAsksUntilTheInstallIsDone) {
  auto run = start(test::sampleHeader(4));
  dialogs.answerMessage(MessageAnswer::No);
  run->wizard()->close();
  EXPECT_FALSE(run->ended());
  EXPECT_TRUE(run->wizard()->isVisible());
  toReadyPage(*run);
  next(*run);
  ASSERT_EQ(run->wizard()->currentPage(), kDonePage);
  run->wizard()->close();
  EXPECT_TRUE(run->ended());
  EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(Wizard, BrowseTakesTheChosenFolderAndKeepsTheTextOnCancel) {
  auto run = start(test::sampleHeader(2));
  next(*run);
  accept(*run);
  next(*run);
  next(*run);
  QLineEdit* edit = control<QLineEdit>(*run, installer::setup_wizard::目录编辑框);
  const QString before = edit->text();
  dialogs.cancelFolder();
  click(*run, installer::setup_wizard::浏览目录按钮);
  EXPECT_EQ(edit->text(), before);
  dialogs.answerFolder("/srv/labels");
  click(*run, installer::setup_wizard::浏览目录按钮);
  EXPECT_EQ(edit->text(), u("/srv/labels"));
  ASSERT_EQ(dialogs.folders().size(), 2u);
  EXPECT_EQ(dialogs.folders()[0].prompt, u("请输入欲安装到的目录:"));
}

TEST_F(Wizard, StartUpRefusesWhatItCannotInstallFrom) {
  const fs::path junk = home.path() / "junk.dat";
  std::ofstream(junk) << "not a data file";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {"no argument", {}, "命令行错误!"},
      {"two arguments", {"a.dat", "b.dat"}, "命令行错误!"},
      {"no such file", {(home.path() / "none.dat").string()}, "数据文件名不存在!"},
      {"a folder", {home.path().string()}, "打开数据文件失败!"},
      {"not a data file", {junk.string()}, "读取或解析数据文件失败!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fatal.clear();
    SetupRun run(c.args);
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.wizard(), nullptr);
    ASSERT_EQ(fatal.size(), 1u);
    EXPECT_EQ(fatal[0], c.message);
  }
}

TEST_F(Wizard, TheFrameStandsBehindTheWizardUnlessItStandsAlone) {
  SetupHeader header = test::sampleHeader(4);
  auto run = start(header);
  EXPECT_TRUE(run->frame()->isVisible());
  EXPECT_EQ(run->frame()->windowTitle(), u("测试标签 安装"));
  EXPECT_EQ(run->wizard()->windowTitle(), u("测试标签"));
  EXPECT_EQ(run->wizard()->windowModality(), Qt::ApplicationModal);
  // Maximized into the work area: a window manager keeps its caption bar on
  // screen, which a frame as large as the whole screen would push off.
  EXPECT_TRUE(run->frame()->windowState() & Qt::WindowMaximized);
  const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect inside = run->frame()->geometry();
  EXPECT_LE(inside.width(), work.width());
  EXPECT_LE(inside.height(), work.height());
  run.reset();
  header.wizardOnly = true;
  run = start(header);
  EXPECT_FALSE(run->frame()->isVisible());
  EXPECT_EQ(run->wizard()->windowModality(), Qt::NonModal);
  EXPECT_TRUE(run->wizard()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
}  // namespace qb::installer
