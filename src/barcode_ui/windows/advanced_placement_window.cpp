#include "barcode_ui/windows/advanced_placement_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "barcode_ui/linear/advanced_placement.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/windows/advanced_placement_window_names.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "barcode_ui/windows/dialog_pictures.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/canvas/one_undo_step.h"
#include "editor/panel/panel_text.h"
#include "editor/panel/panel_widgets.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = advanced_placement_window;
namespace {

// The options of each group, in the order of their stored codes.
enum CorrectionOption { kNoCorrection = 0, kWiderBars = 1, kWiderSpaces = 2 };

// A stored area width at most this (0.01 mm) is none.
constexpr float kNoArea = 0.0000001f;

const char* const kBarWarning =
    "警告：\n    根据输出环境或打印机的分辨率，增减条/空“0.01mm或1dot”的单位值，来校正条码的识别率，"
    "打印输出的条码请做严格的扫描测试，以确保条码的正确识读。";
const char* const kLockWarning =
    "警告：\n    由于条码“字符长度”不同或“数字+字母”组合不同，出现了条码宽度不一样的现象，本功能锁定总宽度，"
    "会自动计算最适合的窄单元X值来匹配，打印输出的条码请做严格的扫描测试，以确保条码的正确识读。";

QRadioButton* radio(QWidget* parent, QButtonGroup* group, int id, platform::ControlName name,
                    const char* caption, QRect place) {
  auto* button = placed(new QRadioButton(utf8(caption), parent), name, place);
  group->addButton(button, id);
  return button;
}

QLabel* warning(QWidget* parent, platform::ControlName name, const char* text, QRect place) {
  QLabel* label = addLabel(parent, name, text, place);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// A whole-number box with its spin buttons.
QLineEdit* spinBox(QWidget* parent, platform::ControlName name, QRect place, editor::SpinEdit** spin) {
  *spin = placed(new editor::SpinEdit(name, parent), {}, place);
  (*spin)->edit()->setText(QStringLiteral("1"));
  return (*spin)->edit();
}

// Every option of the group cleared, then the one with `id` chosen (none for
// an id the group does not have).
void choose(QButtonGroup* group, int id) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

int chosenOr(const QButtonGroup* group, int none) {
  return group->checkedId() >= 0 ? group->checkedId() : none;
}

int wholeNumber(const QLineEdit* box) { return platform::leadingInteger(platform::fromQString(box->text())); }

}  // namespace

AdvancedPlacementWindow::AdvancedPlacementWindow(editor::CanvasEditor& editor, std::function<void()> help,
                                                 QWidget* parent)
    : QDialog(parent), editor_(editor), help_(std::move(help)) {
  shapeDialog(*this, platform::window::kAdvancedPlacementWindow, {540, 530});
  buildCorrection();
  buildLock();
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {250, 488, 88, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {346, 488, 88, 28});
  QPushButton* helpButton = addButton(this, names::帮助, "帮助(&H)", {442, 488, 88, 28});
  ok->setDefault(true);
  platform::applyWindowConvention(this);
  load();
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(helpButton, &QPushButton::clicked, this, [this] {
    if (help_) help_();
  });
}

void AdvancedPlacementWindow::buildCorrection() {
  auto* group = placed(new QGroupBox(utf8("微调条码“条/空”值:"), this), names::分组框1, {10, 8, 520, 196});
  correction_ = new QButtonGroup(this);
  radio(group, correction_, kNoCorrection, names::单选框1, "默认", {16, 26, 200, 24});
  radio(group, correction_, kWiderBars, names::单选框2, "增加“条”宽度:", {16, 58, 150, 24});
  radio(group, correction_, kWiderSpaces, names::单选框3, "增加“空”宽度:", {16, 90, 150, 24});
  editor::SpinEdit* barSpin = nullptr;
  editor::SpinEdit* spaceSpin = nullptr;
  bar_ = spinBox(group, names::条编辑框, {170, 58, 90, 24}, &barSpin);
  space_ = spinBox(group, names::空编辑框, {170, 90, 90, 24}, &spaceSpin);
  addLabel(group, names::mm标签3, "(0.01mm)", {268, 58, 80, 24});
  addLabel(group, names::mm标签4, "(0.01mm)", {268, 90, 80, 24});
  warning(group, names::标签2, kBarWarning, {16, 120, 490, 70});
  connect(barSpin, &editor::SpinEdit::stepped, this, [this](int d) { step(bar_, d); });
  connect(spaceSpin, &editor::SpinEdit::stepped, this, [this](int d) { step(space_, d); });
  connect(correction_, &QButtonGroup::idClicked, this, [this](int id) { chooseCorrection(id); });
}

void AdvancedPlacementWindow::buildLock() {
  auto* group = placed(new QGroupBox(utf8("锁定条码宽度和位置:"), this), names::分组框2, {10, 212, 520, 266});
  addLabel(group, names::区域总宽度标签, "区域宽度:", {16, 26, 80, 24});
  area_ = addEdit(group, names::区域总宽度编辑框, {98, 26, 90, 24}, "1");
  addLabel(group, names::mm标签1, "(mm)", {194, 26, 50, 24});
  lock_ = new QButtonGroup(this);
  radio(group, lock_, 0, names::单选框4, "默认", {16, 58, 490, 24});
  radio(group, lock_, 1, names::单选框5, "锁定“最大宽度”为区域宽度", {16, 84, 490, 24});
  radio(group, lock_, 2, names::单选框6, "锁定“全部宽度”为区域宽度", {16, 110, 490, 24});
  addLabel(group, names::对齐方式标签, "对齐方式:", {16, 142, 80, 26});
  alignment_ = new QButtonGroup(this);
  const platform::ControlName names[] = {names::条码打印左对齐, names::条码打印右对齐,
                                         names::条码打印中间对齐};
  const char* const captions[] = {"左对齐", "右对齐", "中间对齐"};
  for (int a = 0; a < 3; ++a) {
    QRadioButton* button = radio(group, alignment_, a, names[a], captions[a], {98 + a * 120, 142, 116, 26});
    button->setIcon(QIcon(alignmentPicture(a)));
    button->setIconSize({24, 16});
  }
  warning(group, names::标签1, kLockWarning, {16, 174, 490, 86});
}

void AdvancedPlacementWindow::load() {
  bar_->setEnabled(false);
  space_->setEnabled(false);
  choose(correction_, kNoCorrection);
  choose(lock_, 0);
  choose(alignment_, 0);
  const document::LayerEntry* entry = currentBarcode(editor_.document());
  if (!entry) return;
  const document::BarcodeSettings& b = entry->object.barcode();
  const CorrectionUnit unit = correctionUnit(editor_.document(), b);
  limit_ = unit.limit;
  const QString unitText = QString::fromUtf8(unit.dots ? "(dots)" : "(0.01mm)");
  for (platform::ControlName name : {names::mm标签3, names::mm标签4})
    platform::findControl<QLabel>(*this, name)->setText(unitText);
  const int n = b.barAdjustment;
  choose(correction_, n == 0 ? kNoCorrection : n > 0 ? kWiderBars : kWiderSpaces);
  chooseCorrection(correction_->checkedId());
  if (n > 0) bar_->setText(QString::number(n));
  if (n < 0) space_->setText(QString::number(-static_cast<long long>(n)));
  choose(lock_, b.widthLock);
  choose(alignment_, b.lockedAlignment);
  area_->setText(shownAreaWidth(entry->object));
  shownArea_ = area_->text();
}

void AdvancedPlacementWindow::chooseCorrection(int option) {
  bar_->setEnabled(option == kWiderBars);
  space_->setEnabled(option == kWiderSpaces);
}

void AdvancedPlacementWindow::step(QLineEdit* box, int direction) {
  if (!box->isEnabled()) return;
  const int n = wholeNumber(box) + (direction > 0 ? 1 : -1);
  box->setText(QString::number(std::clamp(n, 1, std::max(1, limit_))));
}

void AdvancedPlacementWindow::confirm() {
  {
    editor::OneUndoStep step(editor_);
    if (document::LayerEntry* entry = currentBarcode(editor_.document())) {
      Placement p;
      const int option = chosenOr(correction_, kNoCorrection);
      p.correction = option == kWiderBars     ? wholeNumber(bar_)
                     : option == kWiderSpaces ? -wholeNumber(space_)
                                              : 0;
      p.widthLock = chosenOr(lock_, 0);
      p.areaWidth = float(editor::numberOf(area_->text()) * 100);
      p.alignment = chosenOr(alignment_, 0);
      // Without an area of its own the box shows the barcode's extent; left
      // as shown, it is stored only once a lock or an alignment uses it (an
      // OK that changed nothing changes nothing).
      const float stored = entry->object.barcode().areaWidth;
      if (area_->text() == shownArea_ && std::fabs(stored) <= kNoArea && p.widthLock == 0 && p.alignment == 0)
        p.areaWidth = stored;
      storePlacement(entry->object.barcode(), p);
      editor_.documentViews().documentChanged();
    }
  }
  accept();
}

void openAdvancedPlacementWindow(editor::CanvasEditor& editor, QWidget* owner, std::function<void()> help) {
  if (!editor.attached()) return;
  AdvancedPlacementWindow window(editor, std::move(help), owner);
  window.exec();
}

}  // namespace qb::barcode_ui
