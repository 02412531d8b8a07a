#include "app/text_windows/multicolour_windows.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/frame/designer.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/text_windows/multicolour_windows_names.h"
#include "barcode_ui/code_2d/code_colour_pattern_pictures.h"
#include "document/colours.h"
#include "document/multi_colour_settings.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/text/processing_and_grouping.h"
#include "platform/text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

namespace names = multicolour_windows;
static_assert(multicolour_numbered::kColourBoxes.size() == size_t(editor::kColourBoxes),
              "a colour box without a name");
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

constexpr int kBoxSize = 26;

void countWarning() {
  editor::showEditorMessage("颜色组个数在1-20之间！", platform::MessageIcon::Exclamation);
}

QLabel* label(QWidget* parent, const char* text, QRect place) {
  auto* l = new QLabel(u(text), parent);
  l->setGeometry(place);
  return l;
}

QFrame* shapeBox(QWidget* parent, platform::ControlName name, QRect place) {
  auto* f = new QFrame(parent);
  platform::named(f, name);
  f->setFrameShape(QFrame::StyledPanel);
  f->setGeometry(place);
  return f;
}

// The record the window edits for the current object, or nullptr.
document::MultiColourSettings* editedRecord(document::LabelObject& o, MultiColourKind kind) {
  if (kind == MultiColourKind::Code)
    return o.objectType() == document::ObjectType::Code2D ? &o.code2d().multiColour : nullptr;
  return editor::textMultiColourOf(o);
}

}  // namespace

void ColourBox::setColour(std::int32_t rgb) {
  colour_ = rgb;
  if (rgb == document::kNoColour) {
    setStyleSheet(QStringLiteral("border: 1px solid gray; background: transparent;"));
  } else {
    const QColor c(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    setStyleSheet(QStringLiteral("border: 1px solid gray; background: %1;").arg(c.name()));
  }
}

void ColourBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit pressed();
  QLabel::mousePressEvent(event);
}

MultiColourWindow::MultiColourWindow(editor::CanvasEditor& editor, MultiColourKind kind, QWidget* parent)
    : QDialog(parent), editor_(editor), kind_(kind) {
  build();
  translateNewWindow(this);
  load();
  connect(count_, &QLineEdit::textChanged, this, [this] { countChanged(); });
}

void MultiColourWindow::build() {
  const bool code = kind_ == MultiColourKind::Code;
  const platform::WindowName& name =
      code ? platform::window::kMultiColourCodeWindow : platform::window::kMultiColourTextWindow;
  platform::nameWindow(*this, name);
  setWindowTitle(name.text());
  setWindowModality(Qt::ApplicationModal);
  if (code)
    buildCodeStyle();
  else
    buildTextStyle();
  // The boxes start with the six colours a new list would show.
  editor::ColourBoxes start;
  start.fill(document::kNoColour);
  for (size_t i = 0; i < 6; ++i) start[i] = document::defaultMultiColours()[i];
  showBoxes(start);
}

void MultiColourWindow::buildColours(QWidget* container, int top) {
  colourContainer_ = container;
  label(container, "个数:", {12, top, 40, 24});
  count_ = new QLineEdit(u("6"), container);
  platform::named(count_, names::颜色组_个数);
  count_->setGeometry(52, top, 50, 24);
  auto* random = new QPushButton(u("随机颜色"), container);
  platform::named(random, names::颜色组_随机);
  random->setGeometry(112, top - 2, 90, 28);
  connect(random, &QPushButton::clicked, this, [this] { randomColours(); });
  label(container, "(单击颜色块可以修改)", {212, top, 200, 24});
  label(container, "颜色:", {12, top + 36, 40, 24});
  for (int i = 0; i < editor::kColourBoxes; ++i) {
    auto* box = new ColourBox(container);
    platform::named(box, names::colourBoxName(i + 1));
    box->setGeometry(52 + (i % 10) * (kBoxSize + 16), top + 36 + (i / 10) * (kBoxSize + 14), kBoxSize,
                     kBoxSize);
    connect(box, &ColourBox::pressed, this, [this, i] { chooseBoxColour(i); });
    boxes_[i] = box;
  }
}

void MultiColourWindow::buildTextStyle() {
  resize(500, 330);
  auto* colours = new QGroupBox(u("颜色组:"), this);
  platform::named(colours, names::分组框2);
  colours->setGeometry(10, 8, 480, 150);
  buildColours(colours, 24);
  auto* style = new QGroupBox(u("多彩方式:"), this);
  platform::named(style, names::分组框1);
  style->setGeometry(10, 166, 480, 110);
  // The range radios and the order radios sit in containers of their own:
  // radios that share an ancestor would choose as one group.
  auto* ranges = new QWidget(style);
  ranges->setGeometry(0, 16, 480, 40);
  label(ranges, "颜色范围:", {12, 8, 70, 24});
  allCharacters_ = new QRadioButton(u("全部"), ranges);
  platform::named(allCharacters_, names::颜色范围_单选框1);
  allCharacters_->setGeometry(84, 8, 60, 24);
  allCharacters_->setChecked(true);
  someCharacters_ = new QRadioButton(u("范围:"), ranges);
  platform::named(someCharacters_, names::颜色范围_单选框2);
  someCharacters_->setGeometry(150, 8, 60, 24);
  range_ = new QLineEdit(ranges);
  platform::named(range_, names::颜色范围_编辑框);
  range_->setGeometry(212, 8, 80, 24);
  label(ranges, "(格式如: 2-5 )", {298, 8, 120, 24});
  buildOrders(style, {0, 60, 480, 40});
  buildButtons(290);
}

void MultiColourWindow::buildCodeStyle() {
  resize(500, 508);
  auto* group = new QGroupBox(u("多彩方式:"), this);
  platform::named(group, names::分组框1);
  group->setGeometry(10, 8, 480, 448);
  label(shapeBox(group, names::外形框5, {10, 20, 460, 26}), "颜色设置:", {6, 1, 120, 24});
  buildColours(shapeBox(group, names::外形框1, {10, 50, 460, 120}), 10);
  label(shapeBox(group, names::外形框3, {10, 176, 460, 26}), "图案样式:", {6, 1, 120, 24});
  QFrame* styles = shapeBox(group, names::外形框4, {10, 206, 460, 188});
  // Each style shows a small code drawn in it; styles 5 to 8 have round finders.
  const int side = barcode_ui::kPatternPictureSide;
  for (int i = 0; i < 8; ++i) {
    styles_[i] = new QRadioButton(QString::number(i + 1), styles);
    platform::named(styles_[i], names::patternRadioName(i + 1));
    styles_[i]->setIcon(barcode_ui::codeColourPatternPicture(i + 1));
    styles_[i]->setIconSize({side, side});
    // The caption is the style's number beside its picture: a reader hears the style.
    styles_[i]->setAccessibleName(u("图案样式") + QString::number(i + 1));
    styles_[i]->setGeometry(10 + (i % 4) * 112, 8 + (i / 4) * (side + 30), 106, side + 20);
  }
  styles_[0]->setChecked(true);
  buildOrders(shapeBox(group, names::外形框2, {10, 400, 460, 40}), {0, 0, 460, 40});
  buildButtons(468);
}

QWidget* MultiColourWindow::buildOrders(QWidget* parent, const QRect& place) {
  auto* orders = new QWidget(parent);
  orders->setGeometry(place);
  label(orders, "颜色排列:", {12, 8, 70, 24});
  const platform::ControlName orderNames[] = {names::排列方式_单选框1, names::排列方式_单选框2,
                                              names::排列方式_单选框3};
  const char* const captions[] = {"顺序", "随机", "系统随机"};
  for (int i = 0; i < 3; ++i) {
    orders_[i] = new QRadioButton(u(captions[i]), orders);
    platform::named(orders_[i], orderNames[i]);
    orders_[i]->setGeometry(84 + i * 80, 8, 80, 24);
  }
  orders_[0]->setChecked(true);
  return orders;
}

void MultiColourWindow::buildButtons(int top) {
  auto* ok = new QPushButton(u("确定(&O)"), this);
  platform::named(ok, names::确认);
  ok->setGeometry(304, top, 90, 28);
  auto* cancel = new QPushButton(u("取消(&C)"), this);
  platform::named(cancel, names::取消);
  cancel->setGeometry(400, top, 90, 28);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MultiColourWindow::load() {
  document::LayerEntry* entry = editor::currentLayerEntry(editor_.document());
  if (!entry) return;
  document::MultiColourSettings* m = editedRecord(entry->object, kind_);
  if (!m) return;
  if (kind_ == MultiColourKind::Text)
    setWindowTitle(translateText(
        u(entry->object.objectType() == document::ObjectType::Barcode ? "多彩字符设置" : "多彩文字设置")));
  if (m->colours.empty()) return;
  count_->setText(QString::number(m->colours.size()));
  editor::ColourBoxes boxes;
  for (int i = 0; i < editor::kColourBoxes; ++i)
    boxes[size_t(i)] = size_t(i) < m->colours.size() ? m->colours[size_t(i)] : document::kNoColour;
  showBoxes(boxes);
  if (kind_ == MultiColourKind::Text) {
    const bool all = m->range == document::kAllCharactersRange;
    allCharacters_->setChecked(all);
    someCharacters_->setChecked(!all);
    range_->setText(all ? QString() : platform::toQString(m->range));
  } else {
    // A style a damaged file gives outside 1 to 8 leaves no style chosen, so
    // that OK keeps the stored one.
    const int style = editor::codePatternStyle(*m);
    for (QRadioButton* r : styles_) {
      r->setAutoExclusive(false);
      r->setChecked(false);
      r->setAutoExclusive(true);
    }
    if (style >= 1 && style <= 8) styles_[style - 1]->setChecked(true);
  }
  orders_[m->order == 0 ? 0 : m->order == 1 ? 1 : 2]->setChecked(true);
}

void MultiColourWindow::showBoxes(const editor::ColourBoxes& boxes) {
  for (int i = 0; i < editor::kColourBoxes; ++i) boxes_[i]->setColour(boxes[size_t(i)]);
}

editor::ColourBoxes MultiColourWindow::boxes() const {
  editor::ColourBoxes out;
  for (int i = 0; i < editor::kColourBoxes; ++i) out[size_t(i)] = boxes_[i]->colour();
  return out;
}

std::optional<int> MultiColourWindow::count() {
  const int n = editor::readColourCount(count_->text());
  if (editor::validColourCount(n)) return n;
  countWarning();
  return std::nullopt;
}

void MultiColourWindow::countChanged() {
  const std::optional<int> n = count();
  if (!n) return;
  editor::ColourBoxes b = boxes();
  editor::fillColourBoxes(b, *n, false);
  showBoxes(b);
}

void MultiColourWindow::randomColours() {
  const std::optional<int> n = count();
  if (!n) return;
  editor::ColourBoxes b = boxes();
  editor::fillColourBoxes(b, *n, true);
  showBoxes(b);
}

void MultiColourWindow::chooseBoxColour(int box) {
  ColourBox* b = boxes_[box];
  if (b->colour() == document::kNoColour) return;
  platform::ColourRequest request;
  request.colour = std::uint32_t(b->colour());
  request.position =
      QPoint(x() + colourContainer_->x() + b->x() + 3, y() + colourContainer_->y() + b->y() - 285);
  request.fullOpen = true;
  const platform::ColourAnswer answer = platform::dialogs().chooseColour(request);
  if (answer.ok) b->setColour(std::int32_t(answer.colour));
}

int MultiColourWindow::order() const { return orders_[0]->isChecked() ? 0 : orders_[1]->isChecked() ? 1 : 2; }

void MultiColourWindow::confirm() {
  const std::optional<int> n = count();
  if (!n) return;
  if (kind_ == MultiColourKind::Code) {
    std::optional<int> style;
    for (int i = 0; i < 8 && !style; ++i)
      if (styles_[i]->isChecked()) style = i + 1;
    editor::storeCodeMultiColour(editor_, boxes(), *n, style, order());
    accept();
    return;
  }
  const std::string range = platform::fromQString(range_->text());
  if (someCharacters_->isChecked() && !editor::validColourRange(range)) {
    editor::showEditorMessage("颜色范围设置无效！", platform::MessageIcon::Exclamation);
    return;
  }
  editor::storeTextMultiColour(editor_, boxes(), *n,
                               allCharacters_->isChecked() ? document::kAllCharactersRange : range, order());
  accept();
}

namespace {

void openMultiColourWindow(editor::CanvasEditor& editor, MultiColourKind kind) {
  if (!editor.attached() || !editor::currentLayerEntry(editor.document())) return;
  // Modal over the whole application, as the other text windows.
  MultiColourWindow window(editor, kind);
  window.exec();
}

}  // namespace

void openMultiColourTextWindow(editor::CanvasEditor& editor) {
  openMultiColourWindow(editor, MultiColourKind::Text);
}
void openMultiColourCodeWindow(editor::CanvasEditor& editor) {
  openMultiColourWindow(editor, MultiColourKind::Code);
}

}  // namespace qb::app
