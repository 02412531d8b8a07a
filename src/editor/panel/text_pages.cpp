// The paragraph page and the text page.
#include "editor/panel/panel_names.h"
#include "editor/panel/serial_alphabet.h"

namespace qb::editor {
namespace {

using K = ControlKind;

const char* const kStyleButtons = "加粗|斜体|下划线|删除线";

}  // namespace

void addSerialControls(PageWriter& w, const SerialNames& n, int group, const char* heading) {
  w.add(K::Caption, {}, heading);
  w.combo(n.style, "进制:", serialStyleItems());
  w.radioGroup(group);
  w.add(K::Radio, n.up, "递增", 60);
  w.next(K::Radio, n.down, "递减", 60);
  w.radioGroup(0);
  w.add(K::Edit, n.step, "增减量:", 60).starts = "1";
  w.add(K::Check, n.thresholdOn, "阈值:", 60);
  w.next(K::Edit, n.threshold, "", 60).starts = "2";
  w.add(K::Check, n.updateAfterPrint, "打印后更新数据");
  w.add(K::Edit, n.alphabet, "码表:").starts = "0123456789";
}

void addSourceAndPrompt(PageWriter& w, platform::ControlName tabs, int sourcePage, int promptPage,
                        const SourcePromptNames& n) {
  w.intoTab(tabs, sourcePage);
  w.add(K::Caption, {}, "连接数据库:");
  w.combo(n.sourceCombo, "数据源名:", {});
  w.combo(n.fieldCombo, "连接字段:", {});
  w.add(K::Button, n.wizardButton, "数据库连接向导", 130);
  w.intoTab(tabs, promptPage);
  w.add(K::Caption, {}, "输入设置:");
  w.add(K::Edit, n.prompt, "提示说明:").starts = "请输入:";
  w.add(K::Edit, n.maxLength, "限制长度:", 50).starts = "0";
  w.next(K::Caption, {}, "(0为不限制)");
  w.intoPage();
}

PageTable paragraphPage() {
  PageWriter w("段落");
  w.combo(panel::段落字体组合框, "字体", fontFaceItems());
  w.add(K::EditCombo, panel::段落字号组合框, "字号", 80).items = fontSizeItems();
  w.add(K::Toolbar, panel::字型工具条, kStyleButtons);
  w.add(K::Toolbar, panel::字对齐工具条, "左对齐|中间对齐|右对齐");
  w.add(K::Colour, panel::字颜色, "文字颜色");
  w.add(K::Colour, panel::字背景色, "背景颜色");
  w.radioGroup(1);
  w.add(K::Radio, panel::段落_固定单选框, "固定文本");
  w.next(K::Radio, panel::段落_数据库单选框, "数据库文本");
  w.add(K::Radio, panel::段落_打印输入单选框, "打印时输入");
  w.radioGroup(0);
  w.add(K::Tabs, panel::段落_高级选择夹, "数据库|打印输入").rows = 4;
  addSourceAndPrompt(w, panel::段落_高级选择夹, 0, 1,
                     {panel::段落_数据源组合框, panel::段落_字段组合框, panel::数据源向导按钮_段落,
                      panel::段落_提示说明文字框, panel::段落_限制长度文字框});
  w.add(K::Check, panel::段落_右排列选择框, "右排列");
  w.add(K::Check, panel::段落_是否分段效果选择框, "字符分段");
  w.next(K::Button, panel::段落_是否分段效果按钮, "设置", 50);
  w.add(K::Button, panel::段落_特殊处理, "数据特殊处理", 120);
  return w.take();
}

PageTable textPage() {
  PageWriter w("高级文字");
  w.radioGroup(1);
  w.add(K::Radio, panel::高级文字0单选框, "0°", 48);
  w.next(K::Radio, panel::高级文字90单选框, "90°", 48);
  w.next(K::Radio, panel::高级文字180单选框, "180°", 52);
  w.next(K::Radio, panel::高级文字270单选框, "270°", 52);
  w.radioGroup(0);
  w.combo(panel::高级文字字体组合框, "字体", fontFaceItems());
  w.add(K::EditCombo, panel::高级文字字号组合框, "字号", 80).items = fontSizeItems();
  w.add(K::Toolbar, panel::高级字型工具条, kStyleButtons);
  w.add(K::Caption, {}, "打印对齐:");
  w.add(K::Toolbar, panel::高级文字对齐工具条, "左对齐|中间对齐|右对齐|分散对齐");
  // Both colours share a row, so that the page's last row fits when raised.
  w.add(K::Colour, panel::高级字颜色, "文字:").spoken = "文字颜色";
  w.next(K::Colour, panel::高级字背景色, "背景:").spoken = "背景颜色";
  w.add(K::Edit, panel::高级字间距框, "字距(mm):", 60);
  w.combo(panel::高级文字锁定宽度组合框, "锁定宽度:", {{"默认", 0}, {"缩小字号", 1}, {"缩小字宽", 2}});
  w.add(K::Edit, panel::区域总宽度编辑框, "区域宽度:", 60);
  w.add(K::Check, panel::高级文字_右排列选择框, "右排列", 80);
  w.next(K::Check, panel::高级文字_图片方式选择框, "图片方式打印");
  w.add(K::Caption, {}, "内容:", 40);
  // The box is named by its caption for screen readers.
  w.next(K::TextBox, panel::高级字内容框, "内容").rows = 2;
  w.radioGroup(2);
  w.add(K::Radio, panel::高级_固定单选框1, "固定文字");
  w.next(K::Radio, panel::高级_流水号文本单选框2, "流水号");
  w.add(K::Radio, panel::高级_日期文本单选框3, "日期");
  w.next(K::Radio, panel::高级_时间文本单选框4, "时间");
  w.next(K::Radio, panel::高级_打印输入单选框6, "打印时输入");
  w.add(K::Radio, panel::高级_数据源文本单选框5, "数据库");
  w.next(K::Radio, panel::高级文字_组合数据单选框, "组合数据");
  w.radioGroup(0);
  w.next(K::Button, panel::组合设置按钮_高级文字, "设置", 50);
  w.add(K::Tabs, panel::高级文字_设置选择夹, "流水号|日期|时间|数据库|打印输入").rows = 7;
  w.intoTab(panel::高级文字_设置选择夹, 0);
  addSerialControls(w, kTextSerialNames, 3, "流水号设置:");
  w.intoTab(panel::高级文字_设置选择夹, 1);
  w.combo(panel::日期样式组合框, "样式:", {});
  w.add(K::Spin, panel::高级文字_日期增减, "增减天数:", 60).starts = "0";
  w.intoTab(panel::高级文字_设置选择夹, 2);
  w.combo(panel::时间样式组合框, "样式:", {});
  w.add(K::Spin, panel::高级文字_时间增减, "增减分钟:", 60).starts = "0";
  addSourceAndPrompt(w, panel::高级文字_设置选择夹, 3, 4,
                     {panel::高级文字_数据源组合框, panel::高级文字_字段组合框, panel::数据源向导按钮_文字,
                      panel::高级文字_提示说明文字框, panel::高级文字_限制长度文字框});
  w.add(K::Check, panel::高级文字_是否附加字符选择框, "附加字符", 120);
  w.next(K::Button, panel::高级文字_是否附加字符按钮, "设置", 50);
  w.add(K::Check, panel::高级文字_是否分段效果选择框, "字符分段", 120);
  w.next(K::Button, panel::高级文字_是否分段效果按钮, "设置", 50);
  w.add(K::Check, panel::高级文字_彩码选择框, "多彩文字", 120);
  w.next(K::Button, panel::高级文字_彩码设置按钮, "设置", 50);
  w.add(K::Button, panel::高级文字属性按钮, "内容属性(&S)", 110);
  w.next(K::Button, panel::高级文字_特殊处理, "数据特殊处理", 110);
  return w.take();
}

}  // namespace qb::editor
