#include "barcode_ui/windows/affix_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "barcode_ui/linear/barcode_change.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/windows/affix_settings.h"
#include "barcode_ui/windows/affix_window_names.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/one_undo_step.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/control_events.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = affix_window;
namespace {

using document::ObjectType;

constexpr editor::EditRules kDigitsOnly{3, 0, 0};

}  // namespace

AffixWindow::AffixWindow(editor::CanvasEditor& editor, QWidget* parent) : QDialog(parent), editor_(editor) {
  shapeDialog(*this, platform::window::kAffixWindow, {330, 160});
  auto* group = placed(new QGroupBox(utf8("附加字符:"), this), names::分组框5, {10, 8, 310, 96});
  addLabel(group, names::标签209, "首部:", {14, 26, 50, 24});
  prefix_ = addEdit(group, names::首部文字框, {66, 26, 230, 24});
  addLabel(group, names::标签208, "尾部:", {14, 60, 50, 24});
  suffix_ = addEdit(group, names::尾部文字框, {66, 60, 230, 24});
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {136, 118, 88, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {232, 118, 88, 28});
  ok->setDefault(true);
  platform::applyWindowConvention(this);
  if (document::LayerEntry* entry = currentEntry(editor_.document()))
    if (AffixFields fields = affixFieldsOf(entry->object)) {
      prefix_->setText(editor::fromGbk(*fields.prefix));
      suffix_->setText(editor::fromGbk(*fields.suffix));
      const document::LabelObject& o = entry->object;
      if (o.objectType() == ObjectType::Barcode && affixesAreDigits(o.barcode().symbology)) {
        editor::WidgetControls own(this);
        own.setEditRules(names::首部文字框, kDigitsOnly);
        own.setEditRules(names::尾部文字框, kDigitsOnly);
      }
    }
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AffixWindow::confirm() {
  {
    editor::OneUndoStep step(editor_);
    document::LayerEntry* entry = currentEntry(editor_.document());
    AffixFields fields = entry ? affixFieldsOf(entry->object) : AffixFields{};
    if (fields) {
      *fields.prefix = editor::toGbk(prefix_->text());
      *fields.suffix = editor::toGbk(suffix_->text());
    }
    if (fields && entry->object.objectType() == ObjectType::Barcode) {
      document::BarcodeSettings& b = entry->object.barcode();
      const std::string data = dataAfterAffixes(b);
      if (data != b.data) {
        b.data = data;
        platform::SuppressControlEvents quiet;
        editor_.controls().setText(editor::panel::条码数字编辑框, editor::fromGbk(data));
      }
      BarcodeChange refresh;
      refresh.refresh = true;
      applyBarcodeChange(editor_, refresh);
    }
    editor_.documentViews().documentChanged();
    editor_.documentViews().sizeChanged();
  }
  accept();
}

void openAffixWindow(editor::CanvasEditor& editor, QWidget* owner) {
  if (!editor.attached() || !currentEntry(editor.document())) return;
  AffixWindow window(editor, owner);
  window.exec();
}

}  // namespace qb::barcode_ui
