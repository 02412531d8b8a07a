// The linear barcode page, the data-source page and the two-dimensional code page.
#include "barcode/symbology_table.h"
#include "barcode/twod/two_d_symbologies.h"
#include "editor/panel/content_names.h"
#include "editor/panel/panel_name_groups.h"
#include "editor/panel/serial_alphabet.h"
#include "platform/text.h"

namespace qb::editor {
namespace {

using K = ControlKind;

std::vector<ComboItem> linearSymbologyItems() {
  std::vector<ComboItem> items;
  for (const barcode::SymbologyInfo* info : barcode::symbologiesInListOrder())
    items.push_back({platform::gbkToUtf8(info->name), barcode::storedCode(info->code)});
  return items;
}

std::vector<ComboItem> twoDSymbologyItems() {
  std::vector<ComboItem> items;
  for (const barcode::TwoDSymbology* info : barcode::twoDSymbologiesInListOrder())
    items.push_back({info->name, barcode::storedCode(info->code)});
  return items;
}

// The position of the item with that value; -1 when none has it.
int positionOf(const std::vector<ComboItem>& items, int value) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].value == value) return int(i);
  return -1;
}

// The symbologies a new barcode and a new code start with: the first linear
// entry, EAN-13, and the code most labels carry, QR Code.
constexpr int kStartLinearSymbology = barcode::storedCode(barcode::Symbology::Ean13);
constexpr int kStartCode2DSymbology = barcode::storedCode(barcode::Symbology::QrCode);
// PDF417 and MicroPDF417 rows start three modules high, the least height
// that readers take reliably.
constexpr int kStartRowHeightItem = 2;

std::vector<ComboItem> numbered(const char* first, int from, int to, const char* suffix = "") {
  std::vector<ComboItem> items;
  if (first) items.push_back({first, -1});
  for (int n = from; n <= to; ++n) items.push_back({std::to_string(n) + suffix, n});
  return items;
}

std::vector<ComboItem> magnificationItems() {
  std::vector<ComboItem> items = {{"Auto", 0}};
  const char* const steps[] = {"0.80", "0.85", "0.90", "1.00", "1.10", "1.20", "1.30",
                               "1.40", "1.50", "1.60", "1.70", "1.80", "1.90", "2.00"};
  for (int i = 0; i < 14; ++i) items.push_back({steps[i], i + 1});
  return items;
}

void addContentRadios(PageWriter& w, const ContentNames& n) {
  w.radioGroup(2);
  w.add(K::Radio, n.fixed, "固定条码");
  w.next(K::Radio, n.serial, "流水条码");
  w.add(K::Radio, n.source, "数据库");
  w.next(K::Radio, n.input, "打印时输入");
  w.add(K::Radio, n.combined, "组合数据");
  w.radioGroup(0);
  w.next(K::Button, n.combinedButton, "设置", 50);
}

// The content tabs of the barcode and code pages: 0 data source, 1 input at print, 2 serial.
void addContentTabs(PageWriter& w, const ContentNames& n, int serialGroup) {
  w.add(K::Tabs, n.tabs, "数据库|打印时输入|流水条码").rows = 7;
  addSourceAndPrompt(w, n.tabs, kCodeSourcePage, kCodeInputPage,
                     {n.sourceCombo, n.fieldCombo, n.wizardButton, n.prompt, n.maxLength});
  w.intoTab(n.tabs, kCodeSerialPage);
  addSerialControls(w, *n.serialNames, serialGroup, "流水条码设置:");
  w.intoPage();
}

void addRotationRadios(PageWriter& w, const RotationNames& n) {
  w.radioGroup(1);
  w.add(K::Radio, n[0], "0°", 48);
  w.next(K::Radio, n[1], "90°", 48);
  w.next(K::Radio, n[2], "180°", 52);
  w.next(K::Radio, n[3], "270°", 52);
  w.radioGroup(0);
}

}  // namespace

PageTable barcodePage() {
  PageWriter w("条码");
  const std::vector<ComboItem> linear = linearSymbologyItems();
  w.comboFrom(positionOf(linear, kStartLinearSymbology), panel::条码类型组合框, "类型", linear);
  w.add(K::Edit, panel::条码数字编辑框, "数据");
  w.add(K::Button, panel::辅助输入按钮, "辅助输入", 80);
  w.next(K::Button, panel::一维码控制符号按钮, "控制符号", 80);
  addRotationRadios(w, kBarcodeRotation);
  w.add(K::Colour, panel::条码前景颜色器, "条", 50).spoken = "条码颜色";
  w.next(K::Colour, panel::条码背景颜色器, "底", 50).spoken = "底色";
  w.next(K::Colour, panel::条码字符颜色器, "字", 50).spoken = "字符颜色";
  w.add(K::Spin, panel::条码窄单元值, "窄单元x值(mil):", 90);
  w.add(K::Spin, panel::条码条净高值, "条码净高度(mm):", 90);
  w.add(K::Button, panel::Mil高级设置按钮, "条码高级设置", 110);
  w.add(K::Check, panel::条码显示字符选择框, "显示字符", 90);
  w.combo(panel::条码字体组合框, "字体", fontFaceItems());
  w.add(K::EditCombo, panel::条码字号组合框, "字号", 80).items = fontSizeItems();
  w.add(K::Toolbar, panel::条码字型工具条, "加粗|斜体|下划线|删除线");
  w.radioGroup(3);
  w.add(K::Radio, panel::条码中间对齐, ">", 32).spoken = "中间对齐";
  w.next(K::Radio, panel::条码左对齐, "左对齐", 60);
  w.next(K::Radio, panel::条码右对齐, "右对齐", 60);
  w.next(K::Radio, panel::条码等宽对齐, "等宽", 50);
  w.radioGroup(0);
  w.add(K::Spin, panel::条码字符间距, "间距(mm):", 70);
  w.add(K::Spin, panel::条码字字间距, "字距(mm):", 70);
  w.add(K::Tabs, panel::条码选择夹, "EAN-13|无用|其他类型").rows = 7;
  w.intoTab(panel::条码选择夹, 0);
  w.combo(panel::条码缩放组合框, "缩放系数:", magnificationItems());
  w.add(K::Check, panel::条码静区标记选择框, "静区符号 >", 110);
  w.next(K::Check, panel::条码截断条选择框, "隐藏");
  w.add(K::Caption, panel::符号条值, "警戒栏高度(mm):", 110);
  w.next(K::Spin, panel::警戒拦高度, "", 60);
  w.add(K::Check, panel::条码附加码选择框, "附加码", 110);
  w.next(K::Button, panel::条码附加码设置按钮, "设置", 50);
  w.intoTab(panel::条码选择夹, 2);
  w.combo(panel::条码比率组合框, "宽窄比:", {});
  w.add(K::Caption, panel::MOD标签, "算法:", 60);
  w.next(K::Combo, panel::MOD组合框, "");
  w.add(K::Check, panel::条码自校验选择框, "自校验", 80);
  w.next(K::Check, panel::条码显示起终符选择框, "首尾符“*”");
  w.add(K::Check, panel::条码字符位于上方, "字符在上方", 100);
  w.add(K::Check, panel::条码_不显示字符括号选择框, "不显示字符括号");
  w.add(K::Frame, panel::支承条外形框, "", 0).rows = 1;
  w.add(K::Frame, panel::AutoAB外形框, "", 0).rows = 1;
  w.into(panel::支承条外形框);
  w.add(K::Check, panel::条码_显示支承条选择框, "显示支承条", 110);
  w.next(K::Button, panel::条码_支承条设置按钮, "设置", 50);
  w.into(panel::AutoAB外形框);
  w.combo(panel::AUTOab组合框, "代码集:", {{"自动", 0}, {"Auto A", 1}, {"Auto B", 2}});
  w.intoPage();
  addContentRadios(w, kBarcodeContent);
  addContentTabs(w, kBarcodeContent, 4);
  w.add(K::Check, panel::条码_是否附加字符选择框, "附加字符", 120);
  w.next(K::Button, panel::条码_是否附加字符按钮, "设置", 50);
  w.add(K::Check, panel::条码_是否分段效果选择框, "字符分段", 120);
  w.next(K::Button, panel::条码_是否分段效果按钮, "设置", 50);
  w.add(K::Check, panel::一维_彩码选择框, "多彩字符", 120);
  w.next(K::Button, panel::一维_彩码设置按钮, "设置", 50);
  w.add(K::Button, panel::一维码_特殊处理, "数据特殊处理", 120);
  return w.take();
}

PageTable dataSourcePage() {
  PageWriter w("数据源");
  w.add(K::Caption, {}, "连接方式:");
  w.radioGroup(1);
  const struct {
    platform::ControlName name;
    const char* caption;
  } kinds[] = {{panel::数据源1_文本单选框, "文本文件(*.txt;*.csv)"},
               {panel::数据源2_Excel表格选框, "Excel 文件(*.xls;*.xlsx)"},
               {panel::数据源3_Access单选框, "Access 数据库(*.mdb;*.accdb)"},
               {panel::数据源4_MySQL单选框, "MySQL 数据库"},
               {panel::数据源5_SQLServer单选框, "SQL Server 数据库"},
               {panel::数据源6_edb单选框, "EDB 数据库(*.edb)"},
               {panel::数据源7_dbf单选框, "DBF 数据库(*.dbf)"},
               {panel::数据源8_oracle单选框, "Oracle 数据库"},
               {panel::数据源9_Sqlite单选框, "Sqlite 数据库"},
               {panel::数据源10_DB2单选框, "IBM DB2 数据库"},
               {panel::数据源11_自定义单选框, "自定义连接..."}};
  for (const auto& kind : kinds) w.add(K::Radio, kind.name, kind.caption, 200);
  w.radioGroup(0);
  w.add(K::Button, panel::数据源设置按钮2, "↑连接设置↓", 120);
  w.add(K::Caption, {}, "连接说明:");
  w.add(K::TextBox, panel::数据源连接说明, "连接说明").rows = 9;
  return w.take();
}

PageTable code2DPage() {
  PageWriter w("二维");
  const std::vector<ComboItem> codes = twoDSymbologyItems();
  w.comboFrom(positionOf(codes, kStartCode2DSymbology), panel::二维_条码类型组合框, "类型", codes);
  w.add(K::TextBox, panel::二维_条码数字编辑框, "数据").rows = 2;
  w.add(K::Button, panel::二维码辅助输入按钮, "二维码辅助输入", 120);
  w.next(K::Button, panel::二维码控制符号按钮, "控制符号", 70);
  addRotationRadios(w, kCode2DRotation);
  w.add(K::Colour, panel::二维_条码颜色器1, "码色", 60);
  w.next(K::Colour, panel::二维_条码颜色器2, "底色", 60);
  w.add(K::Spin, panel::二维条码窄单元值, "单元(mil)", 90);
  w.add(K::Tabs, panel::二维_高级选择夹1, "PDF417|QR|Data Matrix|MaxiCode|microPDF417|Aztec").rows = 5;
  w.intoTab(panel::二维_高级选择夹1, 0);
  w.comboFrom(0, panel::PDF_纠错组合框, "纠错", numbered("Auto", 0, 8));
  w.comboFrom(0, panel::PDF_行组合框, "行数", numbered("Auto", 3, 90));
  w.comboFrom(0, panel::PDF_列组合框, "列数", numbered("Auto", 1, 30));
  w.comboFrom(kStartRowHeightItem, panel::PDF_高宽比组合框, "高宽比", numbered(nullptr, 1, 10, " X"));
  w.add(K::Check, panel::PDF_截短选择框, "截短");
  w.intoTab(panel::二维_高级选择夹1, 1);
  w.comboFrom(1, panel::QR_纠错组合框, "纠错", {{"L 7%", 0}, {"M 15%", 1}, {"Q 25%", 2}, {"H 30%", 3}});
  w.comboFrom(0, panel::QR_型号组合框, "版本", numbered("Auto", 1, 40));
  w.comboFrom(0, panel::QR_掩码组合框, "掩码", numbered("Auto", 0, 7));
  w.comboFrom(0, panel::QR_开始模式组合框, "开始模式",
              {{"Auto", 9}, {"数字", 10}, {"字母数字", 11}, {"二进制", 12}, {"日本汉字", 13}});
  w.radioGroup(5);
  w.add(K::Radio, panel::QR编码_ANSI, "ANSI", 70);
  w.next(K::Radio, panel::QR编码_UTF8, "UTF-8");
  w.intoTab(panel::二维_高级选择夹1, 2);
  w.combo(panel::DataMatrix_大小, "大小", {});
  w.comboFrom(0, panel::DataMatrix_字符集, "字符集",
              {{"Ascii (默认)", 0},
               {"C40 (大写字母 + 数字)", 1},
               {"Text (小写字母 + 数字)", 2},
               {"X12", 3},
               {"Edifact", 4},
               {"Base 256(0~255 Ascii)", 5}});
  w.radioGroup(6);
  w.add(K::Radio, panel::DM编码_ANSI, "ANSI", 70);
  w.next(K::Radio, panel::DM编码_UTF8, "UTF-8");
  w.radioGroup(0);
  w.intoTab(panel::二维_高级选择夹1, 3);
  w.add(K::Check, panel::Maxicode固定尺寸选择框, "固定尺寸", 100);
  w.next(K::Button, panel::二维条码_MaxiCode向导按钮, "属性设置向导", 110);
  w.intoTab(panel::二维_高级选择夹1, 4);
  w.comboFrom(0, panel::mPDF_列组合框, "列数", numbered(nullptr, 0, 4));
  w.combo(panel::mPDF_行组合框, "行数", {});
  w.comboFrom(kStartRowHeightItem, panel::mPDF_高宽比组合框, "高宽比", numbered(nullptr, 1, 10, " X"));
  w.intoTab(panel::二维_高级选择夹1, 5);
  w.combo(panel::Aztex_大小, "大小", {});
  w.combo(panel::Aztex_纠错, "纠错", {});
  w.radioGroup(7);
  w.add(K::Radio, panel::Az编码_ANSI, "ANSI", 70);
  w.next(K::Radio, panel::Az编码_UTF8, "UTF-8");
  w.radioGroup(0);
  w.intoPage();
  addContentRadios(w, kCode2DContent);
  w.next(K::Button, panel::二维码_特殊处理, "特殊处理", 70);
  addContentTabs(w, kCode2DContent, 8);
  w.add(K::Check, panel::二维条码_是否附加字符选择框, "附加字符", 120);
  w.next(K::Button, panel::二维条码_是否附加字符按钮, "设置", 50);
  w.add(K::Check, panel::QR_彩码选择框, "彩码", 120);
  w.next(K::Button, panel::QR_彩码设置按钮, "设置", 50);
  w.add(K::Check, panel::二维条码_显示字符选择框, "显示字符", 120);
  w.next(K::Button, panel::二维码字体属性按钮, "字体", 50);
  w.combo(panel::二维码字体组合框, "字体", fontFaceItems());
  w.add(K::EditCombo, panel::二维码字号组合框, "字号", 80).items = fontSizeItems();
  w.add(K::Toolbar, panel::二维码字型工具条, "加粗|斜体|下划线|删除线");
  return w.take();
}

const std::vector<PageTable>& propertyPages() {
  static const std::vector<PageTable> pages = [] {
    std::vector<PageTable> list;
    list.push_back(PageTable{"无", {}});
    list.push_back(labelPagePage());
    for (int type : {1, 2, 3, 4, 5}) list.push_back(lineAndShapePage(type));
    list.push_back(paragraphPage());
    list.push_back(picturePage());
    list.push_back(barcodePage());
    list.push_back(dataSourcePage());
    list.push_back(textPage());
    list.push_back(PageTable{"表格", {}});
    list.push_back(lineAndShapePage(12));
    list.push_back(lineAndShapePage(13));
    list.push_back(code2DPage());
    return list;
  }();
  return pages;
}

const ControlEntry* findControlEntry(platform::ControlName name) {
  for (const PageTable& page : propertyPages())
    for (const ControlEntry& entry : page.controls)
      if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace qb::editor
