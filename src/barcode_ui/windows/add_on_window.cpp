#include "barcode_ui/windows/add_on_window.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/linear_panel_switches.h"
#include "barcode_ui/windows/add_on_window_names.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/dialog_pictures.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/one_undo_step.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "platform/ui/control_events.h"
#include "platform/ui/window_convention.h"
#include "render/barcode/barcode_painter.h"

namespace qb::barcode_ui {

namespace names = add_on_window;
namespace {

const platform::ControlName kStyleRadios[] = {names::样式1单选框, names::样式2单选框, names::样式3单选框};
constexpr int kMostGap = 20;

}  // namespace

AddOnWindow::AddOnWindow(editor::CanvasEditor& editor, QWidget* parent) : QDialog(parent), editor_(editor) {
  shapeDialog(*this, platform::window::kAddOnWindow, {330, 230});
  addLabel(this, names::标签211, "附加码长度:", {14, 14, 96, 24});
  length_ = addList(this, names::样式组合框, {112, 14, 60, 24});
  length_->addItem(QStringLiteral("2"));
  length_->addItem(QStringLiteral("5"));
  addLabel(this, names::标签1, "左空白区宽度:", {14, 46, 96, 24});
  gap_ = addList(this, names::左边空白区组合框, {112, 46, 60, 24});
  addMultiples(gap_, 0, kMostGap);
  addLabel(this, names::标签208, "(模块宽度的倍数)", {178, 46, 140, 24});
  addLabel(this, names::标签2, "样式:", {14, 78, 96, 24});
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    styles_[i] = placed(new QRadioButton(this), kStyleRadios[i], {14 + i * 102, 100, 96, 72});
    styles_[i]->setIcon(QIcon(addOnStylePicture(i)));
    styles_[i]->setIconSize({64, 64});
    // The style is a picture: a reader hears its number.
    styles_[i]->setAccessibleName(QStringLiteral("附加码样式") + QString::number(i + 1));
    group->addButton(styles_[i]);
  }
  auto* line = placed(new QFrame(this), names::外形框1, {10, 178, 310, 2});
  line->setFrameShape(QFrame::HLine);
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {136, 190, 88, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {232, 190, 88, 28});
  ok->setDefault(true);
  length_->setCurrentIndex(0);
  gap_->setCurrentIndex(0);
  platform::applyWindowConvention(this);
  if (const document::LayerEntry* entry = currentBarcode(editor_.document())) {
    const document::EanUpcOptions& e = entry->object.barcode().options.eanUpc;
    // The painter draws five digits for every length but 0.
    length_->setCurrentIndex(e.addOnLength == 0 ? 0 : 1);
    gap_->setCurrentIndex(platform::truncToInt(e.addOnGap));
    styles_[e.addOnStyle == 0 ? 0 : e.addOnStyle == 1 ? 1 : 2]->setChecked(true);
  }
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AddOnWindow::confirm() {
  {
    editor::OneUndoStep step(editor_);
    document::LabelDocument& doc = editor_.document();
    if (document::LayerEntry* entry = currentBarcode(doc)) {
      document::BarcodeSettings& b = entry->object.barcode();
      document::EanUpcOptions& e = b.options.eanUpc;
      e.addOnLength = length_->currentIndex();
      // A stored gap the list does not offer (a label file's) is kept.
      if (gap_->currentIndex() >= 0) e.addOnGap = float(gap_->currentIndex());
      e.addOnStyle = styles_[0]->isChecked() ? 0 : styles_[1]->isChecked() ? 1 : 2;
      {
        platform::SuppressControlEvents quiet;
        applyAddOnLength(editor_);
      }
      b.data = editor::toGbk(editor_.controls().text(editor::panel::条码数字编辑框));
      render::barcodePainter().encodeObject(doc, doc.currentObject);
      editor_.documentViews().documentChanged();
      editor_.documentViews().sizeChanged();
    }
  }
  accept();
}

void openAddOnWindow(editor::CanvasEditor& editor, QWidget* owner) {
  if (!editor.attached()) return;
  AddOnWindow window(editor, owner);
  window.exec();
}

}  // namespace qb::barcode_ui
