#include "barcode_ui/windows/linear_control_symbol_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "barcode_ui/windows/control_symbol_insert.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/linear_control_symbol_window_names.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/one_undo_step.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = linear_control_symbol_window;
namespace {

int caretOf(const QLineEdit* box) {
  return box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
}

}  // namespace

LinearControlSymbolWindow::LinearControlSymbolWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  shapeDialog(*this, platform::window::kLinearControlSymbolWindow, {470, 160});
  addLabel(this, {}, "字符数据:", {12, 14, 76, 24});
  text_ = addEdit(this, names::TXT编辑框, {90, 14, 368, 24});
  addLabel(this, {}, "控制符号:", {12, 50, 76, 24});
  symbols_ = addList(this, names::一维码_控制符号组合框, {90, 50, 240, 24});
  fillControlSymbolList(symbols_);
  QPushButton* insert = addButton(this, names::一维条码_插入控制符号按钮, "插入", {338, 49, 80, 26});
  // The caret and the selection stay in the text box while the button is used.
  insert->setFocusPolicy(Qt::NoFocus);
  hideTokens_ = placed(new QCheckBox(utf8("字符中不显示控制符标记"), this), names::不显示控制符选择框,
                       {90, 86, 300, 24});
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {276, 120, 88, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {372, 120, 88, 28});
  ok->setDefault(true);
  platform::applyWindowConvention(this);
  if (const document::LayerEntry* entry = currentBarcode(editor_.document())) {
    text_->setText(editor::fromGbk(entry->object.barcode().data));
    hideTokens_->setChecked(entry->object.barcode().hideControlTokens != 0);
  }
  // A line edit drops its selection when the focus leaves it for the list
  // of symbols, and gets the focus back without it: the place kept is the
  // one the user left, frozen from the focus leaving until the user works in
  // the box again.
  caret_ = caretOf(text_);
  text_->installEventFilter(this);
  auto keepCaret = [this] {
    if (!caretFrozen_) caret_ = caretOf(text_);
  };
  connect(text_, &QLineEdit::cursorPositionChanged, this, keepCaret);
  connect(text_, &QLineEdit::selectionChanged, this, keepCaret);
  connect(insert, &QPushButton::clicked, this, [this] { insertToken(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool LinearControlSymbolWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text_) {
    switch (event->type()) {
      case QEvent::FocusOut:
        if (!caretFrozen_) caret_ = caretOf(text_);
        caretFrozen_ = true;
        break;
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::InputMethod:
        caretFrozen_ = false;
        break;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void LinearControlSymbolWindow::insertToken() {
  text_->setText(insertControlSymbolToken(text_->text(), caret_, symbols_->currentIndex()));
}

void LinearControlSymbolWindow::confirm() {
  {
    editor::OneUndoStep step(editor_);
    {
      platform::SuppressControlEvents quiet;
      editor_.controls().setText(editor::panel::条码数字编辑框, text_->text());
    }
    // The flag is kept even when the data check below refuses the data.
    bool flagChanged = false;
    if (document::LayerEntry* entry = currentBarcode(editor_.document())) {
      const int hide = hideTokens_->isChecked() ? 1 : 0;
      flagChanged = entry->object.barcode().hideControlTokens != hide;
      entry->object.barcode().hideControlTokens = hide;
    }
    commitBarcodeData(editor_, kEnterKey);
    // A refused commit draws nothing; the flag still shows.
    if (flagChanged) editor_.documentViews().documentChanged();
  }
  accept();
}

void openLinearControlSymbolWindow(editor::CanvasEditor& editor, QWidget* owner) {
  if (!editor.attached() || !currentBarcode(editor.document())) return;
  LinearControlSymbolWindow window(editor, owner);
  window.exec();
}

}  // namespace qb::barcode_ui
