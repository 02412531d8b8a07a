#include "barcode_ui/windows/code_2d_text_window.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "barcode_ui/code_2d/code_2d_current.h"
#include "barcode_ui/windows/code_2d_text_settings.h"
#include "barcode_ui/windows/code_2d_text_window_names.h"
#include "barcode_ui/windows/dialog_parts.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/colour_well.h"
#include "editor/panel/page_tables.h"
#include "editor/panel/panel_widgets.h"
#include "platform/ui/window_convention.h"

namespace qb::barcode_ui {

namespace names = code_2d_text_window;
namespace {

constexpr platform::ControlName kSize = names::二维码字号组合框;
constexpr int kChineseSizeNames = 15;

void addItems(QComboBox* combo, std::initializer_list<const char*> captions) {
  int value = 0;
  for (const char* caption : captions) combo->addItem(utf8(caption), value++);
}

}  // namespace

Code2DTextWindow::Code2DTextWindow(editor::CanvasEditor& editor, QWidget* parent)
    : QDialog(parent), controls_(std::make_unique<editor::WidgetControls>(this)) {
  build();
  platform::applyWindowConvention(this);
  if (!showsStoredTexts()) {
    // The Chinese size names are left out of a translated list.
    auto* sizes = platform::findControl<QComboBox>(*this, kSize);
    for (int i = 0; i < kChineseSizeNames && sizes->count() > 0; ++i) sizes->removeItem(sizes->count() - 1);
  }
  editing_ = std::make_unique<Code2DTextEditing>(editor, *controls_);
  editing_->fill();
}

Code2DTextWindow::~Code2DTextWindow() = default;

void Code2DTextWindow::build() {
  shapeDialog(*this, platform::window::kCode2DTextWindow, {470, 376});
  buildFont();
  buildPlace();
  buildLines();
  // Enter belongs to the size box and the number boxes: no button takes it.
  QPushButton* ok = addButton(this, names::确认, "确定(&O)", {268, 336, 90, 28});
  QPushButton* cancel = addButton(this, names::取消, "取消(&C)", {368, 336, 90, 28});
  for (QPushButton* b : {ok, cancel}) b->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] {
    editing_->confirm();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &Code2DTextWindow::reject);
}

void Code2DTextWindow::buildFont() {
  addLabel(this, {}, "字体:", {12, 14, 52, 24});
  QComboBox* face = addList(this, names::二维码字体组合框, {66, 14, 200, 24});
  addLabel(this, {}, "字号:", {282, 14, 44, 24});
  QComboBox* size = addList(this, kSize, {328, 14, 130, 24});
  size->setEditable(true);
  size->setInsertPolicy(QComboBox::NoInsert);
  for (const editor::ComboItem& item : editor::fontSizeItems())
    size->addItem(utf8(item.text.c_str()), item.value);
  auto* styles = placed(new QToolBar(this), names::二维码字型工具条, {62, 46, 300, 28});
  styles->setToolButtonStyle(Qt::ToolButtonTextOnly);
  int button = 0;
  for (const char* caption : {"加粗", "斜体", "下划线", "删除线"}) {
    QAction* a = styles->addAction(utf8(caption));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, button] { editing_->styleClicked(button); });
    ++button;
  }
  addLabel(this, {}, "字符色:", {12, 84, 52, 24});
  auto* colour = placed(new editor::ColourWell(this), names::二维条码字符颜色器, {66, 84, 70, 24});
  addLabel(this, {}, "背景色:", {150, 84, 52, 24});
  auto* background = placed(new editor::ColourWell(this), names::二维条码字符背景颜色器, {204, 84, 70, 24});
  connect(face, &QComboBox::activated, this, [this] { editing_->faceChosen(); });
  connect(size, &QComboBox::activated, this, [this] { editing_->sizeChosen(); });
  connect(size->lineEdit(), &QLineEdit::returnPressed, this, [this] { editing_->sizeChosen(); });
  connect(colour, &editor::ColourWell::colourChosen, this,
          [this](std::int32_t rgb) { editing_->colourChosen(true, rgb); });
  connect(background, &editor::ColourWell::colourChosen, this,
          [this](std::int32_t rgb) { editing_->colourChosen(false, rgb); });
}

void Code2DTextWindow::addNumberBox(platform::ControlName name, const char* caption, QRect place) {
  QLabel* label = addLabel(this, {}, caption, {place.x(), place.y(), 96, 24});
  auto* box = placed(new editor::SpinEdit(name, this), {}, {place.x() + 98, place.y(), place.width(), 24});
  label->setBuddy(box->edit());
  box->edit()->setText(QStringLiteral("0.0"));
  connect(box->edit(), &QLineEdit::textChanged, this, [this, name] { editing_->numberChanged(name); });
  connect(box, &editor::SpinEdit::stepped, this,
          [this, name](int direction) { editing_->numberStepped(name, direction); });
}

void Code2DTextWindow::buildPlace() {
  addLabel(this, {}, "位置:", {12, 124, 60, 22});
  QLabel* positionCaption = addLabel(this, {}, "字符位置:", {24, 150, 70, 24});
  QComboBox* position = addList(this, names::字符位置组合框, {96, 150, 110, 24});
  positionCaption->setBuddy(position);
  addItems(position, {"下", "上", "左", "右"});
  QLabel* alignmentCaption = addLabel(this, {}, "对齐方式:", {236, 150, 70, 24});
  QComboBox* alignment = addList(this, names::字符对齐组合框, {308, 150, 110, 24});
  alignmentCaption->setBuddy(alignment);
  addItems(alignment, {"中间", "左", "右"});
  addNumberBox(names::水平偏移, "水平偏移(mm):", {24, 182, 90, 24});
  addNumberBox(names::垂直偏移, "垂直偏移(mm):", {236, 182, 90, 24});
  connect(position, &QComboBox::activated, this, [this] { editing_->positionChosen(); });
  connect(alignment, &QComboBox::activated, this, [this] { editing_->alignmentChosen(); });
}

void Code2DTextWindow::buildLines() {
  addLabel(this, {}, "多行:", {12, 222, 60, 22});
  QLabel* breaksCaption = addLabel(this, {}, "换行方式:", {24, 248, 70, 24});
  QComboBox* breaks = addList(this, names::换行方式组合框, {96, 248, 140, 24});
  breaksCaption->setBuddy(breaks);
  QLineEdit* custom = addEdit(this, names::自定义换行符, {244, 248, 100, 24});
  custom->setAccessibleName(QStringLiteral("自定义的换行字符"));
  addNumberBox(names::行距, "行距(mm):", {24, 282, 90, 24});
  connect(breaks, &QComboBox::activated, this, [this] { editing_->lineBreakChosen(); });
  connect(custom, &QLineEdit::textChanged, this, [this] { editing_->customBreakChanged(); });
}

void Code2DTextWindow::reject() {
  editing_->restore();
  QDialog::reject();
}

void openCode2DTextWindow(editor::CanvasEditor& editor, QWidget* parent) {
  if (!currentCode(editor)) return;
  Code2DTextWindow window(editor, parent);
  window.exec();
}

}  // namespace qb::barcode_ui
