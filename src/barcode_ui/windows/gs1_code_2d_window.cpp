#include "barcode_ui/windows/gs1_code_2d_window.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/code_2d/code_2d_dialog_commit.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/gs1_ai_rows.h"
#include "barcode_ui/windows/gs1_code_2d_window_names.h"
#include "barcode_ui/windows/gs1_row_controls.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/dialogs/editor_messages.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = gs1_code_2d_window;

Gs1Code2DWindow::Gs1Code2DWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  build();
  platform::applyWindowConvention(this);
  rows_->fillAiLists();
  if (const document::LabelObject* code = currentCode(editor_)) {
    const document::Code2DSettings& c = code->code2d();
    rows_->showStoredRows(readStoredGs1Rows(c.data, c.gs1Layout, kGs1Code2DRows));
  }
  rows_->list(0)->setFocus();
  rows_->sayStoredFaults(this);
}

void Gs1Code2DWindow::build() {
  shapeDialog(*this, platform::window::kGs1Code2DWindow, {509, 334});
  auto* frame = placed(new QFrame(this), names::外形框1, {10, 10, 489, 278});
  frame->setFrameShape(QFrame::StyledPanel);
  addLabel(frame, names::透明标签5, "AI 应用标识符:", {10, 6, 200, 22});
  addLabel(frame, names::透明标签6, "条码字符:", {262, 6, 200, 22});
  rows_ = new Gs1RowControls(frame, kGs1Code2DRows, {10, 30, 244, 24}, {262, 30, 216, 24}, 30);
  QPushButton* ok = addButton(this, names::确认, "完成(&O)", {309, 296, 90, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {409, 296, 90, 28});
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Gs1Code2DWindow::confirm() {
  const document::LabelObject* code = currentCode(editor_);
  if (!code) return reject();
  const Gs1Composition composed = rows_->compose();
  if (!composed.ok) {
    editor::showComposedMessage(composed.problem.message, platform::MessageIcon::Stop);
    rows_->showProblem(composed.problem);
    return;
  }
  document::Code2DSettings edited = code->code2d();
  edited.data = composed.data;
  edited.gs1Layout = composed.layout;
  commitCode2DEdit(editor_, edited);
  accept();
}

void openGs1Code2DWindow(editor::CanvasEditor& editor, QWidget* parent) {
  if (!currentCode(editor)) return;
  Gs1Code2DWindow window(editor, parent);
  window.exec();
}

}  // namespace qb::barcode_ui
