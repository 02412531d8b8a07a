// The controls of the new-label window, page by page. Every control carries
// its name as objectName and its caption as the text the user reads.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/panel/panel_widgets.h"
#include "newlabel/new_label_window.h"
#include "newlabel/new_label_window_names.h"
#include "newlabel/paper_tables.h"
#include "newlabel/preview_canvas.h"
#include "newlabel/template_preview.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::newlabel {

namespace names = new_label_window;
namespace {

// Captions in this file are UTF-8 literals, Chinese text among them, so they are decoded
// explicitly instead of through an implicit conversion.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using platform::ControlName;
using platform::named;

// With automatic grouping off, a click on one of these radios leaves its siblings as they were, so
// the code that reacts to the click has to uncheck them. In return a whole group can be cleared,
// which Qt refuses for an exclusive group. The parent widget owns the button.
QRadioButton* radio(ControlName name, const char* text, QWidget* parent) {
  auto* button = named(new QRadioButton(u(text), parent), name);
  // The window decides which radio of a group is checked; none may be.
  button->setAutoExclusive(false);
  return button;
}

QCheckBox* check(ControlName name, const char* text, QWidget* parent) {
  return named(new QCheckBox(u(text), parent), name);
}

// A decimal box accepts what can become a decimal number, a count box a
// whole number.
void acceptNumbers(QLineEdit* box, bool decimals) {
  // The validator matches the whole text. Each part of the pattern is optional, so an empty box, a
  // lone "-" and "12." all pass, while "1.2.3" and "1,5" do not. A count box also refuses "2.5".
  // Neither pattern checks a range and both let a sign through, so code that reads the box must
  // still parse and bound the value. The box owns its validator.
  const char* pattern = decimals ? "[ ]*[-+]?[0-9]*\\.?[0-9]*" : "[ ]*[-+]?[0-9]*";
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(u(pattern)), box));
}

// A caption and its box in one row of a grid; `spinner` puts the up and
// down buttons beside the box.
QLineEdit* box(QGridLayout* grid, int row, const char* caption, ControlName name, bool spinner, bool decimals,
               QLabel** captionLabel = nullptr) {
  // The grid must already be installed on its page, as with new QGridLayout(page). For a grid
  // without a widget parentWidget() is null, and the caption and box would be created without a
  // parent.
  QWidget* parent = grid->parentWidget();
  auto* label = new QLabel(u(caption), parent);
  // Handed out for a caller that needs the caption later; the name passed in goes to the box
  // alone.
  if (captionLabel) *captionLabel = label;
  grid->addWidget(label, row, 0);
  QLineEdit* edit = nullptr;
  if (spinner) {
    // The grid receives the whole spin widget, but the method goes on with its inner line edit.
    // Both branches therefore end with a QLineEdit, and the shared steps below apply to either
    // kind.
    auto* spin = new editor::SpinEdit(name, parent);
    edit = spin->edit();
    grid->addWidget(spin, row, 1);
  } else {
    edit = named(new QLineEdit(parent), name);
    grid->addWidget(edit, row, 1);
  }
  // Screen readers get the caption without its colon: "纸张宽度:" is announced as "纸张宽度".
  edit->setAccessibleName(QString(u(caption)).remove(u(":")));
  edit->setMinimumWidth(80);
  acceptNumbers(edit, decimals);
  label->setBuddy(edit);
  return edit;
}

// Draws the small outline shown beside a shape radio. The shape numbers are those of drawLabel in
// the page preview: 1 ellipse, 2 rounded rectangle, 3 diamond, anything else a plain rectangle.
// Keep the two switches in step, or the radio will show another shape than the preview draws.
QPixmap shapePicture(int shape, int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  // A one-pixel pen draws the right and bottom edges at x + width and y + height, so the last
  // usable coordinate is size - 1. With size itself those edges would fall outside the pixmap.
  const int m = size - 1;
  // Leaves a fifth of the size free above and below, so the rectangle looks wider than high. For
  // size 16, m is 15 and the rectangle starts at y 3 with height 15 - 6 = 9. The diamond ignores
  // this and uses the full square.
  const QRect r(0, size / 5, m, m - 2 * (size / 5));
  switch (shape) {
    case 1:
      p.drawEllipse(r);
      break;
    case 2:
      p.drawRoundedRect(r, size / 5, size / 5);
      break;
    case 3: {
      const QPoint diamond[] = {{m / 2, 0}, {m, m / 2}, {m / 2, m}, {0, m / 2}};
      p.drawPolygon(diamond, 4);
      break;
    }
    default:
      p.drawRect(r);
  }
  return picture;
}

}  // namespace

// Creates the widgets and their layout and stores the ones the window works with in members; it
// connects no signal. It must run before any code that uses those members. Pages are created
// without a parent because addTab takes ownership of them.
void NewLabelWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kNewLabelWindow);
  setWindowTitle(u("新建标签"));
  auto* layout = new QVBoxLayout(this);
  outerTabs_ = named(new QTabWidget(this), names::高级选择夹);
  layout->addWidget(outerTabs_);
  auto* templates = new QWidget;
  buildTemplatePage(templates);
  outerTabs_->addTab(templates, u("从模板打开"));
  auto* fieldsPage = new QWidget;
  auto* fieldsLayout = new QHBoxLayout(fieldsPage);
  auto* inner = named(new QTabWidget(fieldsPage), names::高级选择夹2);
  // Captions and builders are paired by index: entry 0 puts "打印驱动" on the page filled by
  // buildDriverPage. A new page needs an entry at the same position in both arrays and a higher
  // loop limit.
  const char* innerPages[] = {"打印驱动", "纸张", "标签", "信息"};
  void (NewLabelWindow::*builders[])(QWidget*) = {
      &NewLabelWindow::buildDriverPage, &NewLabelWindow::buildPaperPage, &NewLabelWindow::buildLabelPage,
      &NewLabelWindow::buildInfoPage};
  for (int i = 0; i < 4; ++i) {
    auto* page = new QWidget;
    (this->*builders[i])(page);
    inner->addTab(page, u(innerPages[i]));
  }
  fieldsLayout->addWidget(inner, 1);
  auto* previewColumn = new QVBoxLayout;
  // The preview belongs to the outer page, beside the inner tabs, so it stays in view while the
  // user moves between driver, paper, label and info.
  preview_ = new PreviewCanvas(fieldsPage);
  preview_->setFixedSize(240, 300);
  previewColumn->addWidget(preview_);
  warning_ = named(new QLabel(fieldsPage), names::警告标签);
  warning_->setStyleSheet(u("color: red"));
  // A notice of labels past the paper wraps under the preview.
  warning_->setWordWrap(true);
  // The same width as the preview above. Without this limit a long notice could widen the column
  // and take room from the tabs.
  warning_->setMaximumWidth(240);
  warning_->hide();
  previewColumn->addWidget(warning_);
  previewColumn->addStretch();
  fieldsLayout->addLayout(previewColumn);
  outerTabs_->addTab(fieldsPage, u("新建标签"));
  // Index 1 is the page added second, so the window opens on the fields and not on the templates.
  // Reordering the addTab calls changes which page this selects.
  outerTabs_->setCurrentIndex(1);

  auto* buttons = new QHBoxLayout;
  noWindowAtStart_ = check(names::启动时不再显示, "启动时不再显示此对话框", this);
  buttons->addWidget(noWindowAtStart_);
  buttons->addStretch();
  // These buttons are kept in no member; they are found through their control names. The letters
  // after "&" become the Alt shortcuts, so O, C, P and H must stay distinct.
  const struct {
    ControlName name;
    const char* text;
  } buttonTexts[] = {{names::确认, "确定(&O)"},
                     {names::取消, "取消(&C)"},
                     {names::打开, "打开...(&P)"},
                     {names::帮助, "帮助(&H)"}};
  for (const auto& b : buttonTexts) {
    auto* button = named(new QPushButton(u(b.text), this), b.name);
    // In a dialog push buttons are auto-default, and Enter typed in an edit box would then press
    // one of them.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
}

// Lays out three columns: the category tree, the template list, which takes the spare width, and
// the preview with its text. Tree and list stay empty here, and the text starts with the bare
// captions.
void NewLabelWindow::buildTemplatePage(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  tree_ = named(new QTreeWidget(page), names::树型框1);
  tree_->setHeaderHidden(true);
  tree_->setAccessibleName(u("模板分类"));
  tree_->setMinimumWidth(200);
  layout->addWidget(tree_);
  list_ = named(new QListWidget(page), names::模板列表框);
  list_->setAccessibleName(u("模板"));
  layout->addWidget(list_, 1);
  auto* previewColumn = new QVBoxLayout;
  templatePreview_ = makeTemplatePreviewCanvas(names::画板1, page);
  templatePreview_->setFixedSize(133, 190);
  previewColumn->addWidget(templatePreview_, 0, Qt::AlignHCenter);
  templateRender_ = makeTemplatePreviewCanvas(names::画板2, page);
  // This second canvas is in no layout. Left visible, it would lie over the top left corner of the
  // page.
  templateRender_->hide();
  templateInfo_ = named(new QLabel(platform::toQString(templateInfoCaptions()), page), names::标签信息标签);
  templateInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for a paper size of four digits, so that no size is broken over two lines.
  templateInfo_->setMinimumWidth(
      templateInfo_->fontMetrics().horizontalAdvance(u("纸张尺寸: 1000.00mm × 1000.00mm")));
  previewColumn->addWidget(templateInfo_);
  previewColumn->addStretch();
  layout->addLayout(previewColumn);
}

// Two independent radio pairs, each in its own group box, with the resolution list under the
// driver pair. No radio is checked here.
void NewLabelWindow::buildDriverPage(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  auto* kind = new QGroupBox(u("打印机类型"), page);
  auto* kindLayout = new QHBoxLayout(kind);
  ordinaryPrinter_ = radio(names::普通打印机单选框, "普通打印机", kind);
  labelPrinter_ = radio(names::标签打印机单选框, "标签打印机", kind);
  kindLayout->addWidget(ordinaryPrinter_);
  kindLayout->addWidget(labelPrinter_);
  layout->addWidget(kind);
  auto* driver = new QGroupBox(u("打印驱动"), page);
  auto* driverLayout = new QVBoxLayout(driver);
  standardDriver_ = radio(names::标准驱动单选框, "Windows 标准驱动", driver);
  pixelDriver_ = radio(names::像素驱动单选框, "Quilbar 专用指令模拟驱动", driver);
  driverLayout->addWidget(standardDriver_);
  driverLayout->addWidget(pixelDriver_);
  auto* dpiRow = new QHBoxLayout;
  auto* dpiCaption = new QLabel(u("设计分辨率:"), driver);
  resolution_ = named(new QComboBox(driver), names::打印机分辨率组合框);
  resolution_->setAccessibleName(u("设计分辨率"));
  // Rows follow the order of resolutionItems(), so a row number is also valid for
  // resolutionOfItem() and matches what classifyPrinterDpi() returns. Row 1 shows "203 DPI" and
  // carries 203 as its data. Sorting the combo would break that match.
  for (const ResolutionItem& item : resolutionItems()) resolution_->addItem(u(item.text), item.dpi);
  dpiCaption->setBuddy(resolution_);
  dpiRow->addWidget(dpiCaption);
  dpiRow->addWidget(resolution_, 1);
  driverLayout->addLayout(dpiRow);
  auto* note =
      new QLabel(u("    本选项是 Quilbar 针对“标签打印机”制定的打印驱动标准，实现了条码标签的高质量打印。\r\n"
                   "    选择本选项后，条码在编辑时按驱动方式的尺寸等比例缩放。"),
                 driver);
  // Without wrapping, the longest line of the note would set the minimum width of the page.
  note->setWordWrap(true);
  driverLayout->addWidget(note);
  layout->addWidget(driver);
  layout->addStretch();
}

void NewLabelWindow::buildPaperPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  auto* paperCaption = new QLabel(u("纸张:"), page);
  paper_ = named(new QComboBox(page), names::纸张组合框);
  paper_->setAccessibleName(u("纸张"));
  // Rows keep the table order, so kA4PaperItem (4) and kCustomPaperItem (9) are also the row
  // numbers of A4 and "自定义" in this combo.
  for (const PaperItem& item : paperItems()) paper_->addItem(u(item.text));
  paperCaption->setBuddy(paper_);
  grid->addWidget(paperCaption, 0, 0);
  grid->addWidget(paper_, 0, 1);
  paperWidth_ = box(grid, 1, "纸张宽度:", names::纸张宽度编辑框, false, true);
  paperHeight_ = box(grid, 2, "纸张高度:", names::纸张高度编辑框, false, true);
  auto* orientation = named(new QGroupBox(u("纸张方向"), page), names::纸张方向外形框);
  auto* orientationLayout = new QHBoxLayout(orientation);
  portrait_ = radio(names::纵向单选框, "纵向", orientation);
  landscape_ = radio(names::横向单选框, "横向", orientation);
  orientationLayout->addWidget(portrait_);
  orientationLayout->addWidget(landscape_);
  grid->addWidget(orientation, 3, 0, 1, 2);
  // The caption is fetched as well, because this one carries a control name of its own, given on
  // the next line.
  leftMargin_ = box(grid, 4, "左边留空:", names::左边位置编辑框, true, true, &leftMarginCaption_);
  named(leftMarginCaption_, names::透明标签9);
  topMargin_ = box(grid, 5, "顶边留空:", names::顶边位置编辑框, true, true);
  mirror_ = check(names::打印镜像选择框, "镜像位置", page);
  grid->addWidget(mirror_, 6, 0, 1, 2);
  // The empty row 7 takes all spare height, which keeps the fields packed at the top of the page.
  grid->setRowStretch(7, 1);
}

void NewLabelWindow::buildLabelPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  labelWidth_ = box(grid, 0, "标签宽度:", names::标签宽度框, true, true);
  labelHeight_ = box(grid, 1, "标签高度:", names::标签高度框, true, true);
  horizontalGap_ = box(grid, 2, "水平间距:", names::水平间距编辑框, true, true);
  verticalGap_ = box(grid, 3, "垂直间距:", names::垂直间距编辑框, true, true);
  // Columns and rows are counts, so these two boxes refuse a decimal point, unlike the four
  // lengths above.
  columns_ = box(grid, 4, "列数:", names::打印列数, true, false);
  rows_ = box(grid, 5, "行数:", names::打印行数, true, false);
  autoFit_ = check(names::自动计算选择框, "自动计算", page);
  grid->addWidget(autoFit_, 6, 0, 1, 2);
  grid->addWidget(new QLabel(u("排列顺序:"), page), 7, 0);
  auto* order = new QHBoxLayout;
  rowByRow_ = radio(names::水平排列单选框, "水平", page);
  columnByColumn_ = radio(names::垂直排列单选框, "垂直", page);
  order->addWidget(rowByRow_);
  order->addWidget(columnByColumn_);
  grid->addLayout(order, 7, 1);

  auto* outline = named(new QGroupBox(u("外形"), page), names::外形框1);
  auto* outlineLayout = new QGridLayout(outline);
  const struct {
    ControlName name;
    const char* text;
    ControlName picture;
  } shapes[] = {{names::标签矩形单选框, "   矩形", names::图片框4},
                {names::标签圆形单选框, "   圆形", names::图片框5},
                {names::标签圆角矩形单选框, "   圆角矩形", names::图片框6},
                {names::标签菱形单选框, "   菱形", names::图片框8}};
  // The index is the shape number throughout: it selects the table entry, the slot in shapes_ and
  // the picture. It also gives the place in a grid of two columns, so shape 2 goes to row 1,
  // column 0. Reordering the table would attach captions to the wrong shapes.
  for (int shape = 0; shape < 4; ++shape) {
    QRadioButton* button = radio(shapes[shape].name, shapes[shape].text, outline);
    shapes_[shape] = button;
    // The leading blanks only make room for the picture, so they are cut from the spoken name: "
    // 矩形" becomes "矩形".
    button->setAccessibleName(QString(u(shapes[shape].text)).trimmed());
    // The picture lies over the blanks at the start of the caption.
    QStyleOptionButton option;
    option.initFrom(button);
    // Where the caption starts depends on how wide the current style draws the radio mark, so the
    // style is asked instead of assuming a fixed offset.
    const int textLeft = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).left();
    // One pixel less than the three blanks, held between 8 and 16. Blanks 12 pixels wide give a
    // picture of 11; blanks 30 pixels wide give 16.
    const int size = std::clamp(button->fontMetrics().horizontalAdvance(u("   ")) - 1, 8, 16);
    auto* picture = named(new QLabel(button), shapes[shape].picture);
    picture->setPixmap(shapePicture(shape, size));
    picture->setFixedSize(size, size);
    // The button has not been laid out yet, so its size hint stands in for its height. With a hint
    // of 22 and a picture of 11 the picture starts at y 5.
    picture->move(textLeft, (button->sizeHint().height() - size) / 2);
    // The picture is a widget of its own on top of the radio, so mouse events there reach the
    // label first. The filter lets the window see them before that.
    picture->installEventFilter(this);
    outlineLayout->addWidget(shapes_[shape], shape / 2, shape % 2);
  }
  auto* cornerRow = new QHBoxLayout;
  cornerCaption_ = named(new QLabel(u("圆角大小:"), outline), names::标签圆角);
  auto* cornerSpin = new editor::SpinEdit(names::标签圆角角度, outline);
  corner_ = cornerSpin->edit();
  corner_->setAccessibleName(u("圆角大小"));
  cornerCaption_->setBuddy(corner_);
  cornerRow->addWidget(cornerCaption_);
  cornerRow->addWidget(cornerSpin, 1);
  // Row 2 lies below the two rows of shapes and spans both columns.
  outlineLayout->addLayout(cornerRow, 2, 0, 1, 2);
  grid->addWidget(outline, 8, 0, 1, 2);
  grid->setRowStretch(9, 1);
}

void NewLabelWindow::buildInfoPage(QWidget* page) {
  auto* grid = new QGridLayout(page);
  auto* descriptionCaption = new QLabel(u("说明信息:"), page);
  description_ = named(new QPlainTextEdit(page), names::作品说明编辑框);
  description_->setAccessibleName(u("说明信息"));
  descriptionCaption->setBuddy(description_);
  grid->addWidget(descriptionCaption, 0, 0, Qt::AlignTop);
  grid->addWidget(description_, 0, 1);
  showTip_ = check(names::标签打开时提示, "标签打开时提示", page);
  grid->addWidget(showTip_, 1, 1);
  // Each entry holds the address of the member to fill, so one loop sets both password_ and
  // passwordAgain_. The two texts are not compared here.
  const struct {
    const char* caption;
    ControlName name;
    QLineEdit** box;
  } passwords[] = {{"请输入密码:", names::密码编辑框1, &password_},
                   {"重复输入:", names::密码编辑框2, &passwordAgain_}};
  // Rows 0 and 1 already hold the description and the tip check box.
  int row = 2;
  for (const auto& p : passwords) {
    auto* caption = new QLabel(u(p.caption), page);
    *p.box = named(new QLineEdit(page), p.name);
    (*p.box)->setEchoMode(QLineEdit::Password);
    (*p.box)->setStyleSheet(u("lineedit-password-character: 42"));  // every character as "*"
    (*p.box)->setAccessibleName(QString(u(p.caption)).remove(u(":")));
    caption->setBuddy(*p.box);
    grid->addWidget(caption, row, 0);
    grid->addWidget(*p.box, row, 1);
    ++row;
  }
}

}  // namespace qb::newlabel
