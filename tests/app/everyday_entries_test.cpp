// What a user meets around the canvas of the designer the program starts,
// on a label made by 新建: the status bar names the printer labels go to;
// entries that cannot act now are grey (undo and redo of an unchanged
// label; object and layer entries with nothing selected; cut, copy and
// delete of a locked object while its menu is open); undo and redo make the
// changed object current and show what it holds (a QR's grey font boxes);
// a new text's serial shows the step it counts by; file dialogs start
// beside the label or where the user last chose a file; the calculator is
// the desktop's own, or the user is told there is none.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <map>

#include "app/canvas/canvas_context_menus.h"
#include "app/frame/main_window_names.h"
#include "app/help/help_window.h"
#include "app/print_windows/print_settings_window_names.h"
#include "app/templates/template_panel_names.h"
#include "editor/combined/combined_data_window_names.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "platform/ui/desktop.h"
#include "platform/ui/file_list_columns.h"
#include "platform/ui/named_controls.h"
#include "render/canvas/editing_state.h"
#include "support/app_fixture.h"
#include "support/program_windows.h"
#include "support/started_program.h"
#include "support/user_steps.h"

namespace qb::apptest {
namespace {

namespace fs = std::filesystem;

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kRectangleTool = render::drawTool(document::ObjectType::Rectangle);
constexpr int kTextTool = render::drawTool(document::ObjectType::Text);
constexpr int kBarcodeTool = render::drawTool(document::ObjectType::Barcode);
constexpr int kCode2DTool = render::drawTool(document::ObjectType::Code2D);

class EverydayEntriesTest : public StartedProgramTest {
 protected:
  ProgramStart start() override { return {{}, labelOfSize("100", "70")}; }
  // Whether the entry of a menu of the bar (编辑 unless named) is live while the menu is open.
  bool enabled(const char* caption, const char* bar = " 编辑(&E) ") {
    auto* menu = window().findChild<QMenu*>(u(bar));
    EXPECT_NE(menu, nullptr);
    if (!menu) return false;
    menu->popup(window().mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    QAction* a = app::menuItem(*menu, caption);
    EXPECT_NE(a, nullptr) << caption;
    const bool live = a && a->isEnabled();
    menu->hide();
    QApplication::processEvents();
    return live;
  }
  void draw(int tool, double x1, double y1, double x2, double y2) {
    chooseTool(tool);
    drag(at(x1, y1), at(x2, y2));
    ASSERT_EQ(document::typeCode(last().objectType()), tool);
  }
};

TEST_F(EverydayEntriesTest, TheStatusBarNamesThePrinterAndUndoWaitsForAChange) {
  EXPECT_EQ(platform::findControl<QLabel>(window(), app::main_window::状打印机框)->text(), u("Quilbar PDF"));
  EXPECT_FALSE(enabled("撤消(&U)")) << "an unchanged label has nothing to undo";
  EXPECT_FALSE(enabled("重做(&R)"));
  draw(kRectangleTool, 1000, 1000, 3000, 2000);
  EXPECT_TRUE(enabled("撤消(&U)"));
  EXPECT_FALSE(enabled("重做(&R)"));
  runMenu(window(), "撤消(&U)");
  EXPECT_EQ(objects(), 0);
  EXPECT_FALSE(enabled("撤消(&U)"));
  EXPECT_TRUE(enabled("重做(&R)"));
  runMenu(window(), "重做(&R)");
  EXPECT_EQ(objects(), 1);
}

// On the fresh label the entries that act on objects or on a selection are
// grey while their menu is open; a drawn rectangle, current, makes them live.
TEST_F(EverydayEntriesTest, ObjectEntriesWaitForSomethingToActOn) {
  const std::pair<const char*, const char*> entries[] = {
      {" 编辑(&E) ", "再制(&D)"},     {" 编辑(&E) ", "全选(&A)"}, {" 编辑(&E) ", "反选(&E)"},
      {" 图层(&L) ", "设置图层别名"}, {" 图层(&L) ", "上移一层"}, {" 图层(&L) ", "移到最下层"},
      {" 图层(&L) ", "隐藏"},         {" 图层(&L) ", "锁定"},     {" 图层(&L) ", "不打印"},
  };
  for (const auto& [bar, caption] : entries)
    EXPECT_FALSE(enabled(caption, bar)) << caption << " with no object";
  draw(kRectangleTool, 1000, 1000, 3000, 2000);
  for (const auto& [bar, caption] : entries)
    EXPECT_TRUE(enabled(caption, bar)) << caption << " on the rectangle";
  EXPECT_TRUE(enabled("清空剪贴板(&M)")) << "it always empties and says so";
}

// A change of one object, undone and redone while another is current: the
// changed object becomes current each time and the panel shows what it
// holds then.
TEST_F(EverydayEntriesTest, UndoAndRedoMakeTheChangedObjectCurrent) {
  draw(kRectangleTool, 1000, 1000, 3000, 2000);
  draw(kRectangleTool, 4000, 3000, 6000, 5000);
  clickToSelect(1);
  auto* width = platform::findControl<QLineEdit>(window(), editor::main_window::属性_总宽框);
  ASSERT_NE(width, nullptr);
  const QString drawnWidth = width->text();
  const float drawn = object(1).points[1].x - object(1).points[0].x;
  typeKeysInto(window(), qb::app::main_window::属性_总宽框, u("35"));
  QTest::keyClick(width, Qt::Key_Return);
  QApplication::processEvents();
  const float changed = object(1).points[1].x - object(1).points[0].x;
  ASSERT_NEAR(changed, 3500, 1);
  clickToSelect(2);
  runMenu(window(), "撤消(&U)");
  EXPECT_EQ(doc().currentObject, 1) << "the undone change was the first rectangle's";
  EXPECT_NEAR(object(1).points[1].x - object(1).points[0].x, drawn, 1);
  EXPECT_EQ(width->text(), drawnWidth);
  clickToSelect(2);
  runMenu(window(), "重做(&R)");
  EXPECT_EQ(doc().currentObject, 1);
  EXPECT_EQ(doc().selection.size(), 0u);
  EXPECT_NEAR(object(1).points[1].x - object(1).points[0].x, 3500, 1);
  EXPECT_NE(width->text(), drawnWidth);
}

// A QR's turn undone and redone: its panel shows the QR's own text font
// each time, in the boxes that are grey while its text is not shown.
TEST_F(EverydayEntriesTest, UndoAndRedoShowTheQrsOwnTextFont) {
  draw(kCode2DTool, 1000, 1000, 3000, 3000);
  const auto boxes = [this] {
    return platform::findControl<QComboBox>(window(), editor::panel::二维码字体组合框)->currentText() +
           u(" ") +
           platform::findControl<QComboBox>(window(), editor::panel::二维码字号组合框)->currentText();
  };
  const QString drawn = boxes();
  clickNamed(window(), qb::editor::panel::二维_条码90单选框);
  ASSERT_EQ(boxes(), drawn);
  runMenu(window(), "撤消(&U)");
  EXPECT_EQ(doc().currentObject, 1);
  EXPECT_EQ(boxes(), drawn) << "after undo";
  runMenu(window(), "重做(&R)");
  EXPECT_EQ(boxes(), drawn) << "after redo";
}

// The right-click menu of a barcode, before and after it is locked: while
// the menu is open its cut, copy and delete are live only for the unlocked
// one; once it is closed their shortcuts are live again.
TEST_F(EverydayEntriesTest, ALockedObjectsMenuGreysWhatItCannotDo) {
  draw(kBarcodeTool, 1000, 1000, 5000, 3000);
  const QPoint inside = at(3000, 2000);
  QMenu* menu = app::popupMenu(window(), "右键图形");
  ASSERT_NE(menu, nullptr);
  const char* const taking[] = {"剪切(&X)", "复制(&C)", "删除..."};
  const auto openMenu = [&] {
    QTest::mouseClick(canvas(), Qt::RightButton, {}, inside);
    QApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
  };
  const auto states = [&] {
    std::map<std::string, bool> on;
    for (const char* caption : taking) on[caption] = app::menuItem(*menu, caption)->isEnabled();
    return on;
  };
  openMenu();
  for (const auto& [caption, on] : states()) EXPECT_TRUE(on) << caption;
  QAction* lock = app::menuItem(*menu, "锁定");
  ASSERT_NE(lock, nullptr);
  lock->trigger();
  menu->hide();
  QApplication::processEvents();
  ASSERT_EQ(doc().objectList.back().locked, 1);
  openMenu();
  for (const auto& [caption, on] : states()) EXPECT_FALSE(on) << caption << " of a locked barcode";
  menu->hide();
  QApplication::processEvents();
  for (const auto& [caption, on] : states()) EXPECT_TRUE(on) << caption << " once the menu is closed";
  EXPECT_EQ(objects(), 1);
}

// Panel buttons that have nothing to act on are grey on a new label (the
// picture library's save says why in its tooltip), and the 帮助 of the
// data-processing window opens the help over it.
TEST_F(EverydayEntriesTest, PanelButtonsWithoutAnythingToActOnAreGrey) {
  for (platform::ControlName name :
       {app::main_window::编辑数据源按钮, app::main_window::删除数据源按钮, app::template_panel::打开模板按钮,
        app::main_window::保存当前选中图形按钮}) {
    QWidget* button = platform::findControl<QWidget>(window(), name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_FALSE(button->isEnabled()) << name;
  }
  EXPECT_FALSE(
      platform::findControl<QWidget>(window(), app::main_window::保存当前选中图形按钮)->toolTip().isEmpty());
  draw(kBarcodeTool, 1000, 1000, 5000, 3000);
  bool helpShown = false;
  EXPECT_TRUE(answerModalWindow(
      "数据特殊处理", [this] { clickNamed(window(), qb::editor::panel::一维码_特殊处理); },
      [&helpShown](QDialog& w) {
        clickNamed(w, qb::editor::combined_data_window::帮助);
        helpShown = app::helpWindow().isVisible();
        app::closeHelpWindow();
        w.reject();
      }));
  EXPECT_TRUE(helpShown);
}

// A data source drawn on the label and never connected: a double click on
// its icon opens the window of the kind its page shows, as ↑连接设置↓ does.
TEST_F(EverydayEntriesTest, ADoubleClickOnANewSourceOpensTheKindThePageShows) {
  draw(render::drawTool(document::ObjectType::DataSource), 1000, 1000, 1600, 1600);
  clickNamed(window(), qb::editor::panel::数据源2_Excel表格选框);
  const document::LabelObject& source = last();
  const QPoint icon =
      at((source.points[0].x + source.points[1].x) / 2, (source.points[0].y + source.points[1].y) / 2);
  EXPECT_TRUE(answerModalWindow(
      "数据源窗口_Excel 文件(*.xls;*.xlsx)", [&] { QTest::mouseDClick(canvas(), Qt::LeftButton, {}, icon); },
      [](QDialog& w) {
        // No two of its buttons read the same to a screen reader (the
        // field list's 取消 beside the window's).
        std::map<QString, int> said;
        for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
          QString name = QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name);
          name.remove(QRegularExpression(u("\\(&?[A-Za-z]\\)|&|\\s")));  // as the ear hears it
          if (!name.isEmpty()) ++said[name];
        }
        for (const auto& [name, count] : said) EXPECT_EQ(count, 1) << name.toStdString();
        w.reject();
      }));
}

TEST_F(EverydayEntriesTest, ANewTextsSerialShowsTheStepItCountsBy) {
  draw(kTextTool, 1000, 1000, 4000, 1600);
  clickNamed(window(), qb::editor::panel::高级_流水号文本单选框2);
  EXPECT_EQ(last().text().contentMode, 2);
  EXPECT_EQ(last().text().serial.step, 1);
  EXPECT_EQ(platform::findControl<QLineEdit>(window(), editor::panel::高级文字_增减量框)->text(), u("1"));
}

// 另存为 into a folder of the home: the next file dialogs (打开, the
// barcode picture export) start in the label's folder; a picture exported
// into another folder makes that one the start of the next.
TEST_F(EverydayEntriesTest, FileDialogsStartBesideTheLabelOrTheLastChoice) {
  const fs::path labels = program->home() / "labels", pictures = program->home() / "pictures";
  fs::create_directories(labels);
  fs::create_directories(pictures);
  draw(kBarcodeTool, 1000, 1000, 5000, 3000);
  dialogs().answerFile(QString::fromStdString((labels / "shipping.qbx").string()));
  runMenu(window(), "另存为...");
  ASSERT_TRUE(fs::exists(labels / "shipping.qbx"));
  dialogs().cancelFile();
  runMenu(window(), "打开(&O)");
  ASSERT_FALSE(dialogs().files().empty());
  EXPECT_EQ(dialogs().files().back().folder.toStdString(), labels.string());
  dialogs().answerFile(QString::fromStdString((pictures / "code.bmp").string()));
  runMenu(window(), "导出选中条码图片");
  EXPECT_EQ(dialogs().files().back().folder.toStdString(), labels.string());
  EXPECT_TRUE(fs::exists(pictures / "code.bmp"));
  dialogs().cancelFile();
  runMenu(window(), "打开(&O)");
  EXPECT_EQ(dialogs().files().back().folder.toStdString(), pictures.string());
}

// The print settings of the new label at the size of a small screen: the
// sheet picture shows whole inside its frame and the window on the screen.
TEST_F(EverydayEntriesTest, ThePrintSettingsShowTheWholeSheet) {
  const bool shown = answerModalWindow(
      "打印设置", [this] { window().menuAction(u("打印设置(&U)"))->trigger(); },
      [](QDialog& w) {
        auto* sheet = platform::findControl<QLabel>(w, app::print_settings_window::画板1);
        ASSERT_NE(sheet, nullptr);
        ASSERT_FALSE(sheet->pixmap().isNull());
        const QRect inside = sheet->contentsRect();
        EXPECT_GE(inside.width(), sheet->pixmap().width());
        EXPECT_GE(inside.height(), sheet->pixmap().height());
        EXPECT_TRUE(w.rect().contains(QRect(sheet->mapTo(&w, QPoint(0, 0)), sheet->size())));
        EXPECT_LE(w.frameGeometry().width(), 1024);
        EXPECT_LE(w.frameGeometry().height(), 768);
        screenshot(w, "print_settings_sheet");
        w.reject();
      });
  EXPECT_TRUE(shown);
}

// A desktop that has the programs named, and starts whatever it is asked.
class CalculatorDesktop : public platform::Desktop {
 public:
  explicit CalculatorDesktop(QStringList installed) : installed_(std::move(installed)) {}
  bool openUrl(const QString&) override { return true; }
  bool startDetached(const QString& program, const QStringList&) override {
    started << program;
    return true;
  }
  QString findProgram(const QString& name) override {
    return installed_.contains(name) ? u("/usr/bin/") + name : QString();
  }
  QStringList started;

 private:
  QStringList installed_;
};

TEST_F(EverydayEntriesTest, TheCalculatorIsTheDesktopsOwnOrTheUserIsTold) {
  const QByteArray savedDesktop = qgetenv("XDG_CURRENT_DESKTOP");
  struct Row {
    const char* desktop;
    QStringList installed;
    const char* started;  // nullptr: none, and a message
  } const rows[] = {
      {"KDE", {"gnome-calculator", "kcalc", "xcalc"}, "/usr/bin/kcalc"},
      {"ubuntu:GNOME", {"kcalc", "gnome-calculator"}, "/usr/bin/gnome-calculator"},
      {"", {"xcalc", "galculator"}, "/usr/bin/galculator"},
      {"MATE", {}, nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.desktop);
    qputenv("XDG_CURRENT_DESKTOP", r.desktop);
    CalculatorDesktop desktop(r.installed);
    platform::installDesktop(&desktop);
    const size_t shown = dialogs().messages().size();
    runMenu(window(), "计算器");
    platform::installDesktop(nullptr);
    if (r.started) {
      EXPECT_EQ(desktop.started, QStringList{u(r.started)});
      EXPECT_EQ(dialogs().messages().size(), shown);
    } else {
      EXPECT_TRUE(desktop.started.isEmpty());
      ASSERT_EQ(dialogs().messages().size(), shown + 1);
      EXPECT_TRUE(dialogs().messages().back().text.contains(u("计算器"))) << messagesOf(dialogs());
    }
  }
  qputenv("XDG_CURRENT_DESKTOP", savedDesktop);
}

// The file list of the program's file dialogs: kinds, sizes and dates in
// the UI language's locale, whatever the system locale is.
TEST(FileDialogList, KindsSizesAndDatesInTheUiLanguage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(QDir(folder.path()).mkdir(u("labels")));
  QFile label(folder.filePath(u("shipping.qbx")));
  ASSERT_TRUE(label.open(QIODevice::WriteOnly));
  label.write("qbx");
  label.close();
  QFileSystemModel files;
  QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
  const QModelIndex root = files.setRootPath(folder.path());
  ASSERT_TRUE(loaded.wait(10000)) << "the folder was not read";
  platform::FileListColumns list;
  list.setSourceModel(&files);
  const QLocale found;
  struct Row {
    QLocale locale;
    const char *folderKind, *fileKind;
  } const rows[] = {
      {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "文件夹", "QBX 文件"},
      {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan), "資料夾", "QBX 檔案"},
      {QLocale(QLocale::English, QLocale::UnitedStates), "Folder", "QBX File"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.locale.name().toStdString());
    QLocale::setDefault(r.locale);
    const QModelIndex labelRow = list.mapFromSource(files.index(folder.filePath(u("shipping.qbx"))));
    const QModelIndex folderRow = list.mapFromSource(files.index(folder.filePath(u("labels"))));
    const auto shown = [&](const QModelIndex& row, int column) {
      return list.data(row.siblingAtColumn(column), Qt::DisplayRole).toString();
    };
    EXPECT_EQ(shown(labelRow, 2), u(r.fileKind));
    EXPECT_EQ(shown(folderRow, 2), u(r.folderKind));
    EXPECT_EQ(shown(labelRow, 1), r.locale.formattedDataSize(3));
    EXPECT_EQ(shown(labelRow, 3),
              r.locale.toString(QFileInfo(folder.filePath(u("shipping.qbx"))).lastModified(),
                                QLocale::ShortFormat));
    EXPECT_EQ(shown(labelRow, 0), u("shipping.qbx"));
  }
  QLocale::setDefault(found);
  (void)root;
}

}  // namespace
}  // namespace qb::apptest
