/*
 * Builds the dialog for the bearer bars and writes its choices back to the current barcode. The
 * constructor fills the lists, then selects the stored positions, and only then connects the
 * signals. Nothing reaches the document until confirm(), which stores the three positions, encodes
 * the barcode again and refreshes its height in the panel and the views. Cancelling therefore
 * leaves the barcode as it was.
 */
#include "barcode_ui/windows/bearer_bar_window.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "barcode/symbology_table.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/windows/bearer_bar_window_names.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/dialog_pictures.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/one_undo_step.h"
#include "editor/panel/code_panel_lists.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/window_convention.h"
#include "render/barcode/barcode_painter.h"

namespace qb::barcode_ui {

namespace names = bearer_bar_window;
namespace {

const char* const kKinds[] = {"矩形", "矩形(包含字符)", "顶部/底部", "顶部/底部(包含字符)"};
// The lists read "1 X" … "20 X" and the record keeps the chosen position:
// the painters draw position + 1 modules (document/bearer_bar_modules.h).
constexpr int kFewestModules = 1;
constexpr int kMostModules = 20;

// The list's position; a stored value the list does not offer (a label
// file's) shows no item and is kept.
int chosen(const QComboBox* list, int stored) {
  // With 20 entries, a stored 25 leaves the list at index -1, so 25 is returned and survives OK.
  return list->currentIndex() >= 0 ? list->currentIndex() : stored;
}

}  // namespace

// The object type is tested first, so barcode() is read only on a barcode object.
bool takesBearerBars(const document::LabelObject& o) {
  return o.objectType() == document::ObjectType::Barcode && barcode::isItfFamily(o.barcode().symbology);
}

BearerBarWindow::BearerBarWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), editor_(editor) {
  shapeDialog(*this, platform::window::kBearerBarWindow, {420, 190});
  addLabel(this, names::标签211, "类型:", {14, 16, 86, 24});
  kind_ = addList(this, names::组合框1, {102, 16, 190, 24});
  for (const char* kind : kKinds) kind_->addItem(utf8(kind));
  addLabel(this, names::标签1, "空白区宽度:", {14, 50, 86, 24});
  quietZone_ = addList(this, names::组合框2, {102, 50, 70, 24});
  addLabel(this, names::标签208, "(模块宽度的倍数)", {178, 50, 130, 24});
  addLabel(this, names::标签2, "条宽:", {14, 84, 86, 24});
  thickness_ = addList(this, names::组合框3, {102, 84, 70, 24});
  addLabel(this, names::标签3, "(模块宽度的倍数)", {178, 84, 130, 24});
  // The entries must exist before the stored positions are selected below, since an index beyond
  // the list selects nothing.
  for (QComboBox* list : {quietZone_, thickness_}) addMultiples(list, kFewestModules, kMostModules);
  picture_ = addLabel(this, names::图片框1, "", {330, 16, 64, 48});
  picture_->setFrameShape(QFrame::Box);
  auto* line = placed(new QFrame(this), names::外形框1, {10, 128, 400, 2});
  line->setFrameShape(QFrame::HLine);
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {226, 146, 88, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {322, 146, 88, 28});
  ok->setDefault(true);
  platform::applyWindowConvention(this);
  document::LayerEntry* entry = currentEntry(editor_.document());
  if (entry && takesBearerBars(entry->object)) {
    const document::BearerBarSettings& s = entry->object.barcode().bearerBars;
    kind_->setCurrentIndex(s.kind);
    quietZone_->setCurrentIndex(s.quietZone);
    thickness_->setCurrentIndex(s.thickness);
  }
  // Called by hand because activated reports only the user's choices, not the setCurrentIndex
  // above.
  showKind();
  connect(kind_, &QComboBox::activated, this, [this] { showKind(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void BearerBarWindow::showKind() {
  const int kind = kind_->currentIndex();
  // Index -1, left by a stored kind outside the list, falls back to the first picture; the bound 3
  // follows the four entries of kKinds.
  picture_->setPixmap(bearerBarPicture(kind >= 0 && kind <= 3 ? kind : 0));
}

void BearerBarWindow::confirm() {
  {
    // The step spans the settings, the new encoding and the height, and ends with this block,
    // before the dialog is accepted.
    editor::OneUndoStep step(editor_);
    document::LabelDocument& doc = editor_.document();
    document::LayerEntry* entry = currentEntry(doc);
    // The entry is looked up again and not kept from the constructor. If it takes no bearer bars,
    // nothing is written and the dialog still closes.
    if (entry && takesBearerBars(entry->object)) {
      document::BearerBarSettings& s = entry->object.barcode().bearerBars;
      s.kind = chosen(kind_, s.kind);
      s.quietZone = chosen(quietZone_, s.quietZone);
      s.thickness = chosen(thickness_, s.thickness);
      render::BarcodePainter& painter = render::barcodePainter();
      // Encoding follows the new settings and precedes the height, so the height is computed for
      // the barcode as just changed.
      painter.encodeObject(doc, doc.currentObject);
      document::BarcodeSettings& b = entry->object.barcode();
      b.barHeight = painter.computeBarHeight(entry->object);
      // The panel shows a hundredth of the stored height: 1250 is passed on as 12.5 with two
      // decimals.
      editor_.controls().setText(editor::panel::条码条净高值, editor::fixedText(b.barHeight / 100.0, 2));
      editor_.documentViews().documentChanged();
      editor_.documentViews().sizeChanged();
    }
  }
  accept();
}

void openBearerBarWindow(editor::CanvasEditor& editor, QWidget* owner) {
  // Only a current entry is required here; whether it takes bearer bars is tested inside the
  // window.
  if (!editor.attached() || !currentEntry(editor.document())) return;
  BearerBarWindow window(editor, owner);
  window.exec();
}

}  // namespace qb::barcode_ui
