// Filling the property panel from the current object: the state of every
// page's controls after a fill, the frame around the pages, and the rule
// that a fill never changes the document nor raises an apply.
#include <gtest/gtest.h>

#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_names.h"
#include "editor/tools/tool_defaults.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

// Selects each fixture object in turn and reads the panel's controls back as text, comparing them
// with a table of expected values. Selecting an object makes it current and fills its page, so a
// row needs just the type, the control, the property and the text. The other tests check what a
// fill does around the page: the document stays as it was, the frame and tabs follow the object,
// and the paragraph is also handed to the text editor and the tool defaults. Where a test alters
// the document directly, it must fill the panel again before reading it.
struct Expect {
  int type;
  qb::platform::ControlName control;
  // The name tells property() what to read: "item" is the text of the chosen combo entry, "index"
  // a position counted from 0, "b0", "b1" and so on the state of that toolbar button.
  const char* property;
  // Everything is compared as text. Flags read 0 or 1, and colours are hexadecimal without leading
  // zeros, so 0x0000FF reads "ff" and 0x00FF00 reads "ff00".
  const char* value;
};

// The fixture objects' pages, control by control.
const Expect kFilled[] = {
    // Line: dashed, so its width box is disabled; arrow size 0 shows 1.
    {1, qb::editor::main_window::选择夹2, "index", "2"},
    {1, qb::editor::panel::直线笔类型组合框, "item", "划线"},
    {1, qb::editor::panel::直线边框粗细, "text", "0.3"},
    {1, qb::editor::panel::直线边框粗细, "enabled", "0"},
    {1, qb::editor::panel::直线颜色, "colour", "ff"},
    {1, qb::editor::panel::直线首箭头, "checked", "1"},
    {1, qb::editor::panel::直线尾箭头, "checked", "0"},
    {1, qb::editor::panel::直线箭头大小, "text", "1"},
    {1, qb::editor::main_window::属性_总宽框, "text", "20.00"},
    {1, qb::editor::main_window::属性_总高框, "text", "5.00"},
    {1, qb::editor::main_window::属性_总底, "visible", "1"},
    // Circle: hatch 39 is found by its value, not by its code minus one.
    {2, qb::editor::main_window::选择夹2, "index", "3"},
    {2, qb::editor::panel::圆形底纹组合框, "item", "波浪线"},
    {2, qb::editor::panel::圆形底纹颜色选择器, "enabled", "1"},
    {2, qb::editor::panel::圆形底纹颜色选择器, "colour", "808080"},
    {2, qb::editor::panel::圆形底色选择器, "colour", "ff000000"},
    {2, qb::editor::panel::圆形边框粗细, "enabled", "1"},
    // Rectangle: a hatch code outside the list shows "无底纹"; no rounded corners shows 3.0 disabled.
    {3, qb::editor::main_window::选择夹2, "index", "4"},
    {3, qb::editor::panel::矩形底纹组合框, "index", "0"},
    {3, qb::editor::panel::矩形底纹颜色选择器, "enabled", "0"},
    {3, qb::editor::panel::矩形圆角选择框, "checked", "0"},
    {3, qb::editor::panel::矩形圆角角度, "text", "3.0"},
    {3, qb::editor::panel::矩形圆角角度, "enabled", "0"},
    {4, qb::editor::main_window::选择夹2, "index", "5"},
    {4, qb::editor::panel::渐变方向组合框, "item", "从左上到右下"},
    {4, qb::editor::panel::渐变矩形颜色1, "colour", "ff"},
    {4, qb::editor::panel::渐变矩形颜色2, "colour", "ff00"},
    {4, qb::editor::panel::渐变矩形颜色2, "enabled", "1"},
    {5, qb::editor::main_window::选择夹2, "index", "6"},
    {5, qb::editor::panel::菱形笔类型组合框, "item", "内直线"},
    {5, qb::editor::panel::菱形边框粗细, "text", "1.0"},
    {5, qb::editor::panel::菱形边框粗细, "enabled", "0"},
    {5, qb::editor::panel::菱形底纹组合框, "item", "无底纹"},
    // Paragraph: size 12 is looked up from the last item, so it shows 小四.
    {6, qb::editor::main_window::选择夹2, "index", "7"},
    {6, qb::editor::panel::字对齐工具条, "b0", "0"},
    {6, qb::editor::panel::字对齐工具条, "b1", "1"},
    {6, qb::editor::panel::字颜色, "colour", "ff"},
    {6, qb::editor::panel::字背景色, "colour", "ff000000"},
    {6, qb::editor::panel::段落字体组合框, "item", "黑体"},
    {6, qb::editor::panel::段落字号组合框, "item", "小四"},
    {6, qb::editor::panel::字型工具条, "b0", "1"},
    {6, qb::editor::panel::字型工具条, "b1", "0"},
    {6, qb::editor::panel::段落_打印输入单选框, "checked", "1"},
    {6, qb::editor::panel::段落_固定单选框, "checked", "0"},
    {6, qb::editor::panel::段落_高级选择夹, "index", "1"},
    {6, qb::editor::panel::段落_提示说明文字框, "text", "批号"},
    {6, qb::editor::panel::段落_限制长度文字框, "text", "8"},
    {6, qb::editor::panel::段落_是否分段效果按钮, "enabled", "0"},
    // Picture: linked, black kept as 0x01000000, binarised at 5.
    {7, qb::editor::main_window::选择夹2, "index", "8"},
    {7, qb::editor::panel::图片链接单选框, "checked", "1"},
    {7, qb::editor::panel::图片嵌入单选框, "checked", "0"},
    {7, qb::editor::main_window::图片路径, "text", "/tmp/logo.png"},
    {7, qb::editor::panel::数据源向导按钮_图片, "enabled", "0"},
    {7, qb::editor::panel::图片_数据源组合框, "enabled", "0"},
    {7, qb::editor::panel::图片透明色选择框, "checked", "1"},
    {7, qb::editor::panel::图片透明色器, "colour", "1000000"},
    {7, qb::editor::panel::图片锁定比例选择框, "checked", "1"},
    {7, qb::editor::panel::颜色效果单选框3, "checked", "1"},
    {7, qb::editor::panel::二值化编辑框, "text", "5"},
    // EAN-13 with a five-digit add-on and a bar height off the standard.
    {8, qb::editor::main_window::选择夹2, "index", "9"},
    {8, qb::editor::panel::条码类型组合框, "value", "24"},
    {8, qb::editor::panel::条码数字编辑框, "text", "690123456789"},
    {8, qb::editor::panel::条码数字编辑框, "max", "18"},
    {8, qb::editor::panel::条码缩放组合框, "item", "Auto"},
    {8, qb::editor::panel::条码选择夹, "index", "0"},
    {8, qb::editor::panel::条码静区标记选择框, "text", "静区符号 >"},
    {8, qb::editor::panel::条码附加码选择框, "checked", "1"},
    {8, qb::editor::panel::条码附加码设置按钮, "enabled", "1"},
    {8, qb::editor::panel::条码条净高值, "text", "15.00"},
    {8, qb::editor::panel::条码字符间距, "text", "0.50"},
    {8, qb::editor::panel::条码窄单元值, "text", "12.992"},
    {8, qb::editor::panel::条码字体组合框, "item", "Arial"},
    {8, qb::editor::panel::条码中间对齐, "checked", "1"},
    {8, qb::editor::panel::条码字字间距, "enabled", "1"},
    {8, qb::editor::panel::条码_固定单选框, "checked", "1"},
    {8, qb::editor::panel::一维_设置选择夹, "visible", "0"},
    {8, qb::editor::panel::条码_是否附加字符选择框, "enabled", "0"},
    {8, qb::editor::panel::MOD组合框, "visible", "0"},
    {8, qb::editor::panel::条码比率组合框, "enabled", "0"},
    {8, qb::editor::panel::AutoAB外形框, "visible", "0"},
    {8, qb::editor::panel::条码显示起终符选择框, "enabled", "0"},
    // Data source: no size frame, the kind's radio.
    {9, qb::editor::main_window::选择夹2, "index", "10"},
    {9, qb::editor::main_window::属性_总底, "visible", "0"},
    {9, qb::editor::panel::数据源4_MySQL单选框, "checked", "1"},
    {9, qb::editor::panel::数据源1_文本单选框, "checked", "0"},
    // Text: a decrementing hexadecimal serial with threshold 1 shown as 2.
    {10, qb::editor::main_window::选择夹2, "index", "11"},
    {10, qb::editor::panel::高级文字90单选框, "checked", "1"},
    {10, qb::editor::panel::高级文字0单选框, "checked", "0"},
    {10, qb::editor::panel::高级字间距框, "text", "0.50"},
    {10, qb::editor::panel::高级文字锁定宽度组合框, "item", "缩小字宽"},
    {10, qb::editor::panel::区域总宽度编辑框, "text", "20.00"},
    {10, qb::editor::panel::高级_流水号文本单选框2, "checked", "1"},
    {10, qb::editor::panel::高级文字_设置选择夹, "index", "0"},
    {10, qb::editor::panel::高级文字_设置选择夹, "visible", "1"},
    {10, qb::editor::panel::高级文字_流水样式组合框, "index", "1"},
    {10, qb::editor::panel::高级文字_递减单选框, "checked", "1"},
    {10, qb::editor::panel::高级文字_递增单选框, "checked", "0"},
    {10, qb::editor::panel::高级文字_增减量框, "text", "3"},
    {10, qb::editor::panel::高级阈值框, "text", "2"},
    {10, qb::editor::panel::高级阈值框, "enabled", "1"},
    {10, qb::editor::panel::文字码表编辑框, "text", "0123456789ABCDEF"},
    {10, qb::editor::panel::文字码表编辑框, "enabled", "0"},
    {10, qb::editor::panel::高级文字对齐工具条, "b3", "1"},
    {10, qb::editor::panel::高级文字字号组合框, "item", "四号"},
    {10, qb::editor::panel::高级字型工具条, "b1", "1"},
    {10, qb::editor::panel::高级字内容框, "text", "价格"},
    {10, qb::editor::panel::高级字内容框, "enabled", "1"},
    {10, qb::editor::panel::组合设置按钮_高级文字, "enabled", "0"},
    {12, qb::editor::main_window::选择夹2, "index", "13"},
    {12, qb::editor::panel::曲线笔类型组合框, "item", "点线"},
    {12, qb::editor::panel::曲线边框粗细, "enabled", "0"},
    {12, qb::editor::panel::曲线粗糙值, "text", "4"},
    {13, qb::editor::main_window::选择夹2, "index", "14"},
    {13, qb::editor::panel::多边形边框粗细, "text", "0.7"},
    {13, qb::editor::panel::多边形底纹组合框, "index", "0"},
    {13, qb::editor::panel::多边形底纹颜色选择器, "enabled", "0"},
    {13, qb::editor::panel::多边形底色选择器, "colour", "aaaaaa"},
    // QR Code turned by 90 degrees: its width follows its height.
    {14, qb::editor::main_window::选择夹2, "index", "15"},
    {14, qb::editor::main_window::属性_总宽框, "enabled", "0"},
    {14, qb::editor::main_window::属性_总高框, "enabled", "1"},
    {14, qb::editor::panel::二维_条码90单选框, "checked", "1"},
    {14, qb::editor::panel::二维_条码类型组合框, "value", "101"},
    {14, qb::editor::panel::二维条码窄单元值, "text", "20"},
    {14, qb::editor::panel::二维_高级选择夹1, "index", "1"},
    {14, qb::editor::panel::QR_纠错组合框, "item", "Q 25%"},
    {14, qb::editor::panel::QR_型号组合框, "item", "3"},
    {14, qb::editor::panel::QR_开始模式组合框, "item", "二进制"},
    {14, qb::editor::panel::QR_开始模式组合框, "count", "5"},
    {14, qb::editor::panel::QR_掩码组合框, "item", "Auto"},
    {14, qb::editor::panel::QR编码_UTF8, "checked", "1"},
    {14, qb::editor::panel::QR编码_ANSI, "checked", "0"},
    {14, qb::editor::panel::二维码_打印输入单选框, "checked", "1"},
    {14, qb::editor::panel::二维_设置选择夹, "index", "1"},
    {14, qb::editor::panel::二维_条码_提示说明文字框, "text", "SN"},
    {14, qb::editor::panel::二维码辅助输入按钮, "text", "二维码辅助输入"},
    {14, qb::editor::panel::二维码控制符号按钮, "enabled", "1"},
    {14, qb::editor::panel::二维码字体组合框, "enabled", "0"},
};

class PanelFillTest : public PanelLogicTest {};

// The page index in the table is the object type plus one: a line, type 1, shows page 2, and a QR
// Code, type 14, shows page 15. Page 0 is the empty page and page 1 the label's own.
TEST_F(PanelFillTest, EveryPageShowsItsObject) {
  // Zero is no type in the table, so the first row always selects its object.
  int filledType = 0;
  for (const Expect& e : kFilled) {
    // One fill serves all rows of an object as long as they stand together. A row placed elsewhere
    // would still work, at the cost of another fill.
    if (e.type != filledType) {
      select(e.type);
      filledType = e.type;
    }
    // The control and property are printed on failure, since the values alone would not tell which
    // of the many rows went wrong.
    EXPECT_EQ(panel.property(e.control, e.property).toStdString(), e.value)
        << "type " << e.type << ", " << e.control << " " << e.property;
  }
}

TEST_F(PanelFillTest, FillingChangesNothingAndAppliesNothing) {
  // The run time raises text-changed for every text written: route it to the handlers.
  panel.onTextChanged = [this](qb::platform::ControlName name) { events.textChanged(name); };
  // Type 11, the table, is left out because the fixture has no such object; a test below turns
  // another object into one. With the text event routed to the handlers, a fill that let its own
  // writes through would apply half-filled controls and show up in the counts below.
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}) {
    document::LabelDocument before = doc;
    int n = select(type);
    // Selecting may change the current object and nothing else. That one difference is put into
    // the copy by hand, so the comparison can cover the whole document.
    before.currentObject = n;
    EXPECT_TRUE(doc == before) << "type " << type;
  }
  // Counted over all the fills together, so a single apply on one page is enough to fail.
  EXPECT_EQ(views.snapshots, 0);
  EXPECT_EQ(views.redraws, 0);
  // The EAN-13 object keeps its magnification although the panel shows "Auto".
  EXPECT_EQ(doc.objectList[7].object.barcode().options.eanUpc.magnification, 4.0f);
}

TEST_F(PanelFillTest, LineExtentsAreSigned) {
  select(1);
  // The size boxes show the same line as 20.00 and 5.00 without a sign. The editor keeps the sign
  // because the direction in which the line runs would otherwise be lost.
  EXPECT_FLOAT_EQ(editor.lineExtentX, -20.0f);
  EXPECT_FLOAT_EQ(editor.lineExtentY, -5.0f);
  EXPECT_FLOAT_EQ(editor.dragX1, 3000.0f);
}

TEST_F(PanelFillTest, FrameCases) {
  // No current object: only the size boxes change, to the label size.
  panel.setCurrentIndex(qb::editor::main_window::选择夹2, 5);
  doc.currentObject = 0;
  // With nothing current the boxes take the label's 80 by 50, and the page that happened to be in
  // front, 5, stays there.
  editor.fillPropertyPanel(0);
  EXPECT_EQ(panel.text(qb::editor::main_window::属性_总宽框), "80.00");
  EXPECT_EQ(panel.text(qb::editor::main_window::属性_总高框), "50.00");
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 5);
  // A password-locked object shows page "无" and no size frame; a plain lock shows its page.
  doc.objectList[1].locked = 1;
  doc.objectList[1].lockPassword = "secret";
  // Selecting again is what refills the panel; the lock was set directly in the document and does
  // not reach the panel by itself.
  select(2);
  // The lock and the password together hide the page. The values of a protected object are not
  // shown at all.
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 0);
  EXPECT_FALSE(panel.visible(qb::editor::main_window::属性_总底));
  // The entry is still locked here. Removing just the password is enough to bring back page 3, so
  // the two conditions must be kept apart.
  doc.objectList[1].lockPassword.clear();
  select(2);
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 3);
  // The picture library stays in front; the template tree gives way.
  panel.setCurrentIndex(qb::editor::main_window::总选择夹, 3);
  select(3);
  // Tab 3 is left alone, whereas tab 2 below is replaced by tab 0, where the properties are.
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::总选择夹), 3);
  panel.setCurrentIndex(qb::editor::main_window::总选择夹, 2);
  select(3);
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::总选择夹), 0);
  // A table shows the label page, whose hatch is shown by its value.
  doc.objectList[0].object.setKind(document::ObjectType::Table);
  // The first object has just been given the table type, so this finds it by that type.
  select(11);
  EXPECT_EQ(panel.currentIndex(qb::editor::main_window::选择夹2), 1);
  // The combo shows the label's own hatch, not a value of the table, and its colour picker is
  // enabled because a hatch is set.
  EXPECT_EQ(panel.property(qb::editor::panel::底纹组合框, "item"), "波浪线");
  EXPECT_TRUE(panel.enabled(qb::editor::panel::底纹颜色选择器));
}

TEST_F(PanelFillTest, ParagraphBecomesTheToolDefaultsAndLoadsTheEditor) {
  select(6);
  // Selecting copies the paragraph's settings into the tool defaults, so the whole record is
  // compared and not single fields.
  EXPECT_EQ(editor::toolDefaults().paragraph, doc.objectList[5].object.paragraph());
  // The editor is given converted text: the model holds GBK, and the editor a QString.
  EXPECT_EQ(textEditor.value, QString::fromUtf8("标签 label"));
  EXPECT_EQ(textEditor.editorFont.size, 12);
  // The rectangle is left, top, width and height, so the third and fourth numbers are sizes and
  // not the opposite corner.
  EXPECT_EQ(textEditor.rect, QRect(1000, 1000, 4000, 800));
  // The same alignment 1 that shows as the second toolbar button pressed in the table.
  EXPECT_EQ(textEditor.alignment, 1);
}

TEST_F(PanelFillTest, GsOneStartModeItemComesAndGoesOnce) {
  select(14);
  // The type 14 object sits at index 12: the list runs in type order from 1 and lacks type 11, so
  // it is the thirteenth entry.
  doc.objectList[12].object.code2d().symbology = barcode::Symbology::Gs1QrCode;
  // The argument is the object type, 14, not its number in the list, which is 13. Changing the
  // symbology directly raises no event, so the fill is asked for by hand.
  editor.fillPropertyPanel(14);
  // The second fill is the point of the test. If the extra item were added without looking for it
  // first, the count would be 7 instead of 6.
  editor.fillPropertyPanel(14);
  EXPECT_EQ(panel.count(qb::editor::panel::QR_开始模式组合框), 6);
  EXPECT_EQ(panel.property(qb::editor::panel::QR_开始模式组合框, "item"), "GS1");
  // With the GS1 form the start mode is fixed to the extra item, so the user cannot choose
  // another.
  EXPECT_FALSE(panel.enabled(qb::editor::panel::QR_开始模式组合框));
  // The helper button changes its caption with the symbology; for the plain QR Code the table
  // expects the ordinary one.
  EXPECT_EQ(panel.text(qb::editor::panel::二维码辅助输入按钮), "GS1 标识符向导");
  doc.objectList[12].object.code2d().symbology = barcode::Symbology::QrCode;
  editor.fillPropertyPanel(14);
  // Going back must take the extra item out again and free the combo, or the GS1 choice would
  // remain on offer for a plain QR Code.
  EXPECT_EQ(panel.count(qb::editor::panel::QR_开始模式组合框), 5);
  EXPECT_TRUE(panel.enabled(qb::editor::panel::QR_开始模式组合框));
}

}  // namespace
}  // namespace qb::editortest
