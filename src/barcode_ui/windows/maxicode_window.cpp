/*
 * Lays out the modal dialog, fills it from the current code and, on OK, writes the composed
 * message back through the editor. The constructor builds the controls, then shows the stored
 * fields, then sets the postal code's limit; each step needs the one before it. Controls are
 * reached by name through controls_, so the dialog keeps no widget pointers of its own. The code
 * is looked up again on OK instead of being held while the dialog is open.
 */
#include "barcode_ui/windows/maxicode_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/code_2d/code_2d_dialog_commit.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/maxicode_entry.h"
#include "barcode_ui/windows/maxicode_window_names.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = maxicode_window;
namespace {

// A text box and its caption, in two columns of rows inside a group.
struct BoxPlace {
  platform::ControlName name;
  const char* caption;
};

QGroupBox* group(QWidget* parent, const char* caption, QRect place, platform::ControlName name) {
  return placed(new QGroupBox(utf8(caption), parent), name, place);
}

void addBoxes(QGroupBox* group, std::initializer_list<BoxPlace> boxes) {
  int k = 0;
  for (const BoxPlace& box : boxes) {
    // Two columns filled row by row: k = 3 gives x = 274, y = 58. Eight boxes end at y = 122 + 24
    // = 146, inside the largest group's height of 160.
    const int x = (k % 2) * 262 + 12, y = (k / 2) * 32 + 26;
    // The caption names the box for a screen reader.
    addLabel(group, {}, box.caption, {x, y, 104, 24})
        ->setBuddy(addEdit(group, box.name, {x + 106, y, 140, 24}));
    ++k;
  }
}

}  // namespace

MaxiCodeWindow::MaxiCodeWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor), controls_(std::make_unique<editor::WidgetControls>(this)) {
  // build() already looks controls up through controls_, so that member has to be set in the
  // initializer list.
  build();
  platform::applyWindowConvention(this);
  // The fields' own start texts where the code's message supplies none.
  document::MaxiCodeMessageFields fields;
  if (const document::LabelObject* code = currentCode(editor_))
    document::readMaxiCodeMessageFields(code->code2d().maxiCode, fields);
  showMaxiCodeFields(*controls_, fields);
  // The postal code's limit follows the stored mode from the start.
  applyMaxiCodeModeLimit(*controls_);
}

// Defined here because the header only forward-declares WidgetControls, and unique_ptr needs the
// complete type to delete it.
MaxiCodeWindow::~MaxiCodeWindow() = default;

void MaxiCodeWindow::build() {
  shapeDialog(*this, platform::window::kMaxiCodeWindow, {560, 476});
  QLabel* modeCaption = addLabel(this, {}, "模    式:", {24, 16, 88, 24});
  QComboBox* mode = addList(this, kMaxiCodeModeCombo, {118, 16, 180, 24});
  modeCaption->setBuddy(mode);
  // The items have to exist before the constructor shows the fields, since showing a mode means
  // choosing one of them.
  fillMaxiCodeModes(*controls_);
  addBoxes(group(this, "结构化主要信息(SCM):", {12, 52, 536, 96}, names::主要信息框),
           {{kMaxiCodePostalBox, "邮政编码:"},
            {names::国家码编辑框, "国家码:"},
            {names::服务等级编辑框, "服务等级:"}});
  addBoxes(group(this, "附加信息:", {12, 156, 536, 96}, names::附加信息框1),
           {{names::索引号编辑框, "索引号:"},
            {names::UPS邮递编号编辑框, "UPS邮递编号:"},
            {names::取件日期编辑框, "取件日期:"}});
  addBoxes(group(this, "附加信息:", {12, 260, 536, 160}, names::附加信息框2),
           {{names::邮递标识号编辑框, "邮递标识号:"},
            {names::包裹号编辑框, "包裹号:"},
            {names::包裹总数编辑框, "包裹总数:"},
            {names::包裹重量编辑框, "包裹重量:"},
            {names::地址检验编辑框, "地址检验:"},
            {names::收货街道地址编辑框, "收货街道地址:"},
            {names::收货地城市编辑框, "收货地城市:"},
            {names::收货地省份编辑框, "收货地省份:"}});
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {358, 434, 90, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {458, 434, 90, 28});
  ok->setDefault(true);
  // Qt emits activated for a user's choice but not when code sets the item, so the constructor
  // applies the limit itself after showing the fields.
  connect(mode, &QComboBox::activated, this, [this] { applyMaxiCodeModeLimit(*controls_); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MaxiCodeWindow::confirm() {
  const document::LabelObject* code = currentCode(editor_);
  // With no current code left to edit, OK ends as Cancel does and stores nothing.
  if (!code) return reject();
  const document::MaxiCodeMessageFields fields = readMaxiCodeFields(*controls_);
  // A problem leaves the dialog open with the typed texts in place and the focus on the box
  // concerned; the commit below is not reached.
  if (std::optional<MaxiCodeEntryProblem> problem = checkMaxiCodeEntry(fields, code->code2d().maxiCode)) {
    editor::showEditorMessage(problem->message, platform::MessageIcon::Exclamation);
    controls_->setFocus(problem->box);
    return;
  }
  commitCode2DEdit(editor_, withMaxiCodeMessage(code->code2d(), fields));
  accept();
}

void openMaxiCodeWindow(editor::CanvasEditor& editor, QWidget* parent) {
  if (!currentCode(editor)) return;
  MaxiCodeWindow window(editor, parent);
  // exec() returns once the dialog is closed, so a window on the stack lives long enough.
  window.exec();
}

}  // namespace qb::barcode_ui
