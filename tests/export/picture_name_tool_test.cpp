// The picture file-name tool as the user reaches it from the tools menu of
// the started designer: a folder chosen with 浏览, the listing in its forms
// and orders, the list exported as a text file (checked byte for byte) and
// as a workbook, and the offer of a data source taken or declined.
#include <freexl.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/batch/batch_window_names.h"
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "editor/combined/interface_variables_window_names.h"
#include "editor/panel/panel_names.h"
#include "export/picture_name_tool_window_names.h"
#include "platform/files.h"
#include "platform/text.h"
#include "render/canvas/editing_state.h"
#include "support/barcode_window_program.h"

namespace qb::exporttest {
namespace {

namespace fs = std::filesystem;
using platform::MessageAnswer;

QString u(const char* s) { return QString::fromUtf8(s); }

constexpr int kPictureTool = render::drawTool(document::ObjectType::Picture);
constexpr int kDataSourceType = document::typeCode(document::ObjectType::DataSource);

std::string bytesOf(const fs::path& path) { return platform::readWholeFile(path).value_or(""); }

class PictureNameToolTest : public barcodeuitest::BarcodeWindowProgramTest {
 protected:
  fs::path pictures() {
    const fs::path f = program->home() / "pictures";
    fs::create_directories(f);
    return f;
  }
  void touch(const char* name) { std::ofstream(pictures() / name) << "x"; }
  // Opens the tool from its command and runs `inside` on it; the tool is
  // closed with 退出 when `inside` leaves it open.
  void withTool(const std::function<void(QDialog&)>& inside) {
    const bool seen = answerWindow(
        "图片文件名整理工具",
        [this] { EXPECT_TRUE(app::commands().run(app::Command::openPictureFileNameTool)); },
        [&inside](QDialog& w) {
          inside(w);
          if (w.isVisible()) clickIn(w, qb::exporting::picture_name_tool_window::超级按钮4);
        });
    ASSERT_TRUE(seen);
  }
  static std::vector<std::string> column(QDialog& w, int c) {
    auto* grid = in<QTableWidget>(w, qb::exporting::picture_name_tool_window::高级表格1);
    std::vector<std::string> texts;
    for (int r = 0; r < grid->rowCount(); ++r) texts.push_back(grid->item(r, c)->text().toStdString());
    return texts;
  }
};

TEST_F(PictureNameToolTest, ListsByFilterFormAndOrder) {
  for (const char* name : {"b.png", "a.jpg", "c.BMP", "x.y.gif", "notes.txt"}) touch(name);
  fs::create_directories(pictures() / "folder.jpg");
  const std::string folder = pictures().string();
  dialogs().answerFolder(QString::fromStdString(folder));
  withTool([&](QDialog& w) {
    clickIn(w, qb::exporting::picture_name_tool_window::浏览按钮);
    // BMP first, then JPG, GIF and PNG; folders and other files left out.
    EXPECT_EQ(column(w, 1), (std::vector<std::string>{" " + folder + "/c.BMP", " " + folder + "/a.jpg",
                                                      " " + folder + "/x.y.gif", " " + folder + "/b.png"}));
    EXPECT_EQ(column(w, 0), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(in<QLabel>(w, qb::exporting::picture_name_tool_window::透明标签1)->text(), u("共: 4 个文件"));

    struct Case {
      qb::platform::ControlName filter;
      qb::platform::ControlName form;
      qb::platform::ControlName order;
      std::vector<std::string> shown;
    } const cases[] = {
        {qb::exporting::picture_name_tool_window::全部单选框,
         qb::exporting::picture_name_tool_window::只文件名2单选框,
         qb::exporting::picture_name_tool_window::倒序单选框,
         {" b", " x.y", " a", " c"}},
        {qb::exporting::picture_name_tool_window::GIF单选框,
         qb::exporting::picture_name_tool_window::只文件名1单选框,
         qb::exporting::picture_name_tool_window::顺序单选框,
         {" x.y.gif"}},
        {qb::exporting::picture_name_tool_window::JPG单选框,
         qb::exporting::picture_name_tool_window::只文件名2单选框,
         qb::exporting::picture_name_tool_window::打乱单选框,
         {" a"}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.filter);
      for (qb::platform::ControlName radio : {c.filter, c.form, c.order}) clickIn(w, radio);
      clickIn(w, qb::exporting::picture_name_tool_window::整理按钮);
      EXPECT_EQ(column(w, 1), c.shown);
    }
    // A shuffle shows the same names.
    for (qb::platform::ControlName radio : {qb::exporting::picture_name_tool_window::全部单选框,
                                            qb::exporting::picture_name_tool_window::只文件名1单选框,
                                            qb::exporting::picture_name_tool_window::打乱单选框})
      clickIn(w, radio);
    clickIn(w, qb::exporting::picture_name_tool_window::整理按钮);
    const std::vector<std::string> shuffled = column(w, 1);
    EXPECT_EQ(std::set<std::string>(shuffled.begin(), shuffled.end()),
              (std::set<std::string>{" c.BMP", " a.jpg", " x.y.gif", " b.png"}));
    EXPECT_EQ(column(w, 0), (std::vector<std::string>{"1", "2", "3", "4"}));

    // A cancelled browse keeps the rows shown.
    dialogs().cancelFolder();
    clickIn(w, qb::exporting::picture_name_tool_window::浏览按钮);
    EXPECT_EQ(column(w, 1).size(), 4u);
  });
}

TEST_F(PictureNameToolTest, TextExportIsByteExactAndBecomesTheCurrentSource) {
  for (const char* name : {"p1.jpg", "p2.jpg", "p3.jpg"}) touch(name);
  const fs::path list = program->home() / "list.TXT";
  dialogs().answerFolder(QString::fromStdString(pictures().string()));
  const int before = static_cast<int>(doc().objectList.size());
  std::string first;
  withTool([&](QDialog& w) {
    clickIn(w, qb::exporting::picture_name_tool_window::浏览按钮);
    clickIn(w, qb::exporting::picture_name_tool_window::只文件名1单选框);
    clickIn(w, qb::exporting::picture_name_tool_window::整理按钮);
    // Declined: the file stays, nothing is added, the tool stays open.
    dialogs().answerFile(QString::fromStdString(list.string()));
    dialogs().answerMessage(MessageAnswer::No);
    clickIn(w, qb::exporting::picture_name_tool_window::导出按钮);
    // The names as shown (in the order the folder lists them), without the
    // shown blank, CR LF between them and none after the last.
    const std::vector<std::string> shown = column(w, 1);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(bytesOf(list), shown[0].substr(1) + "\r\n" + shown[1].substr(1) + "\r\n" + shown[2].substr(1));
    first = shown[0].substr(1);
    EXPECT_EQ(dialogs().messageTexts().back(), u("导出成功！是否把该文件作为数据源使用？"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(static_cast<int>(doc().objectList.size()), before);
    // Accepted: the tool closes on the new source.
    dialogs().answerFile(QString::fromStdString(list.string()));
    dialogs().answerMessage(MessageAnswer::Yes);
    clickIn(w, qb::exporting::picture_name_tool_window::导出按钮);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_EQ(static_cast<int>(doc().objectList.size()), before + 1);
  EXPECT_EQ(doc().currentObject, before + 1);
  const document::LabelObject& source = doc().objectList.back().object;
  EXPECT_EQ(document::typeCode(source.objectType()), kDataSourceType);
  EXPECT_EQ(source.dataSource().recordCount, 3);
  EXPECT_EQ(source.dataSource().sampleValues, (std::vector<std::string>{first}));
}

TEST_F(PictureNameToolTest, EmptyListWorkbookAndOtherTypes) {
  touch("only.png");
  dialogs().answerFolder(QString::fromStdString(pictures().string()));
  withTool([&](QDialog& w) {
    clickIn(w, qb::exporting::picture_name_tool_window::导出按钮);
    EXPECT_EQ(dialogs().messageTexts().back(), u("没有需要导出的数据！"));
    EXPECT_TRUE(dialogs().files().empty());
    clickIn(w, qb::exporting::picture_name_tool_window::浏览按钮);
    // A name of another type writes nothing.
    const fs::path other = program->home() / "list.csv";
    dialogs().answerFile(QString::fromStdString(other.string()));
    clickIn(w, qb::exporting::picture_name_tool_window::导出按钮);
    EXPECT_FALSE(fs::exists(other));
    // A workbook: a compound document that holds the path.
    const fs::path book = program->home() / "list.xls";
    dialogs().answerFile(QString::fromStdString(book.string()));
    dialogs().answerMessage(MessageAnswer::No);
    clickIn(w, qb::exporting::picture_name_tool_window::导出按钮);
    const std::string bytes = bytesOf(book);
    ASSERT_GE(bytes.size(), 512u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // Read back by an independent reader: Sheet1 holds the header over the path.
    const void* handle = nullptr;
    ASSERT_EQ(freexl_open(book.string().c_str(), &handle), FREEXL_OK);
    unsigned int sheets = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    EXPECT_EQ(sheets, 3u);
    ASSERT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &rows, &columns);
    EXPECT_EQ(rows, 2u);
    EXPECT_EQ(columns, 1);
    FreeXL_CellValue header, path;
    freexl_get_cell_value(handle, 0, 0, &header);
    freexl_get_cell_value(handle, 1, 0, &path);
    ASSERT_EQ(header.type, FREEXL_CELL_SST_TEXT);
    EXPECT_STREQ(header.value.text_value, "路径");
    ASSERT_EQ(path.type, FREEXL_CELL_SST_TEXT);
    EXPECT_EQ(std::string(path.value.text_value), (pictures() / "only.png").string());
    freexl_close(handle);
  });
}

TEST_F(PictureNameToolTest, PicturePanelBindsThePictureToTheExportedList) {
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::darkGreen);
  for (const char* name : {"p1.png", "p2.png"})
    ASSERT_TRUE(small.save(QString::fromStdString((pictures() / name).string())));
  chooseTool(kPictureTool);
  dialogs().answerFile(QString::fromStdString((pictures() / "p1.png").string()));
  drag(at(1000, 3000), at(3000, 5000));
  ASSERT_EQ(document::typeCode(last().objectType()), kPictureTool);
  const int picture = objects();
  // The button serves the picture that takes its file from a data source.
  click(qb::editor::panel::图片数据库单选框);
  const int steps = snapshots();
  dialogs().answerFolder(QString::fromStdString(pictures().string()));
  dialogs().answerFile(QString::fromStdString((program->home() / "pictures.txt").string()));
  dialogs().answerMessage(MessageAnswer::Yes);
  const bool seen =
      answerButton(qb::editor::panel::数据源向导按钮_图片, "图片文件名整理工具", [](QDialog& w) {
        clickIn(w, qb::exporting::picture_name_tool_window::浏览按钮);
        clickIn(w, qb::exporting::picture_name_tool_window::导出按钮);
      });
  ASSERT_TRUE(seen);
  ASSERT_EQ(objects(), picture + 1);
  EXPECT_EQ(document::typeCode(object(picture + 1).objectType()), kDataSourceType);
  // The picture takes its file from the new source's one field.
  EXPECT_EQ(doc().currentObject, picture);
  EXPECT_EQ(object(picture).picture().sourceKind, 3);
  EXPECT_EQ(object(picture).picture().fieldName, platform::gbk("字段 1"));
  EXPECT_EQ(snapshots(), steps + 1) << "one undo step for the source and the binding";
}

}  // namespace
}  // namespace qb::exporttest
