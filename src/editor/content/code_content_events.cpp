#include "editor/content/code_content_events.h"

#include <algorithm>

#include "barcode/symbology_table.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/content/content_support.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/serial_alphabet.h"
#include "editor/properties/panel_fill.h"
#include "platform/ui/control_events.h"

namespace qb::editor {

// The members a code's content is made of; barcodes and codes lay them out alike.
struct CodeContentMembers {
  std::int32_t* mode = nullptr;
  document::SourceBinding* source = nullptr;
  document::SerialSettings* serial = nullptr;
  document::InputPrompt* prompt = nullptr;
  document::CombinedElementList* list = nullptr;
  barcode::Symbology symbology{};
};

namespace {

enum Mode { kFixed = 0, kSource = 1, kSerial = 2, kInput = 3, kCombined = 4 };

constexpr const char* kDigits = "0123456789";

template <typename S>
CodeContentMembers membersOf(S& s, barcode::Symbology symbology) {
  return {&s.contentMode, &s.source, &s.serial, &s.inputPrompt, &s.combinedElements, symbology};
}

}  // namespace

CodeContentEvents::CodeContentEvents(CanvasEditor& editor, bool linear,
                                     std::function<void()> openCombinedWindow)
    : editor_(editor),
      n_(linear ? kBarcodeContent : kCode2DContent),
      objectType_(linear ? document::ObjectType::Barcode : document::ObjectType::Code2D),
      linear_(linear),
      openCombinedWindow_(std::move(openCombinedWindow)) {}

bool CodeContentEvents::members(CodeContentMembers& m, bool changeable) {
  document::LayerEntry* entry = changeable ? changeableEntry(editor_) : currentEntry(editor_);
  if (!entry || entry->object.objectType() != objectType_) return false;
  document::LabelObject& o = entry->object;
  m = linear_ ? membersOf(o.barcode(), o.barcode().symbology) : membersOf(o.code2d(), o.code2d().symbology);
  return true;
}

bool CodeContentEvents::handle(const PanelEvent& e) {
  switch (e.kind) {
    case PanelEventKind::Clicked:
      return clicked(e.control);
    case PanelEventKind::ItemSelected:
      return itemSelected(e.control);
    case PanelEventKind::TextChanged:
      return textChanged(e.control);
    default:
      return false;
  }
}

bool CodeContentEvents::clicked(platform::ControlName control) {
  PanelControls& c = editor_.controls();
  const SerialNames& s = *n_.serialNames;
  CodeContentMembers m;
  if (control == n_.fixed) {
    fixedRadio();
  } else if (control == n_.source) {
    sourceRadio();
  } else if (control == n_.serial) {
    serialRadio();
  } else if (control == n_.input) {
    inputRadio();
  } else if (control == n_.combined) {
    combinedRadio();
  } else if (control == n_.combinedButton) {
    if (editor_.document().currentObject != 0 && openCombinedWindow_) openCombinedWindow_();
  } else if (control == s.up || control == s.down) {
    if (!members(m, true)) return true;
    const int decrement = control == s.down ? 1 : 0;
    const bool changed = m.serial->decrement != decrement;
    m.serial->decrement = decrement;
    snapshotIf(changed);
  } else if (control == s.thresholdOn) {
    const bool on = c.checked(control);
    c.setEnabled(s.threshold, on);
    if (!members(m, true)) return true;
    const int threshold = boxNumber(c, s.threshold);
    const bool changed = m.serial->thresholdOn != int(on) || m.serial->threshold != threshold;
    m.serial->thresholdOn = on ? 1 : 0;
    m.serial->threshold = threshold;
    snapshotIf(changed);
  } else if (control == s.updateAfterPrint) {
    // Kept for the next print; not an edit of the label's design.
    if (members(m, false)) m.serial->updateAfterPrint = c.checked(control) ? 1 : 0;
  } else {
    return false;
  }
  return true;
}

bool CodeContentEvents::itemSelected(platform::ControlName control) {
  if (control == n_.sourceCombo) {
    sourceChosen();
  } else if (control == n_.fieldCombo) {
    fieldChosen();
  } else if (control == n_.serialNames->style) {
    styleChosen();
  } else {
    return false;
  }
  return true;
}

bool CodeContentEvents::textChanged(platform::ControlName control) {
  const SerialNames& s = *n_.serialNames;
  const bool owned = control == s.step || control == s.threshold || control == s.alphabet ||
                     control == n_.prompt || control == n_.maxLength;
  if (!owned) return false;
  CodeContentMembers m;
  if (platform::controlEventsSuppressed() || !members(m, true)) return true;
  if (control == s.alphabet) {
    alphabetTyped();
    return true;
  }
  PanelControls& c = editor_.controls();
  bool changed = false;
  auto store = [&changed](auto& member, const auto& value) {
    changed = !(member == value);
    member = value;
  };
  if (control == s.step) store(m.serial->step, boxNumber(c, control));
  if (control == s.threshold) store(m.serial->threshold, boxNumber(c, control));
  if (control == n_.prompt) store(m.prompt->prompt, toGbk(c.text(control)));
  if (control == n_.maxLength) store(m.prompt->maxLength, boxNumber(c, control));
  snapshotIf(changed);
  return true;
}

void CodeContentEvents::snapshotIf(bool changed) {
  if (changed) editor_.documentViews().documentEdited();
}

void CodeContentEvents::unbindCombos() {
  PanelControls& c = editor_.controls();
  c.setCurrentIndex(n_.sourceCombo, 0);
  c.setCurrentIndex(n_.fieldCombo, -1);
}

bool CodeContentEvents::tabsShowing(int page) const {
  PanelControls& c = editor_.controls();
  return c.visible(n_.tabs) && c.currentIndex(n_.tabs) == page;
}

void CodeContentEvents::showTabs(int page) {
  PanelControls& c = editor_.controls();
  c.setVisible(n_.tabs, true);
  c.setCurrentIndex(n_.tabs, page);
}

// Leaving combined data empties the list before the undo step, so that
// the step holds exactly what the user sees.
void CodeContentEvents::fixedRadio() {
  unbindCombos();
  CodeContentMembers m;
  if (!members(m, true)) return;
  PanelControls& c = editor_.controls();
  if (!c.visible(n_.tabs) && *m.mode == kFixed) return;
  c.setVisible(n_.tabs, false);
  bool changed = *m.mode != kFixed;
  *m.mode = kFixed;
  changed |= emptyCombinedList(*m.list);
  if (changed) refreshAfterChange(editor_);
  c.setEnabled(n_.combinedButton, false);
}

// The mode, and a combined object's list, stay until a field is chosen.
void CodeContentEvents::sourceRadio() {
  CodeContentMembers m;
  if (!members(m, true) || tabsShowing(kCodeSourcePage)) return;
  ensureSourceChoices(editor_, n_.sourceCombo);
  showTabs(kCodeSourcePage);
  editor_.controls().setEnabled(n_.combinedButton, false);
}

void CodeContentEvents::serialRadio() {
  unbindCombos();
  CodeContentMembers m;
  if (!members(m, true) || tabsShowing(kCodeSerialPage)) return;
  PanelControls& c = editor_.controls();
  const SerialNames& s = *n_.serialNames;
  const document::SerialSettings before = *m.serial;
  const int oldMode = *m.mode;
  showTabs(kCodeSerialPage);
  if (oldMode != kSerial) {
    // The page shows the object's own serial before the radio reads it.
    platform::SuppressControlEvents guard;
    fillSerialControls(c, s, *m.serial);
  }
  *m.mode = kSerial;
  if (c.currentIndex(s.style) >= 0) m.serial->style = c.currentIndex(s.style);
  m.serial->step = boxNumber(c, s.step);
  if (m.serial->step == 0) {
    // A serial that steps by 0 would print one value on every label.
    m.serial->step = 1;
    platform::SuppressControlEvents guard;
    c.setText(s.step, intText(1));
  }
  c.setChecked(s.thresholdOn, m.serial->thresholdOn != 0);
  {
    // The shown threshold is stored with the mode, in the same undo step.
    platform::SuppressControlEvents guard;
    c.setText(s.threshold, intText(m.serial->threshold <= 2 ? 2 : m.serial->threshold));
  }
  m.serial->threshold = boxNumber(c, s.threshold);
  c.setEnabled(s.threshold, c.checked(s.thresholdOn));
  c.setEnabled(n_.combinedButton, false);
  bool changed = oldMode != kSerial || !(before == *m.serial);
  changed |= emptyCombinedList(*m.list);
  if (changed) refreshAfterChange(editor_);
}

void CodeContentEvents::showFixedDataLength() {
  PanelControls& c = editor_.controls();
  if (c.currentIndex(panel::条码类型组合框) < 0) return;
  platform::SuppressControlEvents guard;
  const barcode::SymbologyInfo* info =
      barcode::findSymbology(barcode::symbologyOfCode(selectedItemValue(c, panel::条码类型组合框)));
  const int length = info ? info->fixedInputLength : 0;
  c.setText(n_.maxLength, intText(length));
  c.setEnabled(n_.maxLength, length == 0);
}

void CodeContentEvents::inputRadio() {
  unbindCombos();
  CodeContentMembers m;
  if (!members(m, true) || tabsShowing(kCodeInputPage)) return;
  if (linear_) showFixedDataLength();
  showTabs(kCodeInputPage);
  PanelControls& c = editor_.controls();
  const document::InputPrompt before = *m.prompt;
  const int oldMode = *m.mode;
  *m.mode = kInput;
  m.prompt->prompt = toGbk(c.text(n_.prompt));
  m.prompt->maxLength = boxNumber(c, n_.maxLength);
  c.setEnabled(n_.combinedButton, false);
  bool changed = oldMode != kInput || !(before == *m.prompt);
  changed |= emptyCombinedList(*m.list);
  if (changed) refreshAfterChange(editor_);
}

// Fixed until the combined-data window is confirmed with elements; the
// return to fixed content is an undo step of its own.
void CodeContentEvents::combinedRadio() {
  if (!currentEntry(editor_)) return;
  PanelControls& c = editor_.controls();
  unbindCombos();
  c.setVisible(n_.tabs, false);
  c.setEnabled(n_.combinedButton, true);
  CodeContentMembers m;
  if (!members(m, true) || *m.mode == kCombined) return;
  bool changed = *m.mode != kFixed;
  *m.mode = kFixed;
  changed |= emptyCombinedList(*m.list);
  editor_.documentViews().documentChanged();
  snapshotIf(changed);
}

void CodeContentEvents::sourceChosen() {
  if (!currentEntry(editor_)) return;
  bool changed = false;
  CodeContentMembers m;
  if (showFieldsOfChosenSource(editor_, n_.sourceCombo, n_.fieldCombo) && members(m, true)) {
    changed = *m.mode != kFixed || !m.source->sourceName.empty() || !m.source->fieldName.empty();
    *m.mode = kFixed;
    m.source->sourceName.clear();
    m.source->fieldName.clear();
    if (changed) editor_.documentViews().documentChanged();
  }
  snapshotIf(changed);
  editor_.documentViews().sizeChanged();
}

void CodeContentEvents::fieldChosen() {
  const std::optional<FieldChoice> field = chosenField(editor_.controls(), n_.sourceCombo, n_.fieldCombo);
  CodeContentMembers m;
  if (!field || !members(m, true)) return;
  *m.mode = kSource;
  storeFieldChoice(editor_.document(), *field, bindingMembers(*m.source));
  emptyCombinedList(*m.list);
  refreshAfterChange(editor_);
}

void CodeContentEvents::styleChosen() {
  CodeContentMembers m;
  if (!members(m, true)) return;
  PanelControls& c = editor_.controls();
  const SerialNames& s = *n_.serialNames;
  const int style = c.currentIndex(s.style);
  const int custom = int(document::SerialStyle::Custom);
  if (linear_ && barcode::serialCountsInDigits(m.symbology) && style != 0 && style != custom) {
    showEditorMessage("当前条码类型只能采用10进制(0～9)的样式！", platform::MessageIcon::Exclamation);
    c.setCurrentIndex(s.style, m.serial->style);
    return;
  }
  const document::SerialSettings before = *m.serial;
  m.serial->style = style;
  if (style == custom) {
    // "自定义" always starts again from the ten digits.
    platform::SuppressControlEvents guard;
    c.setText(s.alphabet, QString::fromLatin1(kDigits));
    m.serial->alphabet = toGbk(c.text(s.alphabet));
  }
  showSerialAlphabet(c, s.alphabet, style);
  snapshotIf(!(before == *m.serial));
}

void CodeContentEvents::alphabetTyped() {
  CodeContentMembers m;
  if (!members(m, true)) return;
  PanelControls& c = editor_.controls();
  platform::ControlName box = n_.serialNames->alphabet;
  const QString text = c.text(box);
  if (blankText(text)) {
    c.setFocus(box);
    return;
  }
  const bool onlyDigits = std::all_of(
      text.begin(), text.end(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
  if (linear_ && barcode::serialCountsInDigits(m.symbology) && !onlyDigits) {
    showEditorMessage("当前条码类型只能采用0～9的字符！", platform::MessageIcon::Exclamation);
    c.setFocus(box);
    return;
  }
  const document::SerialSettings before = *m.serial;
  m.serial->style = int(document::SerialStyle::Custom);
  m.serial->alphabet = toGbk(text);
  snapshotIf(!(before == *m.serial));
}

}  // namespace qb::editor
