// The label menu's recent-file list as a user meets it: the items Recent1 to
// Recent8 of the real main window, the list stored in Qsystem.ini
// [Recent File List], the commands that feed it, and reopening a label from
// it with the dialogs answered from a script.
#include "app/label/recent_files.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/frame/command_registry.h"
#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/frame/label_history.h"
#include "app/shell/main_window.h"
#include "document/label_document.h"
#include "editor/canvas/canvas_editor.h"
#include "file/label_file_reader.h"
#include "file/label_file_writer.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "platform/recent_documents.h"
#include "platform/text.h"
#include "support/label_file_window.h"

namespace app = qb::app;
namespace document = qb::document;
using qb::platform::MessageAnswer;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

class RecentFilesTest : public qb::apptest::LabelFileWindowTest {
 protected:
  void SetUp() override {
    LabelFileWindowTest::SetUp();
    app::loadRecentFiles(window.get());
  }
  // What a test queued for the desktop's list is done before the next one
  // lays out a list of its own.
  void TearDown() override {
    EXPECT_TRUE(qb::platform::waitForDesktopRecentList(std::chrono::seconds(10)));
    LabelFileWindowTest::TearDown();
  }

  // The list becomes these paths, the first one given entry 1.
  void listExactly(const std::vector<std::string>& paths) {
    app::writeRecentFiles({});
    for (auto p = paths.rbegin(); p != paths.rend(); ++p) app::addRecentFile(*p, window.get());
  }
  // Keys 1 to 8 of [Recent File List] as the file holds them.
  std::vector<std::string> stored() {
    std::vector<std::string> keys;
    for (int k = 1; k <= 8; ++k)
      keys.push_back(qb::platform::settingsFile().readString("Recent File List", std::to_string(k), "?"));
    return keys;
  }
  // The captions of the recent items the menu shows, in order.
  std::vector<QString> shownItems() {
    std::vector<QString> captions;
    for (int n = 1; n <= 8; ++n)
      if (QAction* item = recentItem(n); item->isVisible()) captions.push_back(item->text());
    return captions;
  }
  bool separatorShown() {
    const QList<QAction*> items = window->findChild<QMenu*>(u(" 标签(&F) "))->actions();
    const qsizetype exit = items.indexOf(window->menuAction(u("退出(&Q)")));
    EXPECT_TRUE(exit > 0 && items[exit - 1]->isSeparator());
    return items[exit - 1]->isVisible();
  }
  QAction* recentItem(int n) { return window->menuAction(u("Recent") + QString::number(n)); }
};

std::vector<std::string> keys(std::vector<std::string> entries) {
  entries.resize(8);
  return entries;
}

// How long a test waits for the desktop's list: far more than its work
// takes, far less than the test's own limit.
constexpr std::chrono::milliseconds kListWait{10000};

// The desktop's list as another program left it: one entry of gedit's;
// `doctype` adds the XBEL document type, `name` names its file.
std::string otherProgramsList(const std::string& name = "other.txt", bool doctype = false) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
         std::string(doctype
                         ? "<!DOCTYPE xbel PUBLIC \"+//IDN python.org//DTD XML Bookmark Exchange "
                           "Language 1.0//EN//XML\" \"http://www.python.org/topics/xml/dtds/xbel-1.0.dtd\">\n"
                         : "") +
         "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/"
         "desktop-bookmarks\" xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\">"
         "<bookmark href=\"file:///tmp/" +
         name +
         "\" added=\"2026-01-01T00:00:00Z\" "
         "modified=\"2026-01-01T00:00:00Z\" visited=\"2026-01-01T00:00:00Z\"><info><metadata "
         "owner=\"http://freedesktop.org\"><mime:mime-type type=\"text/plain\"/><bookmark:"
         "applications><bookmark:application name=\"gedit\" exec=\"gedit %u\" "
         "modified=\"2026-01-01T00:00:00Z\" count=\"1\"/></bookmark:applications></metadata>"
         "</info></bookmark></xbel>\n";
}

// What a list file is on disk, its link not followed, and what it holds
// when it is a small regular file.
struct ListOnDisk {
  std::filesystem::file_type type = std::filesystem::file_type::none;
  std::uintmax_t size = 0;
  std::string bytes;
  bool operator==(const ListOnDisk&) const = default;
};
ListOnDisk onDisk(const std::filesystem::path& list) {
  ListOnDisk seen;
  std::error_code error;
  seen.type = std::filesystem::symlink_status(list, error).type();
  if (seen.type != std::filesystem::file_type::regular) return seen;
  seen.size = std::filesystem::file_size(list, error);
  if (seen.size < (1u << 20)) seen.bytes = qb::apptest::readFile(list);
  return seen;
}

// The most this process has held so far, in kilobytes.
long peakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

// The label menu holds the entries that have a file, in order before the
// separator above 退出, and no other: a screen reader meets no hidden
// "Recent3" … "Recent8".
TEST_F(RecentFilesTest, OnlyTheEntriesWithAFileAreInTheMenuAndItsAccessibleTree) {
  auto* menu = window->findChild<QMenu*>(u(" 标签(&F) "));
  ASSERT_NE(menu, nullptr);
  const std::vector<std::string> paths = {"/l/a.qbx", "/l/b.qbx", "/l/c.qbx", "/l/d.qbx",
                                          "/l/e.qbx", "/l/f.qbx", "/l/g.qbx", "/l/h.qbx"};
  for (size_t count : {size_t(0), size_t(2), size_t(8), size_t(1)}) {
    SCOPED_TRACE(count);
    listExactly({paths.begin(), paths.begin() + std::ptrdiff_t(count)});
    const QList<QAction*> items = menu->actions();
    const qsizetype exit = items.indexOf(window->menuAction(u("退出(&Q)")));
    ASSERT_GT(exit, qsizetype(count));
    for (int n = 1; n <= 8; ++n) {
      const qsizetype at = items.indexOf(recentItem(n));
      if (n <= int(count)) {
        EXPECT_EQ(at, exit - 1 - qsizetype(count) + (n - 1))
            << "entry " << n << " in order before the separator";
      } else {
        EXPECT_EQ(at, -1) << "entry " << n << " has no file";
      }
    }
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(tree, nullptr);
    for (int i = 0; i < tree->childCount(); ++i) {
      const QString name = tree->child(i)->text(QAccessible::Name);
      EXPECT_FALSE(name.startsWith(u("Recent"))) << name.toStdString();
    }
  }
}

TEST_F(RecentFilesTest, AddingMovesAPathToTheTopAndKeepsEight) {
  EXPECT_TRUE(shownItems().empty());
  EXPECT_FALSE(separatorShown());
  listExactly({"/l/a.qbx", "/l/b.qbx", "/l/c.qbx", "/l/d.qbx", "/l/e.qbx"});
  app::addRecentFile("/l/c.qbx", window.get());
  EXPECT_EQ(stored(), keys({"/l/c.qbx", "/l/a.qbx", "/l/b.qbx", "/l/d.qbx", "/l/e.qbx"}));
  EXPECT_EQ(shownItems(), (std::vector<QString>{u("&1 c"), u("&2 a"), u("&3 b"), u("&4 d"), u("&5 e")}));
  EXPECT_TRUE(separatorShown());
  EXPECT_EQ(app::recentFiles().size(), 5u);

  for (const char* p : {"/l/f.qbx", "/l/g.qbx", "/l/h.qbx", "/l/i.qbx"}) app::addRecentFile(p, window.get());
  // The ninth path pushed the oldest out of the menu and out of the file.
  EXPECT_EQ(stored(), keys({"/l/i.qbx", "/l/h.qbx", "/l/g.qbx", "/l/f.qbx", "/l/c.qbx", "/l/a.qbx",
                            "/l/b.qbx", "/l/d.qbx"}));
  EXPECT_EQ(shownItems().size(), 8u);
  EXPECT_EQ(qb::apptest::readFile(folder / "Qsystem.ini").find("/l/e.qbx"), std::string::npos);
}

TEST_F(RecentFilesTest, PathsDifferingInCaseAreTwoEntries) {
  listExactly({"/l/Shelf.qbx", "/l/shelf.qbx"});
  EXPECT_EQ(shownItems(), (std::vector<QString>{u("&1 Shelf"), u("&2 shelf")}));
}

// A hand-edited file with gaps: the menu closes them up, and the next change
// writes the list from key 1 on.
TEST_F(RecentFilesTest, GapsInTheFileAreClosedUp) {
  qb::platform::settingsFile().writeString("Recent File List", "1", "");
  qb::platform::settingsFile().writeString("Recent File List", "5", "/l/only.qbx");
  app::loadRecentFiles(window.get());
  EXPECT_EQ(shownItems(), std::vector<QString>{u("&1 only")});
  EXPECT_TRUE(separatorShown());
  app::addRecentFile("/l/next.qbx", window.get());
  EXPECT_EQ(stored(), keys({"/l/next.qbx", "/l/only.qbx"}));
  // An "&" of a file name is shown, not taken as the item's access key.
  app::addRecentFile("/l/R&D.qbx", window.get());
  EXPECT_EQ(shownItems().front(), u("&1 R&&D"));
}

// Every command that gives the label a path puts it first; a save to the
// path it has already changes nothing.
TEST_F(RecentFilesTest, OpeningAndSavingFeedTheList) {
  const std::string opened = writeLabel("opened.qbx", 40.0f);
  openThroughCommand(opened);
  EXPECT_EQ(app::recentFiles(), std::vector<std::string>{opened});

  const std::string copy = (folder / "copy.qbx").string();
  dialogs.answerFile(qb::platform::toQString(copy));
  app::commands().run(app::Command::saveAsCommand);
  EXPECT_EQ(app::recentFiles(), (std::vector<std::string>{copy, opened}));

  app::addRecentFile(opened, window.get());
  app::commands().run(app::Command::saveLabelCommand);
  EXPECT_EQ(app::recentFiles(), (std::vector<std::string>{opened, copy}));

  // A label never saved: Save asks for the path and lists it.
  document() = qb::apptest::whiteLabel();
  document().documentOpen = 1;
  const std::string fresh = (folder / "fresh.qbx").string();
  dialogs.answerFile(qb::platform::toQString(fresh));
  app::commands().run(app::Command::saveLabelCommand);
  EXPECT_EQ(app::recentFiles(), (std::vector<std::string>{fresh, opened, copy}));
  EXPECT_EQ(stored(), keys({fresh, opened, copy}));
}

TEST_F(RecentFilesTest, ReopeningFromTheMenuMovesTheEntryFirst) {
  std::vector<std::string> labels;
  for (int i = 1; i <= 5; ++i)
    labels.push_back(writeLabel("l" + std::to_string(i) + ".qbx", 10.0f * float(i)));
  openThroughCommand(writeLabel("current.qbx", 99.0f));
  listExactly(labels);
  editWidth(98.0f);
  qb::render::EditingState& editing = qb::app::programDesigner().editor().editing();
  editing.toolMode = qb::render::kDrawingMode;
  dialogs.answerMessage(MessageAnswer::No);

  recentItem(3)->trigger();
  EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("当前标签已经被修改，请问是否保存？")});
  EXPECT_EQ(document().currentFilePath, labels[2]);
  EXPECT_EQ(document().labelPage.width, 30.0f);
  EXPECT_EQ(document().documentModified, 0);
  EXPECT_EQ(app::undoHistory().count(), 1);
  EXPECT_EQ(window->windowTitle(), u("Quilbar 通用条码标签设计系统 - ") + qb::platform::toQString(labels[2]));
  EXPECT_EQ(stored(), keys({labels[2], labels[0], labels[1], labels[3], labels[4]}));
  EXPECT_EQ(shownItems(), (std::vector<QString>{u("&1 l3"), u("&2 l1"), u("&3 l2"), u("&4 l4"), u("&5 l5")}));
  if (QMenu* menu = window->findChild<QMenu*>(u(" 标签(&F) "))) {
    menu->popup(QPoint(0, 0));
    qb::apptest::screenshot(*menu, "label_menu_recent_files");
    menu->hide();
  }
  // A recent label keeps the drawing tool; the open is over.
  EXPECT_EQ(editing.toolMode, qb::render::kDrawingMode);
  EXPECT_EQ(editing.openingLabelFile, 0);
}

// The open label's own entry reads it again after the save question, as
// another entry does: 否 gives the saved label back.
TEST_F(RecentFilesTest, TheOpenLabelsEntryReadsItAgainAfterTheQuestion) {
  const std::string current = writeLabel("current.qbx", 20.0f);
  openThroughCommand(current);
  const std::string other = writeLabel("other.qbx", 30.0f);
  listExactly({other, current});
  editWidth(21.0f);
  dialogs = qb::apptest::OpeningWatchDialogs{};
  dialogs.answerMessage(MessageAnswer::No);
  recentItem(2)->trigger();
  EXPECT_EQ(dialogs.messageTexts(), std::vector<QString>{u("当前标签已经被修改，请问是否保存？")});
  EXPECT_EQ(app::recentFiles()[0], current);
  EXPECT_EQ(document().labelPage.width, 20.0f);
  EXPECT_EQ(document().documentModified, 0);
}

// A gone file, or a folder under the entry's name: one message, the entry
// leaves menu and file, the open label stays as it is without a question.
TEST_F(RecentFilesTest, AMissingFileIsReportedAndDropped) {
  std::filesystem::create_directories(folder / "folder.qbx");
  for (const std::string& missing : {(folder / "gone.qbx").string(), (folder / "folder.qbx").string()}) {
    SCOPED_TRACE(missing);
    const std::string first = writeLabel("first.qbx", 10.0f), last = writeLabel("last.qbx", 30.0f);
    document() = document::LabelDocument{};
    openThroughCommand(writeLabel("current.qbx", 50.0f));
    listExactly({first, missing, last});
    editWidth(51.0f);
    dialogs = qb::apptest::OpeningWatchDialogs{};

    recentItem(2)->trigger();
    EXPECT_EQ(dialogs.messageTexts(),
              std::vector<QString>{u("打开标签“") + qb::platform::toQString(missing) + u("”失败！")});
    EXPECT_EQ(dialogs.messages().front().icon, qb::platform::MessageIcon::Stop);
    EXPECT_EQ(stored(), keys({first, last}));
    EXPECT_EQ(shownItems(), (std::vector<QString>{u("&1 first"), u("&2 last")}));
    EXPECT_EQ(document().currentFilePath, (folder / "current.qbx").string());
    EXPECT_EQ(document().labelPage.width, 51.0f);
    EXPECT_EQ(document().documentModified, 1);
  }
}

// Cancel keeps the list as it was; No moves the entry first even when its
// file then does not open, and the label stays.
TEST_F(RecentFilesTest, TheSaveQuestionDecidesTheOrder) {
  const struct {
    int line;
    MessageAnswer answer;
    bool moved;
  } rows[] = {
      {__LINE__, MessageAnswer::Cancel, false},
      {__LINE__, MessageAnswer::No, true},
  };
  const std::string broken = (folder / "broken.qbx").string();
  std::ofstream(broken) << "not a label";
  for (const auto& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    const std::string a = writeLabel("a.qbx", 10.0f), b = writeLabel("b.qbx", 20.0f);
    document() = document::LabelDocument{};
    openThroughCommand(writeLabel("current.qbx", 50.0f));
    listExactly({a, b, broken});
    editWidth(51.0f);
    dialogs = qb::apptest::OpeningWatchDialogs{};
    dialogs.answerMessage(row.answer);

    recentItem(3)->trigger();
    EXPECT_EQ(stored(), row.moved ? keys({broken, a, b}) : keys({a, b, broken}));
    EXPECT_EQ(document().currentFilePath, (folder / "current.qbx").string());
    EXPECT_EQ(document().labelPage.width, 51.0f);
    EXPECT_EQ(qb::app::programDesigner().editor().editing().openingLabelFile, 0);
  }
}

// The password of a protected recent label is asked while the open is under
// way, so that the canvas takes no undo step meanwhile.
TEST_F(RecentFilesTest, TheOpenIsUnderWayDuringItsQuestions) {
  listExactly({writeLabel("locked.qbx", 44.0f, "pw")});
  dialogs.answerInput("pw");
  recentItem(1)->trigger();
  EXPECT_EQ(dialogs.flagsSeen, std::vector<int>{1});
  EXPECT_EQ(document().labelPage.width, 44.0f);
  EXPECT_EQ(qb::app::programDesigner().editor().editing().openingLabelFile, 0);
}

// An opened label reaches the desktop's list of recent files too, read
// back with GLib as the desktops read it: its URI, its MIME type, the
// program that opened it; the other programs' entries stay.
TEST_F(RecentFilesTest, OpenedLabelsReachTheDesktopsRecentList) {
  const std::filesystem::path list = qb::platform::desktopRecentListPath();
  std::filesystem::create_directories(list.parent_path());
  std::ofstream(list) << otherProgramsList();
  const std::string path = writeLabel("shelf label.qbx", 40.0f);
  openThroughCommand(path);
  ASSERT_TRUE(qb::platform::waitForDesktopRecentList(kListWait));
  GBookmarkFile* read = g_bookmark_file_new();
  ASSERT_TRUE(g_bookmark_file_load_from_file(read, list.c_str(), nullptr));
  gchar* uri = g_filename_to_uri(qb::platform::toNativePath(path).c_str(), nullptr, nullptr);
  EXPECT_TRUE(g_bookmark_file_has_item(read, uri));
  gchar* mime = g_bookmark_file_get_mime_type(read, uri, nullptr);
  EXPECT_STREQ(mime, "application/x-quilbar-label");
  EXPECT_TRUE(g_bookmark_file_has_application(read, uri, "Quilbar", nullptr));
  EXPECT_TRUE(g_bookmark_file_has_item(read, "file:///tmp/other.txt"));
  g_free(mime);
  g_free(uri);
  g_bookmark_file_free(read);
}

// A list that is no list file a program can read whole — a named pipe, a
// link to a device that never ends, a file past the bound, one byte that is
// not UTF-8, a document type GLib would not write back — is left exactly as
// it is, and opening a label neither waits
// on it nor reads it into memory: this entry is skipped.
TEST_F(RecentFilesTest, ADesktopListThatDoesNotReadIsLeftAsItIs) {
  namespace fs = std::filesystem;
  const fs::path list = qb::platform::desktopRecentListPath();
  fs::create_directories(list.parent_path());
  const struct {
    const char* name;
    std::function<void()> make;
  } rows[] = {
      {"a named pipe", [&] { ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", list); }},
      {"a list of 100 MB",
       [&] {
         std::ofstream(list) << otherProgramsList();
         fs::resize_file(list, std::uintmax_t{100} << 20);
       }},
      {"a byte that is not UTF-8",
       [&] {
         std::ofstream(list) << otherProgramsList(
             "oth\xFF"
             "er.txt");
       }},
      {"a document type", [&] { std::ofstream(list) << otherProgramsList("other.txt", true); }},
      {"a document type with an entity",
       [&] {
         std::string text = otherProgramsList("&o;.txt");
         text.insert(text.find("<xbel"), "<!DOCTYPE xbel [ <!ENTITY o \"other\"> ]>\n");
         std::ofstream(list) << text;
       }},
  };
  const std::string label = writeLabel("shelf.qbx", 40.0f);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(list);
    row.make();
    const ListOnDisk before = onDisk(list);
    const long peak = peakKilobytes();
    openThroughCommand(label);
    EXPECT_EQ(document().currentFilePath, label);
    EXPECT_TRUE(qb::platform::waitForDesktopRecentList(kListWait)) << "the list's thread waits on it";
    EXPECT_TRUE(onDisk(list) == before) << "the list changed";
    EXPECT_LT(peakKilobytes() - peak, 32 * 1024) << "the list was read into memory";
  }
  fs::remove(list);
}

// Every program's entries stay and the label joins them; a list that is a
// link stays one, its target taking the entry.
TEST_F(RecentFilesTest, ADesktopListKeepsItsEntriesAndItsLink) {
  namespace fs = std::filesystem;
  const fs::path list = qb::platform::desktopRecentListPath();
  fs::create_directories(list.parent_path());
  const fs::path target = folder / "lists" / "recent.xbel";
  fs::create_directories(target.parent_path());
  const struct {
    const char* name;
    bool link;
  } rows[] = {
      {"a plain list", false},
      {"a link to the list", true},
  };
  const std::string label = writeLabel("shelf.qbx", 40.0f);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(list);
    const fs::path file = row.link ? target : list;
    std::ofstream(file) << otherProgramsList();
    if (row.link) fs::create_symlink(target, list);
    openThroughCommand(label);
    ASSERT_TRUE(qb::platform::waitForDesktopRecentList(kListWait));
    EXPECT_EQ(fs::is_symlink(list), row.link);
    GBookmarkFile* read = g_bookmark_file_new();
    ASSERT_TRUE(g_bookmark_file_load_from_file(read, file.c_str(), nullptr));
    gchar* uri = g_filename_to_uri(qb::platform::toNativePath(label).c_str(), nullptr, nullptr);
    EXPECT_TRUE(g_bookmark_file_has_item(read, uri));
    EXPECT_TRUE(g_bookmark_file_has_item(read, "file:///tmp/other.txt"));
    g_free(uri);
    g_bookmark_file_free(read);
  }
  fs::remove(list);
}
