#include "editor/tools/tool_panel_reset.h"

#include <initializer_list>
#include <string>

#include "barcode/twod/two_d_symbologies.h"
#include "document/colours.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/in_place_editor.h"
#include "editor/panel/main_window_names.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/serial_alphabet.h"
#include "editor/tools/barcode_samples.h"
#include "platform/settings_table.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

constexpr std::int32_t kBlack = 0;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kTransparent = document::kNoColour;
constexpr int kMagnification100 = 4;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Radios of one group: all off first, then the starting one on.
void checkOnly(PanelControls& c, std::initializer_list<platform::ControlName> group,
               platform::ControlName on) {
  for (platform::ControlName radio : group) c.setChecked(radio, false);
  c.setChecked(on, true);
}

void resetPenWidth(PanelControls& c, const ShapeNames& n) {
  c.setCurrentIndex(n.penType, 0);
  c.setText(n.penWidth, u("0.3"));
  c.setEnabled(n.penWidth, true);
}

void resetClosedShape(PanelControls& c, const ShapeNames& n) {
  resetPenWidth(c, n);
  c.setColour(n.penColour, kBlack);
  c.setColour(n.fill, kTransparent);
  c.setCurrentIndex(n.hatch, 0);
  c.setColour(n.hatchColour, kBlack);
  c.setEnabled(n.hatchColour, false);
}

}  // namespace

void chooseCodeFont(CanvasEditor& editor, platform::ControlName combo) {
  PanelControls& c = editor.controls();
  int index = findItemByText(c, combo, u("OCR-B 10 BT"));
  if (index < 0) index = findItemByText(c, combo, u("OCR-B-10 BT"));
  if (index >= 0) {
    document::FontSpec font;
    font.face = toGbk(c.itemText(combo, index));
    double width = editor.views().measureTextWidth(font, font.size, "bb");
    if (width <= 0 || width > 65535) index = -1;
  }
  if (index < 0) index = findItemByText(c, combo, u("Arial"));
  c.setCurrentIndex(combo, index);
}

namespace {

void resetParagraph(CanvasEditor& editor) {
  PanelControls& c = editor.controls();
  selectComboItemByText(c, panel::段落字体组合框, fromGbk(document::kDefaultFontFace));
  for (int b = 0; b < 3; ++b) c.setButtonChecked(panel::字型工具条, b, false);
  for (int b = 0; b < 3; ++b) c.setButtonChecked(panel::字对齐工具条, b, b == 0);
  c.setColour(panel::字颜色, kBlack);
  c.setColour(panel::字背景色, kTransparent);
  selectComboItemByValue(c, panel::段落字号组合框, 11);
  if (InPlaceEditor* box = editor.textEditor()) {
    const document::FontSpec plain;
    EditorFont font;
    font.face = plain.face;
    font.size = plain.size;
    box->setFont(font);
    box->setAlignment(0);
    box->setTextColour(kBlack);
    box->setText(QString());
  }
  checkOnly(c, {panel::段落_数据库单选框, panel::段落_打印输入单选框, panel::段落_固定单选框},
            panel::段落_固定单选框);
  c.setVisible(panel::段落_高级选择夹, false);
  c.setChecked(panel::段落_右排列选择框, false);
}

void resetText(PanelControls& c) {
  c.setText(panel::高级字间距框, u("0.00"));
  checkOnly(c,
            {panel::高级_流水号文本单选框2, panel::高级_日期文本单选框3, panel::高级_时间文本单选框4,
             panel::高级_数据源文本单选框5, panel::高级_打印输入单选框6, panel::高级文字_组合数据单选框,
             panel::高级_固定单选框1},
            panel::高级_固定单选框1);
  c.setEnabled(panel::组合设置按钮_高级文字, false);
  c.setVisible(panel::高级文字_设置选择夹, false);
  c.setCurrentIndex(panel::高级文字_设置选择夹, 0);
  selectComboItemByText(c, panel::高级文字字体组合框, u("Arial"));
  selectComboItemByValue(c, panel::高级文字字号组合框, 18);
  checkOnly(
      c,
      {panel::高级文字0单选框, panel::高级文字90单选框, panel::高级文字180单选框, panel::高级文字270单选框},
      panel::高级文字0单选框);
  checkWithButton(c, panel::高级文字_是否附加字符选择框, panel::高级文字_是否附加字符按钮, false);
  checkWithButton(c, panel::高级文字_是否分段效果选择框, panel::高级文字_是否分段效果按钮, false);
  checkWithButton(c, panel::高级文字_彩码选择框, panel::高级文字_彩码设置按钮, false);
  c.setCurrentIndex(panel::高级文字_流水样式组合框, 0);
  showSerialAlphabet(c, panel::文字码表编辑框, 0);
  checkOnly(c, {panel::高级文字_递增单选框, panel::高级文字_递减单选框}, panel::高级文字_递增单选框);
  c.setText(panel::高级文字_增减量框, u("1"));
  c.setText(panel::高级文字_提示说明文字框, u("请输入:"));
  for (platform::ControlName box :
       {panel::高级文字_限制长度文字框, panel::高级文字_日期增减, panel::高级文字_时间增减})
    c.setText(box, u("0"));
  for (platform::ControlName box :
       {panel::高级文字_右排列选择框, panel::高级文字_图片方式选择框, panel::打印后更新选择框_高级文字})
    c.setChecked(box, false);
  for (int b = 0; b < 4; ++b) c.setButtonChecked(panel::高级文字对齐工具条, b, b == 0);
  for (int b = 0; b < 4; ++b) c.setButtonChecked(panel::高级字型工具条, b, false);
}

void resetPicture(PanelControls& c) {
  c.setChecked(panel::图片透明色选择框, false);
  c.setEnabled(panel::图片透明色器, false);
  const bool embed = !platform::settingFlag(platform::setting::kPicturesLinked);
  checkOnly(c, {panel::图片嵌入单选框, panel::图片链接单选框, panel::图片数据库单选框},
            embed ? panel::图片嵌入单选框 : panel::图片链接单选框);
  c.setEnabled(panel::图片更换按钮, true);
  c.setText(main_window::图片路径, QString());
  c.setChecked(panel::图片锁定比例选择框, false);
  checkOnly(c, {panel::颜色效果单选框2, panel::颜色效果单选框3, panel::颜色效果单选框1},
            panel::颜色效果单选框1);
}

void resetBarcode(CanvasEditor& editor) {
  PanelControls& c = editor.controls();
  c.setColour(panel::条码前景颜色器, kBlack);
  c.setColour(panel::条码背景颜色器, kTransparent);
  c.setColour(panel::条码字符颜色器, kBlack);
  chooseCodeFont(editor, panel::条码字体组合框);
  checkOnly(c, {panel::条码0单选框, panel::条码90单选框, panel::条码180单选框, panel::条码270单选框},
            panel::条码0单选框);
  checkOnly(c,
            {panel::条码_流水号单选框, panel::条码_数据库单选框, panel::条码_打印输入单选框,
             panel::条码_组合数据单选框, panel::条码_固定单选框},
            panel::条码_固定单选框);
  c.setEnabled(panel::组合设置按钮_条码, false);
  c.setVisible(panel::一维_设置选择夹, false);
  checkWithButton(c, panel::条码_是否分段效果选择框, panel::条码_是否分段效果按钮, false);
  checkWithButton(c, panel::条码_是否附加字符选择框, panel::条码_是否附加字符按钮, false);
  checkWithButton(c, panel::一维_彩码选择框, panel::一维_彩码设置按钮, false);
  c.setEnabled(panel::条码_支承条设置按钮, true);
  c.setChecked(panel::条码_显示支承条选择框, true);
  checkWithButton(c, panel::条码附加码选择框, panel::条码附加码设置按钮, false);
  c.setCurrentIndex(panel::条码缩放组合框, kMagnification100);
  c.setChecked(panel::打印后更新选择框_条码, false);
  showSerialAlphabet(c, panel::条码码表编辑框, 0);
  c.setCurrentIndex(panel::条码_流水样式组合框, 0);
  fillSampleBarcodeData(editor);
}

void resetCode2D(CanvasEditor& editor) {
  PanelControls& c = editor.controls();
  c.setColour(panel::二维_条码颜色器1, kBlack);
  c.setColour(panel::二维_条码颜色器2, kTransparent);
  checkOnly(c,
            {panel::二维_条码0单选框, panel::二维_条码90单选框, panel::二维_条码180单选框,
             panel::二维_条码270单选框},
            panel::二维_条码0单选框);
  checkOnly(c,
            {panel::二维码_流水号单选框, panel::二维码_数据库单选框, panel::二维码_打印输入单选框,
             panel::二维码_组合数据单选框, panel::二维码_固定单选框},
            panel::二维码_固定单选框);
  c.setEnabled(panel::组合设置按钮_二维码, false);
  c.setVisible(panel::二维_设置选择夹, false);
  c.setCurrentIndex(panel::DataMatrix_大小, 1);
  checkWithButton(c, panel::二维条码_是否附加字符选择框, panel::二维条码_是否附加字符按钮, false);
  c.setChecked(panel::打印后更新选择框_二维条码, false);
  showSerialAlphabet(c, panel::二维条码码表编辑框, 0);
  c.setCurrentIndex(panel::二维_条码_流水样式组合框, 0);
  c.setChecked(panel::QR_彩码选择框, false);
  chooseCodeFont(editor, panel::二维码字体组合框);
  const barcode::Symbology code = barcode::symbologyOfCode(selectedItemValue(c, panel::二维_条码类型组合框));
  // The reset shows the product name for MaxiCode too.
  c.setText(
      panel::二维_条码数字编辑框,
      fromGbk(code2DSampleData(code == barcode::Symbology::MaxiCode ? barcode::Symbology::QrCode : code)));
}

void resetDataSource(PanelControls& c) {
  checkOnly(c,
            {panel::数据源2_Excel表格选框, panel::数据源3_Access单选框, panel::数据源4_MySQL单选框,
             panel::数据源5_SQLServer单选框, panel::数据源6_edb单选框, panel::数据源7_dbf单选框,
             panel::数据源8_oracle单选框, panel::数据源9_Sqlite单选框, panel::数据源10_DB2单选框,
             panel::数据源11_自定义单选框, panel::数据源1_文本单选框},
            panel::数据源1_文本单选框);
}

}  // namespace

void fillSampleBarcodeData(CanvasEditor& editor) {
  PanelControls& c = editor.controls();
  int index = c.currentIndex(panel::条码类型组合框);
  if (index < 0) return;
  if (auto sample = sampleBarcodeData(barcode::symbologyOfCode(c.itemValue(panel::条码类型组合框, index))))
    c.setText(panel::条码数字编辑框, fromGbk(*sample));
}

void resetToolPanel(CanvasEditor& editor, int objectType) {
  if (!editor.attached()) return;
  platform::SuppressControlEvents suppressed;
  PanelControls& c = editor.controls();
  switch (objectType) {
    case document::typeCode(document::ObjectType::Line):
      resetPenWidth(c, kLineShape);
      c.setColour(panel::直线颜色, kBlack);
      c.setChecked(panel::直线首箭头, false);
      c.setChecked(panel::直线尾箭头, false);
      c.setText(panel::直线箭头大小, u("1"));
      return;
    case document::typeCode(document::ObjectType::Curve):
      resetPenWidth(c, kCurveShape);
      c.setColour(panel::曲线颜色, kBlack);
      c.setText(panel::曲线粗糙值, u("4"));
      return;
    case document::typeCode(document::ObjectType::Circle):
      resetClosedShape(c, kEllipseShape);
      return;
    case document::typeCode(document::ObjectType::Diamond):
      resetClosedShape(c, kDiamondShape);
      return;
    case document::typeCode(document::ObjectType::Polygon):
      resetClosedShape(c, kPolygonShape);
      return;
    case document::typeCode(document::ObjectType::Rectangle):
      resetClosedShape(c, kRectangleShape);
      c.setChecked(panel::矩形圆角选择框, false);
      c.setText(panel::矩形圆角角度, u("3.0"));
      c.setEnabled(panel::矩形圆角角度, false);
      return;
    case document::typeCode(document::ObjectType::FilledRectangle):
      c.setColour(panel::渐变矩形颜色1, kBlack);
      c.setColour(panel::渐变矩形颜色2, kWhite);
      c.setEnabled(panel::渐变矩形颜色2, false);
      c.setCurrentIndex(panel::渐变方向组合框, 0);
      return;
    case document::typeCode(document::ObjectType::Paragraph):
      resetParagraph(editor);
      return;
    case document::typeCode(document::ObjectType::Text):
      resetText(c);
      return;
    case document::typeCode(document::ObjectType::Picture):
      resetPicture(c);
      return;
    case document::typeCode(document::ObjectType::Barcode):
      resetBarcode(editor);
      return;
    case document::typeCode(document::ObjectType::DataSource):
      resetDataSource(c);
      return;
    case document::typeCode(document::ObjectType::Code2D):
      resetCode2D(editor);
      return;
    default:
      return;
  }
}

}  // namespace qb::editor
