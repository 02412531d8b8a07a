/*
 * Lets the user edit one page-number record through a dialog: the constructor builds the controls
 * and fills them from the record, and confirm reads them back into it. Until then edits live in
 * the controls alone, so leaving any other way changes nothing. Choices of position and alignment
 * run through applyPositionCaptions, which rewrites the margin captions, locks the offset for
 * centred numbers and redraws the sample page. Combo box indexes are stored as they are, so the
 * order of the items is part of the record's format.
 */
#include "app/print_windows/page_number_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/window_buttons.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/page_number_window_names.h"
#include "app/print_windows/spinner_buttons.h"
#include "document/label_object.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "print/windows/page_number_form.h"
#include "print/windows/print_settings_layout.h"

namespace qb::app {

using platform::named;

namespace names = page_number_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* edit) { return platform::fromQString(edit->text()); }
// The margin boxes show two decimals and confirm reads that text, so a stored 1.234 appears as
// 1.23 and is written back from there.
QString twoDecimals(double value) { return QString::fromStdString(platform::formatFixed(value, 2)); }

// A label gets its grey by style sheet, as the captions are not disabled together with the box
// they describe.
void setGrey(QLabel* label, bool grey) {
  label->setStyleSheet(grey ? u("color: #808080") : u("color: #000000"));
}

}  // namespace

// Both references are kept for the window's life, so the record and the document must outlive it.
// The controls must exist before fill() runs, since it dereferences their pointers.
PageNumberWindow::PageNumberWindow(document::PageNumberSettings& record,
                                   const document::LabelDocument& document, QWidget* parent)
    : QDialog(parent), record_(record), document_(document) {
  buildControls();
  fill();
}

// Builds one margin row: a caption in column 0 and the box with its spinner buttons in column 1,
// leaving column 2 to the caller for the unit. The caption is handed back through the reference
// and stays without text until applyPositionCaptions words it for the chosen position.
QLineEdit* PageNumberWindow::marginBox(platform::ControlName name, QLabel*& caption,
                                       platform::ControlName captionName, int row, QGridLayout* grid) {
  caption = named(new QLabel(this), captionName);
  auto* edit = named(new QLineEdit(u("0.00"), this), name);
  edit->setMaximumWidth(90);
  grid->addWidget(caption, row, 0);
  auto* spin = new QHBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(edit);
  addSpinnerButtons(spin, edit, this, [edit](int direction) {
    // The state is tested at the time of the click: a locked box, such as the offset while the
    // numbers are centred, must not be changed through its buttons. A step is 1.0 in the direction
    // given.
    if (edit->isEnabled())
      edit->setText(QString::fromStdString(print::lengthBoxText(typed(edit), 1.0, direction)));
  });
  grid->addLayout(spin, row, 1);
  return edit;
}

void PageNumberWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kPageNumberWindow);
  setWindowTitle(u("页码设置"));
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  auto* grid = new QGridLayout;
  top->addLayout(grid, 1);
  buildNumberRows(grid);
  sample_ = named(new QLabel(this), names::图片框1);
  sample_->setFixedSize(96, 128);
  sample_->setAccessibleName(u("页码位置"));
  top->addWidget(sample_, 0, Qt::AlignTop);
  outer->addWidget(buildTextsBox());
  outer->addWidget(buildMarkBox());
  outer->addWidget(buildRangeBox());

  const WindowButtons buttons =
      windowButtons(this, "/code/13.htm", {.helpFirst = false, .enterPressesOk = false});
  outer->addLayout(buttons.row);

  // activated comes from the user's choice and not from setCurrentIndex, so fill() can set the
  // boxes without starting these handlers and has to call what it needs itself.
  connect(position_, &QComboBox::activated, this, [this] { positionChosen(); });
  connect(alignment_, &QComboBox::activated, this, [this] { applyPositionCaptions(); });
  connect(mark_, &QCheckBox::clicked, this, [this] { productionMarkClicked(); });
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Position, alignment, style, start number, margins and the font button.
void PageNumberWindow::buildNumberRows(QGridLayout* grid) {
  int row = 0;
  // Adds a captioned combo box in the next grid row and moves the shared row counter on. Items are
  // numbered from 0 in list order, and that index is what the record holds.
  auto addCombo = [&](const char* caption, platform::ControlName name,
                      std::initializer_list<const char*> items) {
    auto* combo = named(new QComboBox(this), name);
    for (const char* item : items) combo->addItem(u(item));
    grid->addWidget(new QLabel(u(caption), this), row, 0);
    grid->addWidget(combo, row++, 1);
    return combo;
  };
  // Position 0 is bottom, 1 top, 2 left and 3 right; showSample tests these numbers. Alignment 1
  // is centred and 3 is custom.
  position_ = addCombo("位置:", names::页位置组合框, {"页面底部", "页面顶部", "页面左边", "页面右边"});
  alignment_ = addCombo("对齐:", names::页对齐组合框, {"左侧", "居中", "右侧", "自定义"});
  style_ = addCombo(
      "样式:", names::页样式组合框,
      {"1, 2, 3 …", "- 1 -, - 2 -, - 3 -, …", "a, b, c, …", "A, B, C, …", "一, 二, 三, …", "壹, 贰, 叁, …"});
  grid->addWidget(new QLabel(u("起始页码:"), this), row, 0);
  start_ = named(new QLineEdit(u("1"), this), names::页起始编辑框);
  grid->addWidget(start_, row++, 1);
  // marginBox takes the row without moving it on; the unit label's row++ does that, so box and
  // unit share a row. The combos take rows 0 to 2, the start number 3, the margins 4 and 5, and
  // the font button 6.
  edge_ = marginBox(names::页边距编辑框, edgeCaption_, names::标签10, row, grid);
  grid->addWidget(named(new QLabel(u("毫米(mm)"), this), names::标签11), row++, 2);
  offset_ = marginBox(names::码左边距编辑框, offsetCaption_, names::标签9, row, grid);
  offsetUnit_ = named(new QLabel(u("毫米(mm)"), this), names::标签12);
  grid->addWidget(offsetUnit_, row++, 2);
  grid->addWidget(named(new QPushButton(u("字体设置"), this), names::页字体设置), row++, 1);
}

QGroupBox* PageNumberWindow::buildTextsBox() {
  auto* texts = new QGroupBox(u("附加字符:"), this);
  auto* textGrid = new QGridLayout(texts);
  head_ = named(new QLineEdit(texts), names::首部文字框);
  tail_ = named(new QLineEdit(texts), names::尾部文字框);
  textGrid->addWidget(new QLabel(u("首部:"), texts), 0, 0);
  textGrid->addWidget(head_, 0, 1);
  textGrid->addWidget(new QLabel(u("尾部:"), texts), 0, 2);
  textGrid->addWidget(tail_, 0, 3);
  return texts;
}

QGroupBox* PageNumberWindow::buildMarkBox() {
  auto* marks = new QGroupBox(this);
  auto* markGrid = new QGridLayout(marks);
  mark_ = named(new QCheckBox(u("打印生产线标记"), marks), names::打印生产线选择框);
  markGrid->addWidget(mark_, 0, 0, 1, 2);
  markGrid->addWidget(new QLabel(u("选择标记图形:"), marks), 1, 0);
  markObject_ = named(new QComboBox(marks), names::线图层组合框);
  markGrid->addWidget(markObject_, 1, 1);
  markGrid->addWidget(new QLabel(u("连接符号:"), marks), 2, 0);
  connector_ = named(new QLineEdit(u(" - "), marks), names::连接符框);
  markGrid->addWidget(connector_, 2, 1);
  hideNumber_ = named(new QCheckBox(u("不显示页码"), marks), names::不显示页码选择框);
  markGrid->addWidget(hideNumber_, 3, 0, 1, 2);
  return marks;
}

QGroupBox* PageNumberWindow::buildRangeBox() {
  auto* range = new QGroupBox(u("页码范围:"), this);
  auto* rangeRow = new QHBoxLayout(range);
  // The order here fixes the meaning of ranges_: 0 all pages, 1 odd, 2 even, 3 every so many.
  // fill() and the choices table in confirm() rely on the same order.
  const struct {
    platform::ControlName name;
    const char* text;
  } radios[] = {{names::全部单选框, "全部"},
                {names::奇数单选框, "奇数页"},
                {names::偶数单选框, "偶数页"},
                {names::跳页单选框, "跳页:"}};
  for (int i = 0; i < 4; ++i) {
    ranges_[i] = named(new QRadioButton(u(radios[i].text), range), radios[i].name);
    rangeRow->addWidget(ranges_[i]);
    // The step counts for the fourth choice alone, so a click on another button locks its box but
    // leaves the typed number in it.
    connect(ranges_[i], &QRadioButton::clicked, this, [this, i] { step_->setEnabled(i == 3); });
  }
  step_ = named(new QLineEdit(u("1"), range), names::页码_增减量框);
  step_->setMaximumWidth(60);
  rangeRow->addWidget(step_);
  return range;
}

// Copies the record into the controls. The order matters: applyPositionCaptions sets the offset to
// 0.00 when centred, so the stored margins are put in after it.
void PageNumberWindow::fill() {
  const document::PageNumberSettings& r = record_;
  position_->setCurrentIndex(r.position);
  alignment_->setCurrentIndex(r.alignment);
  style_->setCurrentIndex(r.numberStyle);
  applyPositionCaptions();
  start_->setText(QString::number(r.startNumber));
  head_->setText(platform::toQString(r.headText));
  tail_->setText(platform::toQString(r.tailText));
  edge_->setText(twoDecimals(r.edgeMargin));
  offset_->setText(twoDecimals(r.alignOffset));
  const bool centred = r.alignment == 1;
  offset_->setEnabled(!centred);
  setGrey(offsetCaption_, centred);
  setGrey(offsetUnit_, centred);
  fillProductionMarkObjects();
  mark_->setChecked(r.productionMark != 0);
  // setChecked emits no clicked, so the dependent controls are switched here by hand.
  productionMarkClicked();
  // With the mark off, its object, connector and hide choice are not loaded; the controls keep the
  // values they were built with, such as " - " for the connector.
  if (mark_->isChecked()) {
    const int item = markObject_->findData(r.markObjectIndex);
    // findData gives -1 when the stored object is no longer in the list or is of a kind not
    // offered; the prompt item then stays selected.
    if (item >= 0) markObject_->setCurrentIndex(item);
    connector_->setText(platform::toQString(r.connector));
    hideNumber_->setChecked(r.hideNumber != 0);
  }
  for (QRadioButton* radio : ranges_) {
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so the grouping is
    // lifted while the button is cleared.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
  }
  step_->setEnabled(false);
  // The filter holds the choice and the step in one number: 0 is all, -1 odd, -2 even, and 1 or
  // more the step itself, so 3 selects the fourth button with 3 in its box. A value such as -5
  // leaves the four buttons unchecked.
  if (r.pageFilter == 0) ranges_[0]->setChecked(true);
  if (r.pageFilter == -1) ranges_[1]->setChecked(true);
  if (r.pageFilter == -2) ranges_[2]->setChecked(true);
  if (r.pageFilter >= 1) {
    ranges_[3]->setChecked(true);
    step_->setEnabled(true);
    step_->setText(QString::number(r.pageFilter));
  }
}

// Lists the objects that can serve as the mark. The item data, not the item's position, ties an
// entry to its object, because objects of other kinds are skipped.
void PageNumberWindow::fillProductionMarkObjects() {
  markObject_->clear();
  // Data 0 stands for no choice, which is why the objects are numbered from 1.
  markObject_->addItem(u("--------- ") + translateText(u("请选择图形")) + u(" ---------"), 0);
  using document::ObjectType;
  const ObjectType kinds[] = {ObjectType::Barcode, ObjectType::Code2D, ObjectType::Paragraph,
                              ObjectType::Text, ObjectType::Picture};
  for (std::size_t i = 0; i < document_.objectList.size(); ++i) {
    const document::LayerEntry& entry = document_.objectList[i];
    if (std::find(std::begin(kinds), std::end(kinds), entry.object.objectType()) == std::end(kinds)) continue;
    QString text = platform::toQString(entry.name);
    const std::string& alias = entry.object.alias;
    // An alias is added where it says something new: name "A1" with alias "Line" gives "A1(Line)",
    // while an equal or empty alias gives "A1".
    if (!alias.empty() && alias != entry.name) text += u("(") + platform::toQString(alias) + u(")");
    // If objectList[0] is of another kind and objectList[1] is a text, the text is item 1 but
    // carries the data 2.
    markObject_->addItem(text, static_cast<int>(i + 1));
  }
  markObject_->setCurrentIndex(0);
}

// Brings captions, offset box and sample in line with the two combo boxes. Any offset typed before
// is lost on choosing centred, as the box is overwritten with 0.00 and not restored on leaving it.
void PageNumberWindow::applyPositionCaptions() {
  const print::PageNumberCaptions captions =
      print::pageNumberCaptions(position_->currentIndex(), alignment_->currentIndex());
  edgeCaption_->setText(translateText(u(captions.edge)));
  offsetCaption_->setText(translateText(u(captions.offset)));
  const bool centred = alignment_->currentIndex() == 1;
  if (centred) offset_->setText(u("0.00"));
  offset_->setEnabled(!centred);
  setGrey(offsetCaption_, centred);
  setGrey(offsetUnit_, centred);
  showSample();
}

// The outer two alignments are named after the ends of the chosen edge, so their texts change with
// the position. Centred and custom keep theirs, and the selected index is untouched.
void PageNumberWindow::positionChosen() {
  const print::AlignmentEnds ends = print::alignmentEnds(position_->currentIndex());
  alignment_->setItemText(0, translateText(u(ends.first)));
  alignment_->setItemText(2, translateText(u(ends.third)));
  applyPositionCaptions();
}

void PageNumberWindow::productionMarkClicked() {
  const bool on = mark_->isChecked();
  markObject_->setEnabled(on);
  connector_->setEnabled(on);
  hideNumber_->setEnabled(on);
}

// A small page with a mark where the number goes.
void PageNumberWindow::showSample() {
  // The 96 by 128 label leaves a page of 76 by 112 at (10, 8), whose last column is 85 and last
  // row 119, as QRect counts them inclusively.
  QPixmap picture(sample_->size());
  picture.fill(palette().color(QPalette::Window));
  QPainter painter(&picture);
  const QRect page(10, 8, picture.width() - 20, picture.height() - 16);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(page);
  const int position = position_->currentIndex(), alignment = alignment_->currentIndex();
  const bool alongSide = position == 2 || position == 3;
  // The mark lies along the edge it sits on: upright at the left and right, flat at the top and
  // bottom.
  const QSize mark = alongSide ? QSize(6, 16) : QSize(16, 6);
  int x = 0, y = 0;
  const int along = alignment == 1 ? 1 : alignment == 2 ? 2 : 0;  // custom shows as the first end
  if (alongSide) {
    x = position == 2 ? page.left() + 4 : page.right() - 4 - mark.width();
    y = along == 0   ? page.top() + 6
        : along == 1 ? page.center().y() - mark.height() / 2
                     : page.bottom() - 6 - mark.height();
  } else {
    // For bottom and centred, y is 119 - 4 - 6 = 109 and x is 47 - 8 = 39.
    y = position == 1 ? page.top() + 4 : page.bottom() - 4 - mark.height();
    x = along == 0   ? page.left() + 6
        : along == 1 ? page.center().x() - mark.width() / 2
                     : page.right() - 6 - mark.width();
  }
  painter.fillRect(QRect(QPoint(x, y), mark), QColor(0, 0, 128));
  // Painting has to end before the label takes the pixmap.
  painter.end();
  sample_->setPixmap(picture);
}

// Writes the controls back field by field and closes with Accepted. Nothing here can stop it: text
// boxes pass through the print helpers rather than being refused.
void PageNumberWindow::confirm() {
  document::PageNumberSettings& r = record_;
  r.position = position_->currentIndex();
  r.alignment = alignment_->currentIndex();
  r.numberStyle = style_->currentIndex();
  r.startNumber = print::storedStartNumber(typed(start_));
  r.headText = typed(head_);
  r.tailText = typed(tail_);
  r.edgeMargin = static_cast<float>(print::boxNumber(typed(edge_)));
  r.alignOffset = static_cast<float>(print::boxNumber(typed(offset_)));
  // A ticked box with the prompt item still selected counts as no mark, so the stored flag 1 comes
  // with a real object number.
  r.productionMark = mark_->isChecked() && markObject_->currentIndex() > 0 ? 1 : 0;
  r.markObjectIndex = markObject_->currentData().toInt();
  r.connector = typed(connector_);
  r.hideNumber = hideNumber_->isChecked() ? 1 : 0;
  // None remains when no button is checked, which happens if the record held a filter fill() does
  // not know and the user chose nothing. The old filter is passed along for storedPageFilter to
  // work from.
  print::PageRangeChoice choice = print::PageRangeChoice::None;
  const print::PageRangeChoice choices[] = {print::PageRangeChoice::All, print::PageRangeChoice::Odd,
                                            print::PageRangeChoice::Even, print::PageRangeChoice::Every};
  for (int i = 0; i < 4; ++i)
    if (ranges_[i]->isChecked()) choice = choices[i];
  r.pageFilter = print::storedPageFilter(choice, typed(step_), r.pageFilter);
  accept();
}

}  // namespace qb::app
