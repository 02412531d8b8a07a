// GS1 rows as a label file of an earlier version stored them, opened with
// 文件 → 打开 in the started designer: a GS1 Data Matrix and a GS1-128 of
// several identifiers holding a field longer, shorter or of other characters
// than GS1's dictionary lets its AI take, an AI GS1 withdrew or never
// defined, more elements than the window has rows. Each window
// (GS1应用标识符设置 and 条码字符辅助输入) shows every stored character, says
// what is wrong naming the AI, refuses 完成 while the row is as stored, and
// 保存 then writes the data and its layout byte for byte as the file had
// them; the user's change of the row is what 完成 stores. The linear page's
// data box, filled after a code whose page allowed 13 characters, shows
// the data whole as well, and Enter in it keeps the data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/command_registry.h"
#include "barcode/symbology.h"
#include "barcode/symbology_table.h"
#include "barcode_ui/windows/barcode_input_window_names.h"
#include "barcode_ui/windows/gs1_code_2d_window_names.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "document/label_document.h"
#include "editor/panel/panel_names.h"
#include "file/label_file_reader.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "support/barcode_window_program.h"
#include "support/sample_codes.h"
#include "support/sample_labels.h"
#include "support/started_designer.h"

namespace qb::barcodeuitest {
namespace {

namespace fs = std::filesystem;
using barcode::Symbology;

QString u(const std::string& utf8) { return QString::fromStdString(utf8); }

// The objects' boxes on the 100 x 60 mm label (0.01 mm).
constexpr float kCodeX1 = 500, kCodeY1 = 500, kCodeX2 = 2500, kCodeY2 = 2500;
constexpr float kBarsX1 = 3000, kBarsY1 = 500, kBarsX2 = 9500, kBarsY2 = 2500;
constexpr int kCode = 1, kBars = 2;  // their objects

// One row of the window as it shows: the AI its combo has chosen (empty
// for none) and the box's text.
struct ShownRow {
  std::string ai, text;
  bool operator==(const ShownRow&) const = default;
};
void PrintTo(const ShownRow& row, std::ostream* out) { *out << "(" << row.ai << ") \"" << row.text << "\""; }

// What one window makes of the stored rows.
struct Seen {
  std::vector<ShownRow> shown;
  std::vector<std::string> said;  // UTF-8: what the window says of each faulty row, in row order
  bool refused = false;           // 完成 refuses the rows as stored
  bool changes = false;           // else: 完成 would store other data (the window leaves by 取消)
};

struct Stored {
  int line;
  std::string data, layout;     // as the file holds them (GBK)
  Seen seen;                    // in both windows
  std::optional<Seen> inSix{};  // in the six rows of 条码字符辅助输入, where it differs
};

std::vector<Stored> storedRows() {
  const std::string gbkLot = platform::gbk("批号");
  std::vector<ShownRow> seven;
  for (char c = 'A'; c <= 'G'; ++c) seven.push_back({"10", std::string(1, c)});
  std::vector<ShownRow> six(seven.begin(), seven.begin() + 6);
  six.back().text = "F10G";
  return {
      {__LINE__,
       "0109501101530003"
       "22ABCDEFGHIJKLMNOPQRSTUVWXY"
       "8100123456",
       "2-14,2-25,4-6",
       {{{"01", "0950110153000"}, {"22", "ABCDEFGHIJKLMNOPQRSTUVWXY"}, {"", "8100123456"}},
        {"第 2 行：应用标识符 (22) 的数据“ABCDEFGHIJKLMNOPQRSTUVWXY”长度不正确，应为 1 到 20 位",
         "第 3 行：应用标识符 (8100) 已被 GS1 撤销，请选择其他应用标识符"},
        true,
        false}},
      {__LINE__,
       "172612"
       "10" +
           gbkLot + "7",
       "2-4,2-5",
       {{{"17", "2612"}, {"10", gbkLot + "7"}},
        {"第 1 行：应用标识符 (17) 的数据“2612”长度不正确，应为 6 位",
         "第 2 行：应用标识符 (10) 的数据“批号7”含有 GS1 不允许的字符"},
        true}},
      {__LINE__,
       "3106123456",
       "4-6",
       {{{"", "3106123456"}},
        {"第 1 行：应用标识符 (3106) 不是 GS1 定义的应用标识符，请选择其他应用标识符"},
        true}},
      // Told, and 完成 would put the digit right: the label is still saved as it was.
      {__LINE__,
       "0109501101530009",
       "2-14",
       {{{"01", "0950110153000"}}, {"第 1 行：应用标识符 (01) 校验码不正确，应该等于3"}, false, true}},
      {__LINE__,
       "0109501101530003"
       "10AB",
       "2-14,2-2",
       {{{"01", "0950110153000"}, {"10", "AB"}}, {}, false, false}},
      // Seven elements: eight rows hold them, six show the seventh after the sixth.
      {__LINE__,
       "10A10B10C10D10E10F10G",
       "2-1,2-1,2-1,2-1,2-1,2-1,2-1",
       {seven, {}, false, false},
       Seen{six, {"第 6 行：存储的数据多于 6 行，其余的“10G”已放在本行末尾"}, true, false}},
  };
}

class StoredGs1RowsTest : public BarcodeWindowProgramTest {
 protected:
  // A label holding both codes with the rows as stored, written and
  // opened from a file.
  void openStored(const Stored& s, const std::string& fileName) {
    document::LayerEntry code =
        print::test::codeObject(Symbology::Gs1DataMatrix, s.data, kCodeX1, kCodeY1, kCodeX2, kCodeY2, 15);
    code.object.code2d().gs1Layout = s.layout;
    document::LayerEntry bars = print::test::eanSerialObject("", kBarsX1, kBarsY1, kBarsX2, kBarsY2);
    bars.object.barcode() = test::sampleBarcode(barcode::storedCode(Symbology::Gs1128Multi), s.data);
    bars.object.barcode().gs1Layout = s.layout;
    document::LabelDocument label = print::test::sampleSheetLabel(1);
    label.labelPage.width = 100;
    label.labelPage.height = 60;
    label.objectList = {code, bars};
    // The label before is saved, or left as it was.
    if (doc().documentModified != 0) dialogs().answerMessage(platform::MessageAnswer::No);
    apptest::openLabelFile(*program, label, fileName.c_str());
  }

  static std::vector<ShownRow> shownRows(QDialog& w, int count) {
    std::vector<ShownRow> rows;
    for (int k = 1; k <= count; ++k) {
      auto* list = in<QComboBox>(w, barcode_ui::gs1AiListName(k));
      auto* box = in<QLineEdit>(w, barcode_ui::gs1DataBoxName(k));
      if (!list || !box) return rows;
      const QString item = list->currentText();
      rows.push_back({item.section(u' ', 0, 0).toStdString(), platform::gbk(box->text().toStdString())});
    }
    while (!rows.empty() && rows.back() == ShownRow{}) rows.pop_back();
    return rows;
  }

  // Opens the object's GS1 window from its page, checks what it shows and
  // says, presses 完成 on the rows as stored (取消 where 完成 would change
  // them) and leaves with 取消 where 完成 was refused; the messages the
  // window gave, from its opening on.
  std::vector<QString> tryWindow(const Stored& s, const Seen& seen, int index) {
    clickToSelect(index);
    const bool code = index == kCode;
    // The page's own data box shows the data whole too, whatever the code
    // shown before it allowed.
    if (!code) {
      QLineEdit* box = control<QLineEdit>(editor::panel::条码数字编辑框);
      EXPECT_EQ(platform::gbk(box->text().toStdString()), s.data);
      // Enter in it without a change changes nothing.
      box->setFocus();
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(object(kBars).barcode().data, s.data);
    }
    const size_t before = dialogs().messages().size();
    bool refused = false;
    EXPECT_TRUE(answerButton(code ? editor::panel::二维码辅助输入按钮 : editor::panel::辅助输入按钮,
                             code ? "GS1应用标识符设置" : "条码字符辅助输入", [&](QDialog& w) {
                               // The opening message, once the window is active.
                               const bool told =
                                   QTest::qWaitFor([&] { return dialogs().messages().size() > before; },
                                                   seen.said.empty() ? 200 : 10000);
                               EXPECT_EQ(told, !seen.said.empty());
                               EXPECT_EQ(shownRows(w, code ? 8 : 6), seen.shown);
                               shoot(w, code ? "stored_gs1_code2d" : "stored_gs1_rows");
                               const platform::ControlName ok = code ? barcode_ui::gs1_code_2d_window::确认
                                                                     : barcode_ui::barcode_input_window::确认;
                               const platform::ControlName cancel =
                                   code ? barcode_ui::gs1_code_2d_window::取消
                                        : barcode_ui::barcode_input_window::取消;
                               clickIn(w, seen.changes ? cancel : ok);
                               refused = w.isVisible();
                               if (refused) clickIn(w, cancel);
                             }));
    EXPECT_EQ(refused, seen.refused) << "完成 on the rows as stored";
    const std::vector<platform::MessageRequest>& all = dialogs().messages();
    std::vector<QString> said;
    for (size_t i = before; i < all.size(); ++i) said.push_back(all[i].text);
    return said;
  }

  static std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

TEST_F(StoredGs1RowsTest, EachWindowShowsTheStoredRowsWholeAndSaveKeepsThem) {
  int opened = 0;
  for (const Stored& s : storedRows()) {
    SCOPED_TRACE(testing::Message() << "row at line " << s.line);
    const std::string name = "stored-" + std::to_string(++opened) + ".qbx";
    openStored(s, name);
    if (HasFatalFailure()) return;
    for (int index : {kCode, kBars}) {
      SCOPED_TRACE(index == kCode ? "GS1应用标识符设置" : "条码字符辅助输入");
      const Seen& seen = index == kBars && s.inSix ? *s.inSix : s.seen;
      QString expected;
      if (!seen.said.empty()) {
        expected = u("标签中存储的 GS1 数据有误，请修改后再按“完成”：");
        for (const std::string& line : seen.said) expected += u("\n") + u(line);
      }
      const std::vector<QString> said = tryWindow(s, seen, index);
      ASSERT_EQ(said.empty(), expected.isEmpty()) << (said.empty() ? QString() : said[0]).toStdString();
      if (said.empty()) continue;
      EXPECT_EQ(said[0], expected) << "on opening";
      if (seen.refused) {
        // 完成: the first faulty row's fault again.
        ASSERT_EQ(said.size(), 2u);
        const std::string& first = seen.said[0];
        EXPECT_EQ(said[1], u(first.substr(first.find("：") + std::string("：").size()) + "！"));
      }
    }
    app::commands().run(app::Command::saveLabelCommand);
    QApplication::processEvents();
    const fs::path file = program->folder() / name;
    document::LabelDocument saved;
    std::string path = platform::fromNativePath(file);
    ASSERT_TRUE(file::openLabelFile(path, saved, {}).opened);
    ASSERT_EQ(saved.objectList.size(), 2u);
    EXPECT_EQ(saved.objectList[0].object.code2d().data, s.data);
    EXPECT_EQ(saved.objectList[0].object.code2d().gs1Layout, s.layout);
    EXPECT_EQ(saved.objectList[1].object.barcode().data, s.data);
    EXPECT_EQ(saved.objectList[1].object.barcode().gs1Layout, s.layout);
    EXPECT_NE(fileBytes(file).find(s.data), std::string::npos) << "the stored bytes in the file";
  }
}

// The user's change is what 完成 stores: the (22) row cut to its 20
// characters by the user, the withdrawn (8100) row emptied.
TEST_F(StoredGs1RowsTest, TheUsersChangeIsWhatIsStored) {
  const Stored s = storedRows()[0];
  openStored(s, "edited.qbx");
  if (HasFatalFailure()) return;
  clickToSelect(kCode);
  const size_t before = dialogs().messages().size();
  EXPECT_TRUE(answerButton(editor::panel::二维码辅助输入按钮, "GS1应用标识符设置", [&](QDialog& w) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs().messages().size() > before; }, 10000));
    QLineEdit* box = in<QLineEdit>(w, barcode_ui::gs1DataBoxName(2));
    retype(box, u("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(box->text(), u("ABCDEFGHIJKLMNOPQRST")) << "typed: no more than the AI takes";
    retype(in<QLineEdit>(w, barcode_ui::gs1DataBoxName(3)), {});
    clickIn(w, barcode_ui::gs1_code_2d_window::确认);
    EXPECT_FALSE(w.isVisible());
  }));
  EXPECT_EQ(object(kCode).code2d().data,
            "0109501101530003"
            "22ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(object(kCode).code2d().gs1Layout, "2-14,2-20");
}

}  // namespace
}  // namespace qb::barcodeuitest
