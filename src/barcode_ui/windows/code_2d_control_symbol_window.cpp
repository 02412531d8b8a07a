#include "barcode_ui/windows/code_2d_control_symbol_window.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "barcode_ui/code_2d/code_2d_apply.h"
#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/windows/code_2d_control_symbol_window_names.h"
#include "barcode_ui/windows/control_symbol_insert.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = code_2d_control_symbol_window;
namespace {

constexpr platform::ControlName kPanelDataBox = editor::panel::二维_条码数字编辑框;

}  // namespace

Code2DControlSymbolWindow::Code2DControlSymbolWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  shapeDialog(*this, platform::window::kCode2DControlSymbolWindow, {470, 230});
  addLabel(this, {}, "字符数据:", {12, 12, 76, 24});
  text_ = placed(new QPlainTextEdit(this), names::TXT编辑框, {90, 12, 368, 110});
  addLabel(this, {}, "控制符号:", {12, 136, 76, 24});
  symbols_ = addList(this, names::二维码_控制符号组合框, {90, 136, 240, 24});
  fillControlSymbolList(symbols_);
  QPushButton* insert = addButton(this, names::二维条码_插入控制符号按钮, "插入", {338, 135, 80, 26});
  insert->setFocusPolicy(Qt::NoFocus);
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {276, 190, 88, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {372, 190, 88, 28});
  platform::applyWindowConvention(this);
  if (const document::LabelObject* code = currentObject(editor_))
    text_->setPlainText(editor::fromGbkLines(code->code2d().data));
  connect(insert, &QPushButton::clicked, this, [this] { insertToken(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Code2DControlSymbolWindow::insertToken() {
  const int caret = text_->textCursor().selectionStart();
  text_->setPlainText(insertControlSymbolToken(text_->toPlainText(), caret, symbols_->currentIndex()));
}

void Code2DControlSymbolWindow::confirm() {
  editor::PanelControls& c = editor_.controls();
  {
    platform::SuppressControlEvents quiet;
    c.setText(kPanelDataBox, text_->toPlainText());
  }
  // The code takes what the box holds, as Enter in the box gives it.
  Code2DChange change;
  change.data = editor::toGbkLines(c.text(kPanelDataBox));
  applyCode2DChange(editor_, editor_.document().currentObject, change);
  accept();
}

void openCode2DControlSymbolWindow(editor::CanvasEditor& editor, QWidget* owner) {
  if (!editor.attached() || !currentObject(editor)) return;
  Code2DControlSymbolWindow window(editor, owner);
  window.exec();
}

}  // namespace qb::barcode_ui
