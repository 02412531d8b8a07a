#include "barcode_ui/windows/code_2d_text_settings.h"

#include <cstring>

#include "barcode/twod/two_d_symbologies.h"
#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/windows/code_2d_text_window_names.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/font_size_combo.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/properties/object_property_editor.h"
#include "editor/text/font_combos.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "text/translation_hook.h"

namespace qb::barcode_ui {

namespace names = code_2d_text_window;
namespace {

// The window repeats the names of the code page's font controls.
constexpr platform::ControlName kFace = editor::panel::二维码字体组合框;
constexpr platform::ControlName kSize = editor::panel::二维码字号组合框;
constexpr platform::ControlName kStyles = editor::panel::二维码字型工具条;
constexpr platform::ControlName kPosition = names::字符位置组合框;
constexpr platform::ControlName kAlignment = names::字符对齐组合框;
constexpr platform::ControlName kLineBreak = names::换行方式组合框;
constexpr platform::ControlName kCustomBreak = names::自定义换行符;
constexpr platform::ControlName kLineSpacing = names::行距;
constexpr platform::ControlName kHorizontal = names::水平偏移;
constexpr platform::ControlName kVertical = names::垂直偏移;
using Break = document::Code2DLineBreak;
constexpr int mode(Break b) { return static_cast<int>(b); }
constexpr int kCustomMode = mode(Break::Custom);
constexpr int kGs1Mode = mode(Break::Gs1Ai);
constexpr int kSourceFieldMode = mode(Break::SourceField);

// The list as designed; the opening leaves out what does not apply.
const editor::ComboItem kLineBreaks[] = {
    {"默认（不换行）", mode(Break::None)},
    {"换行符", mode(Break::LineBreak)},
    {"空格", mode(Break::Space)},
    {"逗号", mode(Break::Comma)},
    {"分号", mode(Break::Semicolon)},
    {"Tab", mode(Break::Tab)},
    {"(GS1 AI)", kGs1Mode},
    {"<控制符号>", mode(Break::ControlSymbols)},
    {"数据库字段", kSourceFieldMode},
    {"自定义", kCustomMode},
};

QString twoDecimals(float value) { return editor::fixedText(value, 2); }

// The custom break's box: open (and light green) only for the custom mode.
void showCustomBreakBox(editor::PanelControls& window, bool open) {
  window.setEnabled(kCustomBreak, open);
  window.setColour(kCustomBreak, open ? 0xB8CFC6 : 0xECECEC);
}

}  // namespace

std::vector<editor::ComboItem> code2DLineBreakItems(barcode::Symbology symbology) {
  std::vector<editor::ComboItem> items;
  for (const editor::ComboItem& item : kLineBreaks) {
    if (item.value == kSourceFieldMode || (item.value == kGs1Mode && !barcode::isGs1TwoDCode(symbology)))
      continue;
    items.push_back(item);
  }
  return items;
}

void relabelCode2DTextAlignment(editor::PanelControls& window) {
  const int position = window.currentIndex(kPosition);
  const bool beside = position == 2 || position == 3;
  const int chosen = window.currentIndex(kAlignment);
  const char* const captions[] = {"中间", beside ? "顶" : "左", beside ? "底" : "右"};
  window.clearItems(kAlignment);
  for (int i = 0; i < 3; ++i)
    window.addItem(kAlignment, editor::fromGbk(text::translated(platform::gbk(captions[i]))), i);
  window.setCurrentIndex(kAlignment, chosen);
}

Code2DTextEditing::Code2DTextEditing(editor::CanvasEditor& editor, editor::PanelControls& window)
    : editor_(editor), window_(window) {
  if (const document::Code2DTextSettings* r = record()) saved_ = *r;
}

document::Code2DTextSettings* Code2DTextEditing::record() {
  document::LabelObject* code = currentCode(editor_);
  return code ? &code->code2d().textSettings : nullptr;
}

void Code2DTextEditing::redraw() { editor_.documentViews().documentChanged(); }

void Code2DTextEditing::fill() {
  const document::LabelObject* code = currentCode(editor_);
  if (!code) return;
  editor::PanelControls& panel = editor_.controls();
  window_.clearItems(kFace);
  for (int i = 0; i < panel.count(kFace); ++i)
    window_.addItem(kFace, panel.itemText(kFace, i), panel.itemValue(kFace, i));
  window_.clearItems(kLineBreak);
  for (const editor::ComboItem& item : code2DLineBreakItems(code->code2d().symbology))
    window_.addItem(kLineBreak, editor::fromGbk(text::translated(platform::gbk(item.text))), item.value);

  platform::SuppressControlEvents guard;
  const document::Code2DTextSettings& s = saved_;
  window_.setColour(names::二维条码字符颜色器, s.colour);
  window_.setColour(names::二维条码字符背景颜色器, s.background);
  // The panel's choice, not a search for the stored face.
  window_.setCurrentIndex(kFace, panel.currentIndex(kFace));
  editor::selectComboItemByValue(window_, kSize, s.font.size);
  editor::FontStyles::of(s.font).showOn(window_, kStyles);
  window_.setCurrentIndex(kPosition, s.position);
  relabelCode2DTextAlignment(window_);
  window_.setCurrentIndex(kAlignment, s.alignment);
  window_.setText(kHorizontal, twoDecimals(s.horizontalOffset));
  window_.setText(kVertical, twoDecimals(s.verticalOffset));
  window_.setCurrentIndex(kLineBreak, editor::findItemByValue(window_, kLineBreak, s.lineBreakMode));
  const bool custom = s.lineBreakMode == kCustomMode;
  if (custom) window_.setText(kCustomBreak, editor::fromGbk(s.customBreak));
  showCustomBreakBox(window_, custom);
  window_.setText(kLineSpacing, twoDecimals(s.lineSpacing));
}

void Code2DTextEditing::faceChosen() {
  if (document::Code2DTextSettings* r = record()) r->font.face = editor::toGbk(window_.text(kFace));
  redraw();
}

void Code2DTextEditing::sizeChosen() {
  const int size = editor::readFontSizeCombo(window_, kSize);
  if (document::Code2DTextSettings* r = record()) r->font.size = size;
  redraw();
}

void Code2DTextEditing::styleClicked(int) {
  if (document::Code2DTextSettings* r = record())
    editor::FontStyles::fromToolbar(window_, kStyles).applyTo(r->font);
  redraw();
}

void Code2DTextEditing::colourChosen(bool text, std::int32_t rgb) {
  if (document::Code2DTextSettings* r = record()) (text ? r->colour : r->background) = rgb;
  redraw();
}

void Code2DTextEditing::positionChosen() {
  if (document::Code2DTextSettings* r = record()) r->position = window_.currentIndex(kPosition);
  relabelCode2DTextAlignment(window_);
  redraw();
}

void Code2DTextEditing::alignmentChosen() {
  if (document::Code2DTextSettings* r = record()) r->alignment = window_.currentIndex(kAlignment);
  redraw();
}

void Code2DTextEditing::lineBreakChosen() {
  const int mode = editor::selectedItemValue(window_, kLineBreak);
  document::Code2DTextSettings* r = record();
  showCustomBreakBox(window_, mode == kCustomMode);
  if (mode == kCustomMode) {
    window_.setFocus(kCustomBreak);
    if (r) r->customBreak = editor::toGbk(window_.text(kCustomBreak));
  }
  if (r) r->lineBreakMode = mode;
  redraw();
}

void Code2DTextEditing::customBreakChanged() {
  if (platform::controlEventsSuppressed()) return;
  if (document::Code2DTextSettings* r = record()) r->customBreak = editor::toGbk(window_.text(kCustomBreak));
  redraw();
}

float* Code2DTextEditing::memberOf(platform::ControlName box) {
  document::Code2DTextSettings* r = record();
  if (!r) return nullptr;
  if (box == kLineSpacing) return &r->lineSpacing;
  if (box == kHorizontal) return &r->horizontalOffset;
  if (box == kVertical) return &r->verticalOffset;
  return nullptr;
}

void Code2DTextEditing::numberChanged(platform::ControlName box) {
  if (platform::controlEventsSuppressed()) return;
  if (float* member = memberOf(box)) *member = float(editor::numberOf(window_.text(box)));
  redraw();
}

void Code2DTextEditing::numberStepped(platform::ControlName box, int direction) {
  platform::SuppressControlEvents guard;
  window_.setText(box, twoDecimals(float(editor::numberOf(window_.text(box)) + direction)));
  if (float* member = memberOf(box)) *member = float(editor::numberOf(window_.text(box)));
  redraw();
}

void Code2DTextEditing::confirm() {
  const document::Code2DTextSettings* r = record();
  if (!r) return;
  editor_.fillPropertyPanel(int(document::ObjectType::Code2D));
  if (!(*r == saved_)) editor_.documentViews().documentEdited();
}

void Code2DTextEditing::restore() {
  if (document::Code2DTextSettings* r = record()) *r = saved_;
  redraw();
}

}  // namespace qb::barcode_ui
