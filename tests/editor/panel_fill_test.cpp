// Filling the property panel from the current object: the state of every
// page's controls after a fill, the frame around the pages, and the rule
// that a fill never changes the document nor raises an apply.
#include <gtest/gtest.h>

#include "editor/tools/tool_defaults.h"
#include "support/panel_test_base.h"

namespace qb::editortest {
namespace {

struct Expect {
  int type;
  const char* control;
  const char* property;
  const char* value;
};

// The fixture objects' pages, control by control.
const Expect kFilled[] = {
    // Line: dashed, so its width box is disabled; arrow size 0 shows 1.
    {1, "选择夹2", "index", "2"},
    {1, "直线笔类型组合框", "item", "划线"},
    {1, "直线边框粗细", "text", "0.3"},
    {1, "直线边框粗细", "enabled", "0"},
    {1, "直线颜色", "colour", "ff"},
    {1, "直线首箭头", "checked", "1"},
    {1, "直线尾箭头", "checked", "0"},
    {1, "直线箭头大小", "text", "1"},
    {1, "属性_总宽框", "text", "20.00"},
    {1, "属性_总高框", "text", "5.00"},
    {1, "属性_总底", "visible", "1"},
    // Circle: hatch 39 is found by its value, not by its code minus one.
    {2, "选择夹2", "index", "3"},
    {2, "圆形底纹组合框", "item", "波浪线"},
    {2, "圆形底纹颜色选择器", "enabled", "1"},
    {2, "圆形底纹颜色选择器", "colour", "808080"},
    {2, "圆形底色选择器", "colour", "ff000000"},
    {2, "圆形边框粗细", "enabled", "1"},
    // Rectangle: a hatch code outside the list shows "无底纹"; no rounded corners shows 3.0 disabled.
    {3, "选择夹2", "index", "4"},
    {3, "矩形底纹组合框", "index", "0"},
    {3, "矩形底纹颜色选择器", "enabled", "0"},
    {3, "矩形圆角选择框", "checked", "0"},
    {3, "矩形圆角角度", "text", "3.0"},
    {3, "矩形圆角角度", "enabled", "0"},
    {4, "选择夹2", "index", "5"},
    {4, "渐变方向组合框", "item", "从左上到右下"},
    {4, "渐变矩形颜色1", "colour", "ff"},
    {4, "渐变矩形颜色2", "colour", "ff00"},
    {4, "渐变矩形颜色2", "enabled", "1"},
    {5, "选择夹2", "index", "6"},
    {5, "菱形笔类型组合框", "item", "内直线"},
    {5, "菱形边框粗细", "text", "1.0"},
    {5, "菱形边框粗细", "enabled", "0"},
    {5, "菱形底纹组合框", "item", "无底纹"},
    // Paragraph: size 12 is looked up from the last item, so it shows 小四.
    {6, "选择夹2", "index", "7"},
    {6, "字对齐工具条", "b0", "0"},
    {6, "字对齐工具条", "b1", "1"},
    {6, "字颜色", "colour", "ff"},
    {6, "字背景色", "colour", "ff000000"},
    {6, "段落字体组合框", "item", "黑体"},
    {6, "段落字号组合框", "item", "小四"},
    {6, "字型工具条", "b0", "1"},
    {6, "字型工具条", "b1", "0"},
    {6, "段落_打印输入单选框", "checked", "1"},
    {6, "段落_固定单选框", "checked", "0"},
    {6, "段落_高级选择夹", "index", "1"},
    {6, "段落_提示说明文字框", "text", "批号"},
    {6, "段落_限制长度文字框", "text", "8"},
    {6, "段落_是否分段效果按钮", "enabled", "0"},
    // Picture: linked, black kept as 0x01000000, binarised at 5.
    {7, "选择夹2", "index", "8"},
    {7, "图片链接单选框", "checked", "1"},
    {7, "图片嵌入单选框", "checked", "0"},
    {7, "图片路径", "text", "/tmp/logo.png"},
    {7, "数据源向导按钮_图片", "enabled", "0"},
    {7, "图片_数据源组合框", "enabled", "0"},
    {7, "图片透明色选择框", "checked", "1"},
    {7, "图片透明色器", "colour", "1000000"},
    {7, "图片锁定比例选择框", "checked", "1"},
    {7, "颜色效果单选框3", "checked", "1"},
    {7, "二值化编辑框", "text", "5"},
    // EAN-13 with a five-digit add-on and a bar height off the standard.
    {8, "选择夹2", "index", "9"},
    {8, "条码类型组合框", "value", "24"},
    {8, "条码数字编辑框", "text", "690123456789"},
    {8, "条码数字编辑框", "max", "18"},
    {8, "条码缩放组合框", "item", "Auto"},
    {8, "条码选择夹", "index", "0"},
    {8, "条码静区标记选择框", "text", "静区符号 >"},
    {8, "条码附加码选择框", "checked", "1"},
    {8, "条码附加码设置按钮", "enabled", "1"},
    {8, "条码条净高值", "text", "15.00"},
    {8, "条码字符间距", "text", "0.50"},
    {8, "条码窄单元值", "text", "12.992"},
    {8, "条码字体组合框", "item", "Arial"},
    {8, "条码中间对齐", "checked", "1"},
    {8, "条码字字间距", "enabled", "1"},
    {8, "条码_固定单选框", "checked", "1"},
    {8, "一维_设置选择夹", "visible", "0"},
    {8, "条码_是否附加字符选择框", "enabled", "0"},
    {8, "MOD组合框", "visible", "0"},
    {8, "条码比率组合框", "enabled", "0"},
    {8, "AutoAB外形框", "visible", "0"},
    {8, "条码显示起终符选择框", "enabled", "0"},
    // Data source: no size frame, the kind's radio.
    {9, "选择夹2", "index", "10"},
    {9, "属性_总底", "visible", "0"},
    {9, "数据源4_MySQL单选框", "checked", "1"},
    {9, "数据源1_文本单选框", "checked", "0"},
    // Text: a decrementing hexadecimal serial with threshold 1 shown as 2.
    {10, "选择夹2", "index", "11"},
    {10, "高级文字90单选框", "checked", "1"},
    {10, "高级文字0单选框", "checked", "0"},
    {10, "高级字间距框", "text", "0.50"},
    {10, "高级文字锁定宽度组合框", "item", "缩小字宽"},
    {10, "区域总宽度编辑框", "text", "20.00"},
    {10, "高级_流水号文本单选框2", "checked", "1"},
    {10, "高级文字_设置选择夹", "index", "0"},
    {10, "高级文字_设置选择夹", "visible", "1"},
    {10, "高级文字_流水样式组合框", "index", "1"},
    {10, "高级文字_递减单选框", "checked", "1"},
    {10, "高级文字_递增单选框", "checked", "0"},
    {10, "高级文字_增减量框", "text", "3"},
    {10, "高级阈值框", "text", "2"},
    {10, "高级阈值框", "enabled", "1"},
    {10, "文字码表编辑框", "text", "0123456789ABCDEF"},
    {10, "文字码表编辑框", "enabled", "0"},
    {10, "高级文字对齐工具条", "b3", "1"},
    {10, "高级文字字号组合框", "item", "四号"},
    {10, "高级字型工具条", "b1", "1"},
    {10, "高级字内容框", "text", "价格"},
    {10, "高级字内容框", "enabled", "1"},
    {10, "组合设置按钮_高级文字", "enabled", "0"},
    {12, "选择夹2", "index", "13"},
    {12, "曲线笔类型组合框", "item", "点线"},
    {12, "曲线边框粗细", "enabled", "0"},
    {12, "曲线粗糙值", "text", "4"},
    {13, "选择夹2", "index", "14"},
    {13, "多边形边框粗细", "text", "0.7"},
    {13, "多边形底纹组合框", "index", "0"},
    {13, "多边形底纹颜色选择器", "enabled", "0"},
    {13, "多边形底色选择器", "colour", "aaaaaa"},
    // QR Code turned by 90 degrees: its width follows its height.
    {14, "选择夹2", "index", "15"},
    {14, "属性_总宽框", "enabled", "0"},
    {14, "属性_总高框", "enabled", "1"},
    {14, "二维_条码90单选框", "checked", "1"},
    {14, "二维_条码类型组合框", "value", "101"},
    {14, "二维条码窄单元值", "text", "20"},
    {14, "二维_高级选择夹1", "index", "1"},
    {14, "QR_纠错组合框", "item", "Q 25%"},
    {14, "QR_型号组合框", "item", "3"},
    {14, "QR_开始模式组合框", "item", "二进制"},
    {14, "QR_开始模式组合框", "count", "5"},
    {14, "QR_掩码组合框", "item", "Auto"},
    {14, "QR编码_UTF8", "checked", "1"},
    {14, "QR编码_ANSI", "checked", "0"},
    {14, "二维码_打印输入单选框", "checked", "1"},
    {14, "二维_设置选择夹", "index", "1"},
    {14, "二维_条码_提示说明文字框", "text", "SN"},
    {14, "二维码辅助输入按钮", "text", "二维码辅助输入"},
    {14, "二维码控制符号按钮", "enabled", "1"},
    {14, "二维码字体组合框", "enabled", "0"},
};

class PanelFillTest : public PanelLogicTest {};

TEST_F(PanelFillTest, EveryPageShowsItsObject) {
  int filledType = 0;
  for (const Expect& e : kFilled) {
    if (e.type != filledType) {
      select(e.type);
      filledType = e.type;
    }
    EXPECT_EQ(panel.property(e.control, e.property).toStdString(), e.value)
        << "type " << e.type << ", " << e.control << " " << e.property;
  }
}

TEST_F(PanelFillTest, FillingChangesNothingAndAppliesNothing) {
  // The run time raises text-changed for every text written: route it to the handlers.
  panel.onTextChanged = [this](const std::string& name) { events.textChanged(name); };
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14}) {
    document::LabelDocument before = doc;
    int n = select(type);
    before.currentObject = n;
    EXPECT_TRUE(doc == before) << "type " << type;
  }
  EXPECT_EQ(views.snapshots, 0);
  EXPECT_EQ(views.redraws, 0);
  // The EAN-13 object keeps its magnification although the panel shows "Auto".
  EXPECT_EQ(doc.objectList[7].object.barcode->options.eanUpc.magnification, 4.0f);
}

TEST_F(PanelFillTest, LineExtentsAreSigned) {
  select(1);
  EXPECT_FLOAT_EQ(editor.lineExtentX, -20.0f);
  EXPECT_FLOAT_EQ(editor.lineExtentY, -5.0f);
  EXPECT_FLOAT_EQ(editor.dragX1, 3000.0f);
}

TEST_F(PanelFillTest, FrameCases) {
  // No current object: only the size boxes change, to the label size.
  panel.setCurrentIndex("选择夹2", 5);
  doc.currentObject = 0;
  editor.fillPropertyPanel(0);
  EXPECT_EQ(panel.text("属性_总宽框"), "80.00");
  EXPECT_EQ(panel.text("属性_总高框"), "50.00");
  EXPECT_EQ(panel.currentIndex("选择夹2"), 5);
  // A password-locked object shows page "无" and no size frame; a plain lock shows its page.
  doc.objectList[1].locked = 1;
  doc.objectList[1].lockPassword = "secret";
  select(2);
  EXPECT_EQ(panel.currentIndex("选择夹2"), 0);
  EXPECT_FALSE(panel.visible("属性_总底"));
  doc.objectList[1].lockPassword.clear();
  select(2);
  EXPECT_EQ(panel.currentIndex("选择夹2"), 3);
  // The picture library stays in front; the template tree gives way.
  panel.setCurrentIndex("总选择夹", 3);
  select(3);
  EXPECT_EQ(panel.currentIndex("总选择夹"), 3);
  panel.setCurrentIndex("总选择夹", 2);
  select(3);
  EXPECT_EQ(panel.currentIndex("总选择夹"), 0);
  // A table shows the label page, whose hatch is shown by its value.
  doc.objectList[0].object.objectType = 11;
  select(11);
  EXPECT_EQ(panel.currentIndex("选择夹2"), 1);
  EXPECT_EQ(panel.property("底纹组合框", "item"), "波浪线");
  EXPECT_TRUE(panel.enabled("底纹颜色选择器"));
}

TEST_F(PanelFillTest, ParagraphBecomesTheToolDefaultsAndLoadsTheEditor) {
  select(6);
  EXPECT_EQ(editor::toolDefaults().paragraph, doc.objectList[5].object.paragraph);
  EXPECT_EQ(textEditor.value, QString::fromUtf8("标签 label"));
  EXPECT_EQ(textEditor.editorFont.size, 12);
  EXPECT_EQ(textEditor.rect, QRect(1000, 1000, 4000, 800));
  EXPECT_EQ(textEditor.alignment, 1);
}

TEST_F(PanelFillTest, GsOneStartModeItemComesAndGoesOnce) {
  select(14);
  doc.objectList[12].object.code2d->symbology = 110;
  editor.fillPropertyPanel(14);
  editor.fillPropertyPanel(14);
  EXPECT_EQ(panel.count("QR_开始模式组合框"), 6);
  EXPECT_EQ(panel.property("QR_开始模式组合框", "item"), "GS1");
  EXPECT_FALSE(panel.enabled("QR_开始模式组合框"));
  EXPECT_EQ(panel.text("二维码辅助输入按钮"), "GS1 标识符向导");
  doc.objectList[12].object.code2d->symbology = 101;
  editor.fillPropertyPanel(14);
  EXPECT_EQ(panel.count("QR_开始模式组合框"), 5);
  EXPECT_TRUE(panel.enabled("QR_开始模式组合框"));
}

}  // namespace
}  // namespace qb::editortest
