// Page branches of paragraphs and texts, and the text page's content preview.
#include <QDateTime>
#include <optional>

#include "document/content_modes.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/font_styles.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/paragraph_bindings.h"
#include "editor/panel/serial_alphabet.h"
#include "editor/properties/object_property_editor.h"
#include "editor/properties/page_bindings.h"
#include "editor/properties/panel_fill.h"
#include "editor/tools/tool_defaults.h"
#include "platform/clock.h"
#include "render/canvas/display_values.h"
#include "text/date_time_format.h"
#include "text/moment.h"

namespace qb::editor {
namespace {

text::Moment currentMoment() {
  QDateTime t = platform::activeClock().now();
  QDate d = t.date();
  QTime h = t.time();
  return text::Moment{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
}

// The face by prefix; no match leaves the combo as it was.
void selectFace(PanelControls& c, platform::ControlName combo, const std::string& face) {
  int index = findItemByPrefix(c, combo, fromGbk(face));
  if (index >= 0) c.setCurrentIndex(combo, index);
}

void fillParagraphContent(CanvasEditor& editor, const document::ParagraphSettings& p) {
  PanelControls& c = editor.controls();
  for (platform::ControlName radio :
       {panel::段落_固定单选框, panel::段落_数据库单选框, panel::段落_打印输入单选框})
    c.setChecked(radio, false);
  c.setVisible(panel::段落_高级选择夹, true);
  switch (document::ParagraphContentMode(p.contentMode)) {
    case document::ParagraphContentMode::SourceField:
      c.setChecked(panel::段落_数据库单选框, true);
      fillSourceCombos(editor, panel::段落_数据源组合框, panel::段落_字段组合框, p.source.sourceName,
                       p.source.fieldName);
      c.setCurrentIndex(panel::段落_高级选择夹, 0);
      break;
    case document::ParagraphContentMode::InputAtPrint:
      c.setChecked(panel::段落_打印输入单选框, true);
      c.setText(panel::段落_提示说明文字框, fromGbk(p.inputPrompt.prompt));
      c.setText(panel::段落_限制长度文字框, intText(p.inputPrompt.maxLength));
      c.setCurrentIndex(panel::段落_高级选择夹, 1);
      break;
    default:
      c.setChecked(panel::段落_固定单选框, true);
      c.setVisible(panel::段落_高级选择夹, false);
      c.setCurrentIndex(panel::段落_数据源组合框, 0);
      c.clearItems(panel::段落_字段组合框);
      c.setEnabled(panel::段落_字段组合框, true);
      break;
  }
}

// What the content box shows of text object `index` whose text the label's
// data or the clock decides (a bound text what the canvas shows of it: its
// field's name or the preview row's value), never a text left from the mode
// it had before; nothing for a text the box edits, which its row shows.
std::optional<QString> lockedContent(CanvasEditor& editor, int index, const document::TextSettings& t) {
  text::Moment now = currentMoment();
  switch (document::TextContentMode(t.contentMode)) {
    case document::TextContentMode::SourceField: {
      const auto shown =
          render::textObjectValue(editor.document(), index, editor.views().displayValueContext());
      return fromGbk(shown ? *shown : t.text);
    }
    case document::TextContentMode::Date:
      return fromGbk(text::formatDateWithOffset(t.date.style, t.date.dayOffset, now));
    case document::TextContentMode::Time:
      return fromGbk(text::formatTimeWithOffset(t.time.style, t.time.minuteOffset, now));
    default:
      return std::nullopt;
  }
}

// The content box shows text object `index`.
void showContent(CanvasEditor& editor, int index, const document::TextSettings& t) {
  if (std::optional<QString> locked = lockedContent(editor, index, t))
    editor.controls().setText(panel::高级字内容框, *locked);
  else
    showMember(editor.controls(), textContentBinding(), t);
}

void fillStyleCombo(PanelControls& c, platform::ControlName combo, const std::vector<std::string>& items,
                    int index) {
  c.clearItems(combo);
  for (size_t i = 0; i < items.size(); ++i) c.addItem(combo, fromGbk(items[i]), int(i));
  c.setCurrentIndex(combo, index);
}

void fillTextContent(CanvasEditor& editor, int index, const document::TextSettings& t) {
  using M = document::TextContentMode;
  PanelControls& c = editor.controls();
  for (platform::ControlName radio :
       {panel::高级_固定单选框1, panel::高级_流水号文本单选框2, panel::高级_日期文本单选框3,
        panel::高级_时间文本单选框4, panel::高级_数据源文本单选框5, panel::高级_打印输入单选框6,
        panel::高级文字_组合数据单选框})
    c.setChecked(radio, false);
  c.setEnabled(panel::组合设置按钮_高级文字, false);
  c.setCurrentIndex(panel::高级文字_数据源组合框, 0);
  c.clearItems(panel::高级文字_字段组合框);
  c.setEnabled(panel::高级文字_字段组合框, true);
  auto settingsPage = [&c](int page) {
    c.setVisible(panel::高级文字_设置选择夹, true);
    c.setCurrentIndex(panel::高级文字_设置选择夹, page);
  };
  switch (M(t.contentMode)) {
    case M::SourceField:
      settingsPage(3);
      c.setChecked(panel::高级_数据源文本单选框5, true);
      fillSourceCombos(editor, panel::高级文字_数据源组合框, panel::高级文字_字段组合框, t.source.sourceName,
                       t.source.fieldName);
      break;
    case M::Serial:
      settingsPage(0);
      c.setChecked(panel::高级_流水号文本单选框2, true);
      fillSerialControls(c, kTextSerialNames, t.serial);
      break;
    case M::Date:
      settingsPage(1);
      c.setChecked(panel::高级_日期文本单选框3, true);
      fillDateStyleCombo(c, panel::日期样式组合框, t.date.style);
      c.setText(panel::高级文字_日期增减, intText(t.date.dayOffset));
      break;
    case M::Time:
      settingsPage(2);
      c.setChecked(panel::高级_时间文本单选框4, true);
      fillTimeStyleCombo(c, panel::时间样式组合框, t.time.style);
      c.setText(panel::高级文字_时间增减, intText(t.time.minuteOffset));
      break;
    case M::InputAtPrint:
      settingsPage(4);
      c.setChecked(panel::高级_打印输入单选框6, true);
      c.setText(panel::高级文字_提示说明文字框, fromGbk(t.inputPrompt.prompt));
      c.setText(panel::高级文字_限制长度文字框, intText(t.inputPrompt.maxLength));
      break;
    case M::Combined:
      c.setChecked(panel::高级文字_组合数据单选框, true);
      c.setEnabled(panel::组合设置按钮_高级文字, true);
      c.setVisible(panel::高级文字_设置选择夹, false);
      break;
    default:
      c.setVisible(panel::高级文字_设置选择夹, false);
      c.setChecked(panel::高级_固定单选框1, true);
      break;
  }
  M mode = M(t.contentMode);
  c.setEnabled(panel::高级字内容框,
               !(mode == M::SourceField || mode == M::Date || mode == M::Time || mode == M::Combined));
  // The table's fill has shown the text a fixed, serial or input text edits.
  if (std::optional<QString> locked = lockedContent(editor, index, t))
    c.setText(panel::高级字内容框, *locked);
}

}  // namespace

void fillParagraphPage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  // The shown paragraph becomes the defaults of the next one drawn.
  toolDefaults().paragraph = o.paragraph();
  const document::ParagraphSettings& d = toolDefaults().paragraph;
  for (int i = 0; i < 3; ++i) c.setButtonChecked(panel::字对齐工具条, i, false);
  c.setButtonChecked(panel::字对齐工具条, d.alignment == 0 ? 0 : d.alignment == 1 ? 1 : 2, true);
  fillBindings(c, paragraphPageBindings(), d);
  selectFace(c, panel::段落字体组合框, d.font.face);
  selectComboItemByValue(c, panel::段落字号组合框, d.font.size);
  FontStyles::of(d.font).showOn(c, panel::字型工具条);
  // The editor takes its styles and alignment from the toolbars, so it is
  // loaded once they show this paragraph, not the one shown before.
  ObjectPropertyEditor properties(editor);
  properties.loadTextEditor();
  properties.placeTextEditor(editor.dragX1, editor.dragY1, editor.dragX2, editor.dragY2, true);
  fillParagraphContent(editor, d);
  checkWithButton(c, panel::段落_是否分段效果选择框, panel::段落_是否分段效果按钮, d.groupingOn != 0);
}

void fillTextPage(CanvasEditor& editor, const document::LabelObject& o) {
  PanelControls& c = editor.controls();
  const document::TextSettings& t = o.text();
  platform::ControlName rotations[] = {panel::高级文字0单选框, panel::高级文字90单选框,
                                       panel::高级文字180单选框, panel::高级文字270单选框};
  for (platform::ControlName radio : rotations) c.setChecked(radio, false);
  c.setChecked(rotations[t.rotation == 0 ? 0 : t.rotation == 90 ? 1 : t.rotation == 180 ? 2 : 3], true);
  fillBindings(c, textPageBindings(), t);
  fillTextContent(editor, editor.document().currentObject, t);
  checkWithButton(c, panel::高级文字_是否附加字符选择框, panel::高级文字_是否附加字符按钮, t.affixOn != 0);
  checkWithButton(c, panel::高级文字_是否分段效果选择框, panel::高级文字_是否分段效果按钮, t.groupingOn != 0);
  checkWithButton(c, panel::高级文字_彩码选择框, panel::高级文字_彩码设置按钮, t.multiColour.enabled != 0);
  for (int i = 0; i < 4; ++i) c.setButtonChecked(panel::高级文字对齐工具条, i, false);
  c.setButtonChecked(panel::高级文字对齐工具条, t.printAlignment, true);
  selectComboItemByValue(c, panel::高级文字字号组合框, t.font.size);
  selectFace(c, panel::高级文字字体组合框, t.font.face);
  FontStyles::of(t.font).showOn(c, panel::高级字型工具条);
}

void fillDateStyleCombo(PanelControls& c, platform::ControlName combo, int index) {
  fillStyleCombo(c, combo, text::dateStyleChoices(currentMoment(), false), index);
}

void fillTimeStyleCombo(PanelControls& c, platform::ControlName combo, int index) {
  fillStyleCombo(c, combo, text::timeStyleChoices(currentMoment(), false), index);
}

void CanvasEditor::showContentPreview() {
  int n = document_.currentObject;
  if (!controls_ || n < 1 || n > int(document_.objectList.size())) return;
  const document::LabelObject& o = document_.objectList[size_t(n - 1)].object;
  if (o.objectType() != document::ObjectType::Text) return;
  showContent(*this, n, o.text());
}

}  // namespace qb::editor
