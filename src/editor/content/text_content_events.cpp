#include "editor/content/text_content_events.h"

#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/content/content_support.h"
#include "editor/content/text_variable_settings.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/serial_alphabet.h"
#include "editor/properties/panel_fill.h"
#include "platform/ui/control_events.h"

namespace qb::editor {
namespace {

using Mode = document::TextContentMode;

constexpr platform::ControlName kTabs = panel::高级文字_设置选择夹;
constexpr platform::ControlName kContentBox = panel::高级字内容框;
constexpr platform::ControlName kCombinedButton = panel::组合设置按钮_高级文字;
constexpr platform::ControlName kSourceCombo = panel::高级文字_数据源组合框;
constexpr platform::ControlName kFieldCombo = panel::高级文字_字段组合框;
constexpr platform::ControlName kDateOffset = panel::高级文字_日期增减;
constexpr platform::ControlName kTimeOffset = panel::高级文字_时间增减;
constexpr const char* kDigits = "0123456789";
const SerialNames& kSerial = kTextSerialNames;

enum Page { kSerialPage = 0, kDatePage = 1, kTimePage = 2, kSourcePage = 3, kInputPage = 4 };

int modeOf(Mode mode) { return int(mode); }

// The current text object that may change; nullptr otherwise.
document::TextSettings* changeableText(CanvasEditor& editor) {
  document::LayerEntry* entry = changeableEntry(editor);
  if (!entry || entry->object.objectType() != document::ObjectType::Text) return nullptr;
  return &entry->object.text();
}

}  // namespace

bool TextContentEvents::handle(const PanelEvent& e) {
  switch (e.kind) {
    case PanelEventKind::Clicked:
      return clicked(e.control);
    case PanelEventKind::ItemSelected:
      return itemSelected(e.control);
    case PanelEventKind::TextChanged:
      return textChanged(e.control);
    case PanelEventKind::Spinner:
      return spinner(e.control, e.value);
    default:
      return false;
  }
}

bool TextContentEvents::clicked(platform::ControlName control) {
  PanelControls& c = editor_.controls();
  if (control == panel::高级_固定单选框1) {
    fixedRadio();
  } else if (control == panel::高级_流水号文本单选框2) {
    serialRadio();
  } else if (control == panel::高级_日期文本单选框3 || control == panel::高级_时间文本单选框4) {
    dateOrTimeRadio(control == panel::高级_日期文本单选框3);
  } else if (control == panel::高级_数据源文本单选框5) {
    sourceRadio();
  } else if (control == panel::高级_打印输入单选框6) {
    inputRadio();
  } else if (control == panel::高级文字_组合数据单选框) {
    combinedRadio();
  } else if (control == kCombinedButton) {
    if (editor_.document().currentObject != 0 && openCombinedWindow_) openCombinedWindow_();
  } else if (control == kSerial.up || control == kSerial.down) {
    TextVariableChange change;
    change.decrement = control == kSerial.down ? 1 : 0;
    applyTextVariableSettings(editor_, change);
  } else if (control == kSerial.thresholdOn) {
    const bool on = c.checked(control);
    c.setEnabled(kSerial.threshold, on);
    TextVariableChange change;
    change.thresholdOn = on ? 1 : 0;
    change.threshold = boxNumber(c, kSerial.threshold);
    applyTextVariableSettings(editor_, change);
  } else if (control == kSerial.updateAfterPrint) {
    // Kept for the next print; not an edit of the label's design.
    if (document::LayerEntry* entry = currentEntry(editor_);
        entry && entry->object.objectType() == document::ObjectType::Text)
      entry->object.text().serial.updateAfterPrint = c.checked(control) ? 1 : 0;
  } else {
    return false;
  }
  return true;
}

bool TextContentEvents::itemSelected(platform::ControlName control) {
  PanelControls& c = editor_.controls();
  if (control == kSerial.style) {
    styleChosen();
  } else if (control == panel::日期样式组合框) {
    TextVariableChange change;
    change.dateStyle = c.currentIndex(control);
    applyTextVariableSettings(editor_, change);
  } else if (control == panel::时间样式组合框) {
    TextVariableChange change;
    change.timeStyle = c.currentIndex(control);
    applyTextVariableSettings(editor_, change);
  } else if (control == kSourceCombo) {
    sourceChosen();
  } else if (control == kFieldCombo) {
    fieldChosen();
  } else {
    return false;
  }
  return true;
}

bool TextContentEvents::textChanged(platform::ControlName control) {
  const bool owned = control == kSerial.step || control == kSerial.alphabet || control == kSerial.threshold ||
                     control == kDateOffset || control == kTimeOffset ||
                     control == panel::高级文字_提示说明文字框 || control == panel::高级文字_限制长度文字框;
  if (!owned) return false;
  if (platform::controlEventsSuppressed()) return true;
  PanelControls& c = editor_.controls();
  TextVariableChange change;
  if (control == kSerial.step) change.step = boxNumber(c, control);
  if (control == kSerial.threshold) change.threshold = boxNumber(c, control);
  if (control == kDateOffset) change.dayOffset = boxNumber(c, control);
  if (control == kTimeOffset) change.minuteOffset = boxNumber(c, control);
  if (control == panel::高级文字_提示说明文字框) change.prompt = toGbk(c.text(control));
  if (control == panel::高级文字_限制长度文字框) change.maxLength = boxNumber(c, control);
  if (control == kSerial.alphabet) {
    alphabetTyped();
    return true;
  }
  applyTextVariableSettings(editor_, change);
  return true;
}

bool TextContentEvents::spinner(platform::ControlName control, int direction) {
  if (control != kDateOffset && control != kTimeOffset) return false;
  // No bounds: the new text arrives through the text-changed handler.
  PanelControls& c = editor_.controls();
  c.setText(control, plainNumber(numberOf(c.text(control)) + direction));
  return true;
}

void TextContentEvents::showSettingsPage(int page) {
  PanelControls& c = editor_.controls();
  c.setVisible(kTabs, true);
  c.setCurrentIndex(kTabs, page);
}

void TextContentEvents::unbindCombos() {
  PanelControls& c = editor_.controls();
  c.setCurrentIndex(kSourceCombo, 0);
  c.setCurrentIndex(kFieldCombo, -1);
}

void TextContentEvents::contentControls(bool contentBox, bool combinedButton) {
  PanelControls& c = editor_.controls();
  c.setEnabled(kContentBox, contentBox);
  c.setEnabled(kCombinedButton, combinedButton);
}

// Leaving combined data empties the list before the snapshot, so that the
// undo step holds exactly the state the user sees.
void TextContentEvents::fixedRadio() {
  unbindCombos();
  editor_.controls().setVisible(kTabs, false);
  if (document::TextSettings* t = changeableText(editor_)) {
    bool changed = t->contentMode != modeOf(Mode::Fixed);
    t->contentMode = modeOf(Mode::Fixed);
    changed |= emptyCombinedList(t->combinedElements);
    if (changed) refreshAfterChange(editor_);
    editor_.showContentPreview();
  }
  contentControls(true, false);
}

void TextContentEvents::serialRadio() {
  unbindCombos();
  showSettingsPage(kSerialPage);
  PanelControls& c = editor_.controls();
  if (document::TextSettings* t = changeableText(editor_)) {
    bool changed = false;
    if (t->contentMode != modeOf(Mode::Serial)) {
      // A serial that steps by 0 would print one value on every label; the
      // page then shows the step the object counts by.
      if (t->serial.step == 0) t->serial.step = 1;
      {
        // The page shows the object's own serial settings.
        platform::SuppressControlEvents guard;
        fillSerialControls(c, kSerial, t->serial);
      }
      t->contentMode = modeOf(Mode::Serial);
      c.setChecked(kSerial.thresholdOn, t->serial.thresholdOn != 0);
      {
        // The shown threshold is stored with the mode, in the same undo step.
        platform::SuppressControlEvents guard;
        c.setText(kSerial.threshold, intText(t->serial.threshold <= 2 ? 2 : t->serial.threshold));
      }
      t->serial.threshold = boxNumber(c, kSerial.threshold);
      c.setEnabled(kSerial.threshold, c.checked(kSerial.thresholdOn));
      changed = true;
    }
    changed |= emptyCombinedList(t->combinedElements);
    if (changed) {
      refreshAfterChange(editor_);
      editor_.showContentPreview();
    }
  }
  contentControls(true, false);
}

void TextContentEvents::dateOrTimeRadio(bool date) {
  PanelControls& c = editor_.controls();
  unbindCombos();
  showSettingsPage(date ? kDatePage : kTimePage);
  // A new choice starts from the first date style or from "H:mm".
  platform::ControlName combo = date ? panel::日期样式组合框 : panel::时间样式组合框;
  if (date)
    fillDateStyleCombo(c, combo, 0);
  else
    fillTimeStyleCombo(c, combo, 1);
  if (document::TextSettings* t = changeableText(editor_)) {
    const Mode mode = date ? Mode::Date : Mode::Time;
    std::int32_t& style = date ? t->date.style : t->time.style;
    bool changed = t->contentMode != modeOf(mode) || style != c.currentIndex(combo);
    t->contentMode = modeOf(mode);
    style = c.currentIndex(combo);
    {
      // The offset box shows the offset the object keeps.
      platform::SuppressControlEvents guard;
      c.setText(date ? kDateOffset : kTimeOffset, intText(date ? t->date.dayOffset : t->time.minuteOffset));
    }
    changed |= emptyCombinedList(t->combinedElements);
    if (changed) {
      editor_.documentViews().documentChanged();
      editor_.documentViews().documentEdited();
      editor_.documentViews().sizeChanged();
    }
    editor_.showContentPreview();
  }
  contentControls(false, false);
}

// The object keeps its mode (and a combined object its list) until a field
// is chosen: only then does it become a data-source object.
void TextContentEvents::sourceRadio() {
  ensureSourceChoices(editor_, kSourceCombo);
  showSettingsPage(kSourcePage);
  editor_.controls().setEnabled(kContentBox, false);
  if (editor_.document().currentObject != 0) editor_.showContentPreview();
  editor_.controls().setEnabled(kCombinedButton, false);
}

void TextContentEvents::inputRadio() {
  unbindCombos();
  showSettingsPage(kInputPage);
  PanelControls& c = editor_.controls();
  if (document::TextSettings* t = changeableText(editor_)) {
    const std::string prompt = toGbk(c.text(panel::高级文字_提示说明文字框));
    const int maxLength = boxNumber(c, panel::高级文字_限制长度文字框);
    bool changed = t->contentMode != modeOf(Mode::InputAtPrint) || t->inputPrompt.prompt != prompt ||
                   t->inputPrompt.maxLength != maxLength;
    t->contentMode = modeOf(Mode::InputAtPrint);
    t->inputPrompt.prompt = prompt;
    t->inputPrompt.maxLength = maxLength;
    changed |= emptyCombinedList(t->combinedElements);
    if (changed) refreshAfterChange(editor_);
    editor_.showContentPreview();
  }
  contentControls(true, false);
}

// The object becomes combined only when the combined-data window is
// confirmed with elements; until then it is fixed content, an undo step of
// its own, so that undoing the window's list comes back to it.
void TextContentEvents::combinedRadio() {
  document::LayerEntry* entry = currentEntry(editor_);
  if (!entry) return;
  PanelControls& c = editor_.controls();
  unbindCombos();
  c.setVisible(kTabs, false);
  contentControls(false, true);
  document::TextSettings* t = changeableText(editor_);
  if (!t || t->contentMode == modeOf(Mode::Combined)) return;
  bool changed = t->contentMode != modeOf(Mode::Fixed);
  t->contentMode = modeOf(Mode::Fixed);
  changed |= emptyCombinedList(t->combinedElements);
  editor_.documentViews().documentChanged();
  if (changed) editor_.documentViews().documentEdited();
}

void TextContentEvents::styleChosen() {
  if (currentEntry(editor_) == nullptr) return;
  PanelControls& c = editor_.controls();
  const int style = c.currentIndex(kSerial.style);
  TextVariableChange change;
  change.serialStyle = style;
  if (style == int(document::SerialStyle::Custom)) {
    // "自定义" always starts again from the ten digits, in the same undo step.
    platform::SuppressControlEvents guard;
    c.setText(kSerial.alphabet, QString::fromLatin1(kDigits));
    change.alphabet = kDigits;
  }
  applyTextVariableSettings(editor_, change);
  showSerialAlphabet(c, kSerial.alphabet, style);
}

void TextContentEvents::alphabetTyped() {
  PanelControls& c = editor_.controls();
  const QString text = c.text(kSerial.alphabet);
  if (blankText(text)) {
    c.setFocus(kSerial.alphabet);
    return;
  }
  TextVariableChange change;
  change.serialStyle = int(document::SerialStyle::Custom);
  change.alphabet = toGbk(text);
  applyTextVariableSettings(editor_, change);
}

void TextContentEvents::sourceChosen() {
  document::LayerEntry* entry = currentEntry(editor_);
  if (!entry) return;
  bool changed = false;
  document::TextSettings& t = entry->object.text();
  if (showFieldsOfChosenSource(editor_, kSourceCombo, kFieldCombo) &&
      entry->object.objectType() == document::ObjectType::Text && !t.source.sourceName.empty()) {
    t.contentMode = modeOf(Mode::Fixed);
    t.source.sourceName.clear();
    t.source.fieldName.clear();
    t.source.fieldNumber = 0;
    editor_.documentViews().documentChanged();
    changed = true;
  }
  if (changed) editor_.documentViews().documentEdited();
  editor_.documentViews().sizeChanged();
}

void TextContentEvents::fieldChosen() {
  const std::optional<FieldChoice> field = chosenField(editor_.controls(), kSourceCombo, kFieldCombo);
  document::TextSettings* t = changeableText(editor_);
  if (!t || !field) return;
  t->contentMode = modeOf(Mode::SourceField);
  // A source that cannot be found keeps the number the text had.
  storeFieldChoice(editor_.document(), *field, bindingMembers(t->source), MissingSource::NumberKept);
  emptyCombinedList(t->combinedElements);
  refreshAfterChange(editor_);
  editor_.showContentPreview();
}

}  // namespace qb::editor
