#include "barcode_ui/windows/barcode_input_window.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "barcode/symbology_table.h"
#include "barcode_ui/linear/barcode_type_selection.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "barcode_ui/windows/barcode_input_window_names.h"
#include "barcode_ui/windows/char_input_rules.h"
#include "barcode_ui/windows/code_off_label.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/gs1_ai_rows.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/one_undo_step.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = barcode_input_window;
namespace {

using platform::MessageIcon;

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kGrey = 0x808080;
// The China-specific symbologies at the end of the list, which another UI
// language does not offer.
constexpr barcode::Symbology kLocalSymbologies[] = {
    barcode::Symbology::Postal, barcode::Symbology::Supervision, barcode::Symbology::DrugSupervision};

const QSize kPlainSize{438, 161};
const QSize kGs1Size{509, 251};
const QRect kPlainOk{341, 17, 86, 26};
const QRect kPlainCancel{341, 45, 86, 26};
const QRect kGs1Ok{341, 17, 70, 26};
const QRect kGs1Cancel{415, 17, 70, 26};

const platform::ControlName kDataBox = names::条码数字辅助;
const platform::ControlName kCheckBox = names::条码校验码;
const platform::ControlName kAddOnBox = names::附加条码数字辅助;
const platform::ControlName kSelfCheck = names::启用自校验选择框;
// The controls that the GS1 rows' frame takes the place of.
const platform::ControlName kPlainInput[] = {names::透明标签2, kDataBox, names::透明标签3, kCheckBox,
                                             kSelfCheck};

editor::EditRules rulesOf(const CharInputRow& row) {
  return {row.input == CharInputKind::Digits ? 3 : 0, row.input == CharInputKind::Capitals ? 2 : 0,
          row.maxLength};
}

}  // namespace

BarcodeInputWindow::BarcodeInputWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), own_(this) {
  shapeDialog(*this, platform::window::kBarcodeInputWindow, kPlainSize);
  build();
  platform::applyWindowConvention(this);
  load();
}

void BarcodeInputWindow::build() {
  addLabel(this, names::透明标签1, "条码类型:", {10, 17, 70, 24});
  types_ = addList(this, names::类型组合框辅助, {82, 17, 246, 24});
  const bool local = showsStoredTexts();
  const document::LayerEntry* entry = currentBarcode(editor_.document());
  const barcode::Symbology code = entry ? entry->object.barcode().symbology : barcode::Symbology{};
  for (const barcode::SymbologyInfo* info : barcode::symbologiesInListOrder()) {
    // A barcode of one of them keeps it in the list, so that its type shows.
    const bool localOnly = std::find(std::begin(kLocalSymbologies), std::end(kLocalSymbologies),
                                     info->code) != std::end(kLocalSymbologies);
    if (local || !localOnly || info->code == code)
      types_->addItem(platform::toQString(info->name), barcode::storedCode(info->code));
  }
  addLabel(this, names::透明标签2, "字符数据:", {10, 50, 70, 24});
  QLineEdit* data = addEdit(this, kDataBox, {82, 50, 246, 24});
  addLabel(this, names::透明标签3, "校验码:", {10, 83, 70, 24});
  QLineEdit* check = addEdit(this, kCheckBox, {82, 83, 70, 24}, "*");
  check->setReadOnly(true);
  addLabel(this, names::透明标签4, "附加码:", {160, 83, 60, 24});
  addEdit(this, kAddOnBox, {222, 83, 106, 24});
  own_.setEditRules(kAddOnBox, {3, 0, 0});
  auto* selfCheck = placed(new QCheckBox(utf8("自校验"), this), kSelfCheck, {10, 120, 80, 24});
  auto* method = placed(new QFrame(this), names::算法外形框, {96, 114, 232, 36});
  method->setFrameShape(QFrame::StyledPanel);
  addLabel(method, names::MOD标签, "算法:", {6, 6, 44, 24});
  addList(method, names::MOD组合框, {52, 6, 172, 24});
  buildGs1Rows();
  QPushButton* ok = addButton(this, names::确认, "完成(&O)", kPlainOk);
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", kPlainCancel);
  ok->setDefault(true);
  connect(types_, &QComboBox::activated, this, [this] { setUpForType(); });
  connect(data, &QLineEdit::textChanged, this, [this] { updateLiveCheckDigit(); });
  connect(selfCheck, &QCheckBox::clicked, this, [this] { selfCheckClicked(); });
  connect(qobject_cast<QComboBox*>(own_.widget(names::MOD组合框)), &QComboBox::activated, this,
          [this] { updateLiveCheckDigit(); });
  connect(ok, &QPushButton::clicked, this, [this] { commit(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BarcodeInputWindow::buildGs1Rows() {
  auto* frame = placed(new QFrame(this), names::外形框1, {10, 44, 489, 200});
  frame->setFrameShape(QFrame::StyledPanel);
  addLabel(frame, names::透明标签5, "AI 应用标识符:", {10, 6, 200, 22});
  addLabel(frame, names::透明标签6, "条码字符:", {262, 6, 200, 22});
  gs1Rows_ = new Gs1RowControls(frame, kGs1RowCount, {10, 30, 244, 24}, {262, 30, 216, 24}, 27);
  frame->hide();
}

void BarcodeInputWindow::load() {
  editor::PanelControls& panel = editor_.controls();
  const document::LayerEntry* entry = currentBarcode(editor_.document());
  // Without a barcode the window composes data for the page's type: the
  // barcode drawn next takes it.
  const int code = entry ? barcode::storedCode(entry->object.barcode().symbology)
                         : panel.itemValue(editor::panel::条码类型组合框,
                                           panel.currentIndex(editor::panel::条码类型组合框));
  types_->setCurrentIndex(types_->findData(code));
  gs1Rows_->fillAiLists();
  setUpForType();
  own_.setEnabled(kAddOnBox, false);
  if (!entry) return;
  const document::BarcodeSettings& b = entry->object.barcode();
  own_.setChecked(kSelfCheck, b.options.addCheckDigit != 0);
  own_.setCurrentIndex(names::MOD组合框, panel.currentIndex(editor::panel::MOD组合框));
  const std::string& data = b.data;
  auto dataText = [this](const std::string& text) { own_.setText(kDataBox, editor::fromGbk(text)); };
  if (charInputType_ == barcode::Symbology::Supervision) {
    dataText(data.size() > 20 ? data.substr(data.size() - 20) : data);
  } else if (barcode::isEanUpc(charInputType_)) {
    const document::EanUpcOptions& e = b.options.eanUpc;
    if (e.addOnOn != 0) {
      const size_t n = e.addOnLength == 1 ? 5 : 2;
      own_.setText(kAddOnBox, editor::fromGbk(data.size() > n ? data.substr(data.size() - n) : data));
      dataText(data.size() > n + 1 ? data.substr(0, data.size() - n - 1) : std::string());
      own_.setEnabled(kAddOnBox, true);
      own_.setEditRules(kAddOnBox, {3, 0, int(n)});
    } else {
      dataText(data.empty() ? data : data.substr(0, data.size() - 1));
      own_.setEditRules(kAddOnBox, {3, 0, 0});
    }
  } else if (charInputType_ == barcode::Symbology::Gs1128Multi) {
    gs1Rows_->showStoredRows(readStoredGs1Rows(data, b.gs1Layout, kGs1RowCount));
    gs1Rows_->sayStoredFaults(this);
  } else {
    dataText(data);
  }
  auto* box = qobject_cast<QLineEdit*>(own_.widget(kDataBox));
  box->setCursorPosition(int(box->text().size()));
}

void BarcodeInputWindow::setUpForType() {
  platform::SuppressControlEvents quiet;
  const int index = types_->currentIndex();
  charInputType_ = barcode::symbologyOfCode(index >= 0 ? types_->itemData(index).toInt() : 0);
  const bool gs1 = charInputType_ == barcode::Symbology::Gs1128Multi;
  setFixedSize(gs1 ? kGs1Size : kPlainSize);
  own_.setVisible(names::外形框1, gs1);
  for (platform::ControlName name : kPlainInput) own_.setVisible(name, !gs1);
  // Side by side the two buttons take the narrower width, so that they do
  // not overlap and read as one.
  own_.widget(names::确认)->setGeometry(gs1 ? kGs1Ok : kPlainOk);
  own_.widget(names::取消)->setGeometry(gs1 ? kGs1Cancel : kPlainCancel);
  for (platform::ControlName box : {kCheckBox, kDataBox, kAddOnBox}) own_.setText(box, {});
  own_.setEditRules(kDataBox, {});
  own_.setEnabled(kSelfCheck, false);
  own_.setChecked(kSelfCheck, false);
  own_.setVisible(kAddOnBox, false);
  own_.setVisible(names::透明标签4, false);
  editor::PanelControls& panel = editor_.controls();
  if (barcode::choosesCheckMethod(charInputType_)) {
    own_.setVisible(names::算法外形框, true);
    own_.setTextColour(names::MOD标签, kGrey);
    editor::fillCheckMethodCombo(own_, names::MOD组合框, charInputType_);
    if (panel.checked(editor::panel::条码自校验选择框) &&
        charInputType_ ==
            barcode::symbologyOfCode(editor::selectedItemValue(panel, editor::panel::条码类型组合框))) {
      own_.setEnabled(names::MOD组合框, true);
      own_.setTextColour(names::MOD标签, kBlack);
    }
  } else {
    own_.setVisible(names::算法外形框, false);
  }
  const CharInputRow row = charInputRow(charInputType_);
  own_.setEditRules(kDataBox, rulesOf(row));
  if (row.selfCheck == SelfCheckBox::Enabled || row.selfCheck == SelfCheckBox::EnabledTicked)
    own_.setEnabled(kSelfCheck, true);
  if (row.selfCheck == SelfCheckBox::Always || row.selfCheck == SelfCheckBox::EnabledTicked)
    own_.setChecked(kSelfCheck, true);
  if (row.addOn) {
    own_.setVisible(kAddOnBox, true);
    own_.setVisible(names::透明标签4, true);
  }
  own_.setFocus(gs1 ? gs1AiListName(1) : kDataBox);
}

std::string BarcodeInputWindow::affixed(const std::string& typed, bool typeChanging) const {
  const document::LayerEntry* entry = currentBarcode(editor_.document());
  if (!entry) return typed;
  document::BarcodeSettings b = entry->object.barcode();
  if (typeChanging) {
    applyTypeChangePresets(b, charInputType_,
                           editor_.controls().enabled(editor::panel::条码显示起终符选择框) &&
                               editor_.controls().checked(editor::panel::条码显示起终符选择框));
    // The presets' affixes count, whether or not they are switched on.
    return b.prefix + typed + b.suffix;
  }
  return b.affixOn == 1 ? b.prefix + typed + b.suffix : typed;
}

void BarcodeInputWindow::updateLiveCheckDigit() {
  if (platform::controlEventsSuppressed()) return;
  own_.setText(kCheckBox, {});
  LiveCheckInput in;
  in.code = charInputType_;
  in.typed = editor::toGbk(own_.text(kDataBox));
  in.affixed = affixed(in.typed, false);
  in.selfCheck = own_.checked(kSelfCheck);
  in.method = own_.currentIndex(names::MOD组合框);
  own_.setText(kCheckBox, editor::fromGbk(liveCheckDigit(in)));
}

void BarcodeInputWindow::selfCheckClicked() {
  const bool on = own_.checked(kSelfCheck);
  own_.setEnabled(names::MOD组合框, on);
  own_.setTextColour(names::MOD标签, on ? kBlack : kGrey);
  updateLiveCheckDigit();
}

bool BarcodeInputWindow::commitGs1Rows(document::LayerEntry* entry) {
  const Gs1Composition composed = gs1Rows_->compose();
  if (!composed.ok) {
    editor::showComposedMessage(composed.problem.message, MessageIcon::Stop);
    gs1Rows_->showProblem(composed.problem);
    return false;
  }
  if (entry) {
    entry->object.barcode().data = composed.data;
    entry->object.barcode().gs1Layout = composed.layout;
  }
  own_.setText(kDataBox, editor::fromGbk(composed.data));
  return true;
}

void BarcodeInputWindow::commit() {
  editor::PanelControls& panel = editor_.controls();
  const std::string typed = editor::toGbk(own_.text(kDataBox));
  if (typed.empty() && charInputType_ != barcode::Symbology::Gs1128Multi) {
    editor::showComposedMessage(messagePiece("您还没有输入条码数字"), MessageIcon::Stop);
    return;
  }
  // Both lists name a type by its code (the window may offer fewer).
  const bool typeChanging = charInputType_ != barcode::symbologyOfCode(editor::selectedItemValue(
                                                  panel, editor::panel::条码类型组合框));
  std::string panelData = typed;
  document::LayerEntry* entry = currentBarcode(editor_.document());
  editor::OneUndoStep step(editor_);
  if (charInputType_ != barcode::Symbology::Gs1128Multi) {
    CharInputEntry input;
    input.code = charInputType_;
    input.typed = typed;
    input.affixed = affixed(typed, typeChanging);
    input.checkDigit = editor::toGbk(own_.text(kCheckBox));
    input.addOn = editor::toGbk(own_.text(kAddOnBox));
    input.addOnMaxLength = own_.editRules(kAddOnBox).maxLength;
    input.boxMaxLength = own_.editRules(kDataBox).maxLength;
    const CharInputVerdict verdict = checkCharInput(input);
    if (!verdict.ok) {
      editor::showComposedMessage(
          verdict.message, verdict.icon == MessageIcon::Stop ? MessageIcon::Stop : MessageIcon::Exclamation);
      return;
    }
    panelData = verdict.panelData;
    // Code 128 C's leading zero shows in the box too.
    if (!barcode::isEanUpc(charInputType_) && panelData != typed)
      own_.setText(kDataBox, editor::fromGbk(panelData));
  } else if (!commitGs1Rows(entry)) {
    return;
  } else {
    panelData = editor::toGbk(own_.text(kDataBox));
  }
  platform::SuppressControlEvents quiet;
  // The checks passed: a new type's settings go in now, never before.
  if (typeChanging && entry) {
    applyTypeChangePresets(entry->object.barcode(), charInputType_,
                           panel.enabled(editor::panel::条码显示起终符选择框) &&
                               panel.checked(editor::panel::条码显示起终符选择框));
    if (presetsClearSwitches(charInputType_)) {
      for (platform::ControlName box :
           {editor::panel::条码_是否分段效果选择框, editor::panel::条码_是否附加字符选择框})
        panel.setChecked(box, false);
      for (platform::ControlName button :
           {editor::panel::条码_是否分段效果按钮, editor::panel::条码_是否附加字符按钮})
        panel.setEnabled(button, false);
    }
  }
  panel.setText(editor::panel::条码数字编辑框, editor::fromGbk(panelData));
  editor::selectFirstItemByValue(panel, editor::panel::条码类型组合框, barcode::storedCode(charInputType_));
  panel.setChecked(editor::panel::条码自校验选择框, own_.checked(kSelfCheck));
  if (own_.text(kAddOnBox).isEmpty()) {
    panel.setChecked(editor::panel::条码附加码选择框, false);
    panel.setEnabled(editor::panel::条码附加码设置按钮, false);
  }
  // The composed data itself: the panel's box still has the old type's
  // length limit (13 for EAN-13) and would cut a longer GS1 string.
  const document::LabelObject before = entry ? entry->object : document::LabelObject{};
  applyBarcodeTypeChange(editor_, panelData, own_.currentIndex(names::MOD组合框));
  accept();
  if (const document::LayerEntry* changed = currentBarcode(editor_.document())) {
    if (const auto warning = offLabelWarning(before, changed->object, editor_.document().labelPage))
      editor::showComposedMessage(*warning, MessageIcon::Exclamation);
  }
}

void openBarcodeInputWindow(editor::CanvasEditor& editor, QWidget* owner) {
  if (!editor.attached()) return;
  BarcodeInputWindow window(editor, owner);
  window.exec();
}

}  // namespace qb::barcode_ui
