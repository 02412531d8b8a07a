#include "app/print_windows/imposition_window.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>
#include <string>

#include "app/common/window_buttons.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "app/print_windows/imposition_window_names.h"
#include "app/print_windows/spinner_buttons.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {

using platform::named;

namespace names = imposition_window;
namespace {

using print::ImpositionBox;

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
std::string typed(const QLineEdit* box) { return platform::fromQString(box->text()); }
QString shown(const std::string& gbk) { return platform::toQString(gbk); }

constexpr const char* kHelpTopic = "/practical/2.htm";
constexpr const char* kUnit = "毫米(mm)";
constexpr int kCaptionWidth = 72;

// Each box's control name, the caption beside it, and whether a unit follows it.
struct BoxCaption {
  ImpositionBox box;
  platform::ControlName name;
  const char* caption;
  bool unit;
};

constexpr BoxCaption kCaptions[] = {
    {ImpositionBox::Columns, names::复制列数, "列个数:", false},
    {ImpositionBox::Rows, names::复制行数, "行个数:", false},
    {ImpositionBox::HorizontalGap, names::水平间距编辑框, "水平间距:", true},
    {ImpositionBox::VerticalGap, names::垂直间距编辑框, "垂直间距:", true},
    {ImpositionBox::Left, names::左边距编辑框, "页左边距:", true},
    {ImpositionBox::Top, names::顶边距编辑框, "页顶边距:", true},
    {ImpositionBox::MarkLength, names::线长编辑框, "线长:", true},
    {ImpositionBox::MarkWidth, names::线宽编辑框, "线宽:", true},
    {ImpositionBox::Bleed, names::出血编辑框, "出血:", true},
};

const BoxCaption& captionOf(ImpositionBox box) {
  for (const BoxCaption& c : kCaptions)
    if (c.box == box) return c;
  return kCaptions[0];
}

// Counts take whole numbers, lengths decimals, either with a sign; full-width
// forms count as their ASCII ones.
QValidator* boxValidator(bool count, QObject* parent) {
  const QString digits = u("[0-9０-９]*");
  const QString pattern = u("[-+－＋]?") + digits + (count ? QString() : u("([.．]") + digits + u(")?"));
  return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

// Two numbered cells with their crop marks, as the window's picture.
QPixmap samplePicture() {
  QPixmap picture(100, 53);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QColor(0x80, 0x80, 0x80));
  const QRect cells[] = {{14, 12, 32, 29}, {54, 12, 32, 29}};
  for (int i = 0; i < 2; ++i) {
    p.drawRect(cells[i]);
    p.drawText(cells[i], Qt::AlignCenter, QString::number(i + 1));
  }
  p.setPen(Qt::black);
  for (const QRect& c : cells) {
    for (int x : {c.left(), c.right()}) {
      p.drawLine(x, 2, x, 8);
      p.drawLine(x, 45, x, 51);
    }
  }
  for (int y : {12, 40}) {
    p.drawLine(2, y, 9, y);
    p.drawLine(90, y, 97, y);
  }
  return picture;
}

}  // namespace

ImpositionWindow::ImpositionWindow(document::LabelDocument& document,
                                   const std::optional<print::BlockBox>& block, ImpositionHooks hooks,
                                   QWidget* parent)
    : QDialog(parent), document_(document), hooks_(std::move(hooks)) {
  buildControls();
  showBlock(block);
  // Kept after the block is measured: a code showing its text is measured
  // by the box its last drawing left in the list.
  start_ = print::startImposition(document_.objectList, block.value_or(print::BlockBox{}));
}

QLineEdit* ImpositionWindow::numberBox(ImpositionBox which) {
  const print::ImpositionBoxRule& rule = print::impositionBoxRule(which);
  auto* box = named(new QLineEdit(u(rule.initialText), this), captionOf(which).name);
  box->setValidator(boxValidator(rule.count, box));
  box->setMaximumWidth(80);
  box->installEventFilter(this);
  connect(box, &QLineEdit::returnPressed, this, [this, which] { boxFinished(which); });
  boxes_[size_t(which)] = box;
  return box;
}

void ImpositionWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kImpositionWindow);
  setWindowTitle(platform::window::kImpositionWindow.text());
  auto* outer = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  outer->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);
  left->addWidget(buildGridBox());
  left->addWidget(buildPlaceBox());
  left->addStretch();
  right->addWidget(buildMarksBox());
  right->addWidget(named(new QLabel(u("－图示－"), this), names::图示标签), 0, Qt::AlignHCenter);
  auto* picture = named(new QLabel(this), names::图示图片框);
  picture->setPixmap(samplePicture());
  picture->setFixedSize(100, 53);
  right->addWidget(picture, 0, Qt::AlignHCenter);
  right->addStretch();

  offLabel_ = named(new QLabel(this), names::超出标签提示);
  offLabel_->setStyleSheet(u("color: #c00000"));
  offLabel_->setWordWrap(true);
  offLabel_->hide();
  outer->addWidget(offLabel_);

  const WindowButtons buttons =
      windowButtons(this, kHelpTopic, {.helpFirst = false, .enterPressesOk = false});
  outer->addLayout(buttons.row);
  connect(buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(buttons.cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// One row: caption, box with its spinners, and the unit where it has one.
void ImpositionWindow::addBoxRow(QGridLayout* grid, int row, ImpositionBox which) {
  const BoxCaption& caption = captionOf(which);
  QLineEdit* box = numberBox(which);
  auto* label = new QLabel(u(caption.caption), this);
  label->setBuddy(box);
  // The boxes of the three groups stand in one column.
  label->setMinimumWidth(kCaptionWidth);
  grid->addWidget(label, row, 0);
  auto* spin = new QHBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(box);
  addSpinnerButtons(spin, box, this, [this, which](int direction) { boxStepped(which, direction); });
  // Nine spinner pairs: each is told apart by its box's caption.
  for (const char* suffix : kSpinnerSuffixes)
    if (auto* button = findChild<QToolButton*>(box->objectName() + u(suffix)))
      button->setAccessibleName(QString(u(caption.caption)).remove(u(":")) + u(" ") + button->toolTip());
  grid->addLayout(spin, row, 1);
  if (caption.unit) grid->addWidget(new QLabel(u(kUnit), this), row, 2);
}

QGroupBox* ImpositionWindow::buildGridBox() {
  auto* grid = new QGroupBox(u("行列设置:"), this);
  auto* gridRows = new QGridLayout(grid);
  addBoxRow(gridRows, 0, ImpositionBox::Columns);
  addBoxRow(gridRows, 1, ImpositionBox::Rows);
  addBoxRow(gridRows, 2, ImpositionBox::HorizontalGap);
  addBoxRow(gridRows, 3, ImpositionBox::VerticalGap);
  width_ = named(new QLabel(u("总宽: 0.00 mm"), grid), names::总宽标签);
  height_ = named(new QLabel(u("总高: 0.00 mm"), grid), names::总高标签);
  gridRows->addWidget(width_, 4, 0, 1, 2);
  gridRows->addWidget(height_, 4, 2, 1, 2);
  gridRows->setColumnStretch(3, 1);
  return grid;
}

QGroupBox* ImpositionWindow::buildPlaceBox() {
  auto* place = new QGroupBox(u("起始位置:"), this);
  auto* placeRows = new QGridLayout(place);
  addBoxRow(placeRows, 0, ImpositionBox::Left);
  addBoxRow(placeRows, 1, ImpositionBox::Top);
  placeRows->setColumnStretch(3, 1);
  return place;
}

QGroupBox* ImpositionWindow::buildMarksBox() {
  auto* marks = new QGroupBox(u("裁切线设置:"), this);
  auto* markRows = new QGridLayout(marks);
  auto* styleRow = new QHBoxLayout;
  const char* const styleCaptions[] = {"无", "样式 1", "样式 2"};
  const platform::ControlName styleNames[] = {names::单选框0, names::单选框1, names::单选框2};
  for (int i = 0; i < 3; ++i) {
    styles_[size_t(i)] = named(new QRadioButton(u(styleCaptions[i]), marks), styleNames[i]);
    styleRow->addWidget(styles_[size_t(i)]);
    connect(styles_[size_t(i)], &QRadioButton::clicked, this, [this] { runImposition(); });
  }
  styles_[0]->setChecked(true);
  markRows->addLayout(styleRow, 0, 0, 1, 3);
  addBoxRow(markRows, 1, ImpositionBox::MarkLength);
  addBoxRow(markRows, 2, ImpositionBox::MarkWidth);
  addBoxRow(markRows, 3, ImpositionBox::Bleed);
  markRows->setColumnStretch(3, 1);
  return marks;
}

void ImpositionWindow::showBlock(const std::optional<print::BlockBox>& block) {
  QLineEdit* left = boxes_[size_t(ImpositionBox::Left)];
  QLineEdit* top = boxes_[size_t(ImpositionBox::Top)];
  if (!block) {
    left->setText(u("0.00"));
    top->setText(u("0.00"));
    return;
  }
  const auto mm = [](float units) { return shown(print::twoDecimalText(units / 100.0)); };
  left->setText(shown(print::startBoxText(block->left)));
  top->setText(shown(print::startBoxText(block->top)));
  width_->setText(translateText(u("总宽: ")) + mm(block->right - block->left) + u(" mm"));
  height_->setText(translateText(u("总高: ")) + mm(block->bottom - block->top) + u(" mm"));
}

bool ImpositionWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Leaving the window for another one (a message, another program) is
    // no end of the edit; moving to another control of it is.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      for (size_t i = 0; i < boxes_.size(); ++i)
        if (watched == boxes_[i]) boxFinished(ImpositionBox(i));
  }
  return QDialog::eventFilter(watched, event);
}

void ImpositionWindow::boxFinished(ImpositionBox which) {
  // The focus leaving a box as the window closes ends no edit.
  if (running_ || closed_) return;
  QLineEdit* box = boxes_[size_t(which)];
  box->setText(shown(print::impositionBoxText(which, typed(box), 0)));
  runImposition();
}

void ImpositionWindow::boxStepped(ImpositionBox which, int direction) {
  if (running_ || closed_) return;
  QLineEdit* box = boxes_[size_t(which)];
  box->setText(shown(print::impositionBoxText(which, typed(box), direction)));
  runImposition();
}

print::ImpositionRun ImpositionWindow::readRun() const {
  const auto text = [this](ImpositionBox which) { return typed(boxes_[size_t(which)]); };
  print::ImpositionRun run;
  run.columns = print::impositionCount(text(ImpositionBox::Columns));
  run.rows = print::impositionCount(text(ImpositionBox::Rows));
  run.horizontalGap = print::impositionLength(text(ImpositionBox::HorizontalGap));
  run.verticalGap = print::impositionLength(text(ImpositionBox::VerticalGap));
  run.left = text(ImpositionBox::Left);
  run.top = text(ImpositionBox::Top);
  run.marks.style = styles_[0]->isChecked()   ? print::CropMarkStyle::None
                    : styles_[1]->isChecked() ? print::CropMarkStyle::Inside
                                              : print::CropMarkStyle::Outside;
  run.marks.length = print::impositionLength(text(ImpositionBox::MarkLength));
  run.marks.lineWidth = print::impositionLength(text(ImpositionBox::MarkWidth));
  run.marks.bleed = print::impositionLength(text(ImpositionBox::Bleed));
  run.originX = hooks_.originX;
  run.originY = hooks_.originY;
  return run;
}

void ImpositionWindow::keepCountsWithinBound() {
  QLineEdit* columns = boxes_[size_t(ImpositionBox::Columns)];
  QLineEdit* rows = boxes_[size_t(ImpositionBox::Rows)];
  const std::int64_t copies = print::impositionCopyCount(document_, print::impositionCount(typed(columns)),
                                                         print::impositionCount(typed(rows)));
  if (copies <= print::kMostImpositionCopies) {
    keptColumns_ = columns->text();
    keptRows_ = rows->text();
    return;
  }
  // The counts of the last run come back before the message takes the focus.
  columns->setText(keptColumns_);
  rows->setText(keptRows_);
  const std::string most = std::to_string(print::kMostImpositionCopies);
  showMessage("复制的图形太多：列数 × 行数 × 图形数，每次最多复制 " + most + " 个图形！",
              platform::MessageIcon::Exclamation);
}

void ImpositionWindow::runImposition() {
  if (running_ || closed_) return;
  running_ = true;
  keepCountsWithinBound();
  const print::ImpositionRun run = readRun();
  print::replicateSelection(document_, start_, run);
  showExtent(print::imposedExtent(document_, start_, run));
  if (hooks_.redrawCanvas) hooks_.redrawCanvas();
  running_ = false;
}

void ImpositionWindow::showExtent(const print::ImposedExtent& extent) {
  offLabel_->setVisible(extent.offLabel);
  if (!extent.offLabel) return;
  const auto mm = [](double units) { return shown(print::twoDecimalText(units / 100.0)); };
  const document::LabelPage& page = document_.labelPage;
  offLabel_->setText(translateText(u("拼版后的图形 ")) + mm(extent.right - extent.left) + u(" × ") +
                     mm(extent.bottom - extent.top) + translateText(u(" mm 超出标签 ")) +
                     mm(page.width * 100.0) + u(" × ") + mm(page.height * 100.0) +
                     translateText(u(" mm，超出部分打印不出来！")));
}

void ImpositionWindow::confirm() {
  closed_ = true;
  // A change of the document is one undo step, whatever the grid: a single
  // cell can still have moved the block or added crop marks.
  if (document_.objectList != start_.savedList) {
    if (hooks_.takeSnapshot) hooks_.takeSnapshot();
    if (hooks_.refreshViews) hooks_.refreshViews();
  }
  if (hooks_.showPosition)
    hooks_.showPosition(boxes_[size_t(ImpositionBox::Left)]->text() + u(" mm"),
                        boxes_[size_t(ImpositionBox::Top)]->text() + u(" mm"));
  accept();
}

void ImpositionWindow::reject() {
  closed_ = true;
  document_.objectList = start_.savedList;
  if (hooks_.redrawCanvas) hooks_.redrawCanvas();
  QDialog::reject();
}

}  // namespace qb::app
