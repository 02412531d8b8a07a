// Building the print settings window: the printer kind, the five pages of
// its tab control, the quantity, the thumbnail and the buttons, and the
// wiring of every control to its handler.
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/common/colour_picker.h"
#include "app/print_windows/print_settings_window.h"
#include "app/print_windows/print_settings_window_names.h"
#include "app/print_windows/spinner_buttons.h"
#include "newlabel/paper_tables.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"
#include "print/windows/layout_thumbnail.h"

namespace qb::app {

using platform::named;

namespace names = print_settings_window;
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

QLabel* caption(QWidget* parent, const char* text) { return new QLabel(u(text), parent); }

QGroupBox* group(QWidget* parent, const char* title, QGridLayout*& grid) {
  auto* box = new QGroupBox(u(title), parent);
  grid = new QGridLayout(box);
  return box;
}

}  // namespace

QLineEdit* PrintSettingsWindow::addBox(QWidget* parent, platform::ControlName name, const char* text) {
  auto* edit = named(new QLineEdit(u(text), parent), name);
  edit->setMinimumWidth(72);
  edit->setMaximumWidth(96);
  edit->installEventFilter(this);
  return edit;
}

QWidget* PrintSettingsWindow::withSpinner(QLineEdit* edit) {
  auto* holder = new QWidget(edit->parentWidget());
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  edit->setParent(holder);
  row->addWidget(edit);
  addSpinnerButtons(row, edit, this, [this, edit](int direction) { spinnerPressed(edit, direction); });
  row->addStretch();
  return holder;
}

void PrintSettingsWindow::buildControls() {
  platform::nameWindow(*this, platform::window::kPrintSettingsWindow);
  setWindowTitle(u("打印设置"));
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  auto* left = new QVBoxLayout;
  top->addLayout(left, 1);

  auto* kinds = new QHBoxLayout;
  kinds->addWidget(named(new QRadioButton(u("普通打印机"), this), names::普通打印机单选框));
  kinds->addWidget(named(new QRadioButton(u("标签打印机"), this), names::标签打印机单选框));
  kinds->addStretch();
  left->addLayout(kinds);

  auto* tabs = named(new QTabWidget(this), names::打印设置选择夹);
  tabs->addTab(buildDriverPage(), u("打印驱动"));
  tabs->addTab(buildPaperPage(), u("纸张"));
  tabs->addTab(buildPositionPage(), u("位置"));
  tabs->addTab(buildAdvancedPage(), u("高级"));
  tabs->addTab(buildCopiesPage(), u("多份打印"));
  left->addWidget(tabs);

  QGridLayout* quantity = nullptr;
  left->addWidget(group(this, "打印数量:", quantity));
  QLineEdit* count = addBox(this, names::标签数量编辑框, "1");
  count->setAccessibleName(u("打印数量"));
  quantity->addWidget(count, 0, 0);
  auto* note = caption(this, "    如果连接了数据库，此处禁止设置并显示数据库可打印记录数。");
  note->setWordWrap(true);
  quantity->addWidget(note, 0, 1);
  quantity->setColumnStretch(1, 1);

  auto* right = new QVBoxLayout;
  top->addLayout(right);
  right->addWidget(caption(this, "预览:"));
  canvas_ = named(new QLabel(this), names::画板1);
  canvas_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  canvas_->setAccessibleName(u("预览"));
  canvas_->setFrameShape(QFrame::Panel);
  canvas_->setFrameShadow(QFrame::Sunken);
  // The sheet picture fills the inside of the frame, which it would lose
  // at its right and bottom edges if the frame took its room.
  const int frame = 2 * canvas_->frameWidth();
  canvas_->setFixedSize(print::kThumbnailWidth + frame, print::kThumbnailHeight + frame);
  right->addWidget(canvas_);
  right->addStretch();

  status_ = named(new QLabel(this), names::提示标签);
  status_->setWordWrap(true);
  outer->addWidget(status_);
  buildButtons(outer);
  connectEvents();
}

QWidget* PrintSettingsWindow::buildDriverPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(named(new QRadioButton(u("Windows 标准驱动"), page), names::标准驱动单选框), 0, 0, 1, 2);
  grid->addWidget(named(new QRadioButton(u("Quilbar 专用指令模拟驱动"), page), names::像素驱动单选框), 1, 0,
                  1, 2);
  grid->addWidget(caption(page, "打印机分辨率:"), 2, 0);
  auto* dpi = named(new QComboBox(page), names::打印机分辨率组合框);
  for (const newlabel::ResolutionItem& item : newlabel::resolutionItems())
    dpi->addItem(u(item.text), item.dpi);
  grid->addWidget(dpi, 2, 1);
  auto* note =
      caption(page,
              "    本选项是 Quilbar 针对“标签打印机”制定的打印驱动标准，实现了条码标签的高质量打印。\r\n"
              "    选择本选项后，条码在编辑时按驱动方式的尺寸等比例缩放。");
  note->setWordWrap(true);
  grid->addWidget(note, 3, 0, 1, 2);
  printerCaption_ = new QLabel(page);
  grid->addWidget(printerCaption_, 4, 0, 1, 2);
  grid->setRowStretch(5, 1);
  return page;
}

QWidget* PrintSettingsWindow::buildPaperPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  QGridLayout* grid = nullptr;
  layout->addWidget(group(page, "打印纸张:", grid));
  grid->addWidget(caption(page, "纸张类型:"), 0, 0);
  auto* papers = named(new QComboBox(page), names::纸张组合框);
  for (const newlabel::PaperItem& item : newlabel::paperItems()) papers->addItem(u(item.text));
  grid->addWidget(papers, 0, 1, 1, 2);
  grid->addWidget(caption(page, "纸张宽度:"), 1, 0);
  grid->addWidget(addBox(page, names::纸张宽度编辑框, ""), 1, 1);
  grid->addWidget(caption(page, "毫米(mm)"), 1, 2);
  grid->addWidget(caption(page, "纸张高度:"), 2, 0);
  grid->addWidget(addBox(page, names::纸张高度编辑框, ""), 2, 1);
  grid->addWidget(caption(page, "毫米(mm)"), 2, 2);

  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  row->addWidget(group(page, "纸张方向:", grid));
  grid->addWidget(named(new QRadioButton(u("纵向"), page), names::纵向单选框), 0, 0);
  grid->addWidget(named(new QRadioButton(u("横向"), page), names::横向单选框), 1, 0);
  row->addWidget(group(page, "有效区域:", grid));
  marginCaption_ = caption(page, "左边留空:");
  grid->addWidget(marginCaption_, 0, 0);
  grid->addWidget(withSpinner(addBox(page, names::左边位置编辑框, "5.00")), 0, 1);
  grid->addWidget(caption(page, "顶边留空:"), 1, 0);
  grid->addWidget(withSpinner(addBox(page, names::顶边位置编辑框, "4.00")), 1, 1);
  layout->addStretch();
  return page;
}

QWidget* PrintSettingsWindow::buildPositionPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  QGridLayout* grid = nullptr;
  layout->addWidget(group(page, "间距调整:", grid), 0, 0);
  grid->addWidget(caption(page, "水平间距:"), 0, 0);
  grid->addWidget(withSpinner(addBox(page, names::水平间距编辑框, "2.00")), 0, 1);
  grid->addWidget(caption(page, "垂直间距:"), 1, 0);
  grid->addWidget(withSpinner(addBox(page, names::垂直间距编辑框, "2.00")), 1, 1);
  layout->addWidget(group(page, "行列设置:", grid), 0, 1);
  grid->addWidget(caption(page, "列数:"), 0, 0);
  grid->addWidget(addBox(page, names::打印列数, "1"), 0, 1);
  grid->addWidget(caption(page, "行数:"), 1, 0);
  grid->addWidget(addBox(page, names::打印行数, "1"), 1, 1);
  grid->addWidget(named(new QCheckBox(u("自动计算"), page), names::自动计算选择框), 2, 0, 1, 2);
  layout->addWidget(group(page, "排列顺序:", grid), 1, 0);
  grid->addWidget(named(new QRadioButton(u("水平"), page), names::水平排列单选框), 0, 0);
  grid->addWidget(named(new QRadioButton(u("垂直"), page), names::垂直排列单选框), 0, 1);
  grid->addWidget(named(new QCheckBox(u("镜像位置"), page), names::打印镜像选择框), 1, 0, 1, 2);
  auto* start = new QHBoxLayout;
  start->addWidget(caption(page, "起始位置:"));
  start->addWidget(withSpinner(addBox(page, names::打印起始位置编辑框, "1")));
  layout->addLayout(start, 1, 1);
  layout->setRowStretch(2, 1);
  return page;
}

QWidget* PrintSettingsWindow::buildAdvancedPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  QGridLayout* grid = nullptr;
  layout->addWidget(group(page, "打印定位裁切(mm):", grid), 0, 0, 2, 1);
  const struct {
    platform::ControlName name;
    const char* text;
  } styles[] = {{names::裁切线_无, "无"},
                {names::裁切线_定位点, "定位点"},
                {names::裁切线_边框, "边框"},
                {names::裁切线_裁切线1, "裁切线样式1"},
                {names::裁切线_裁切线2, "裁切线样式2"}};
  int row = 0;
  for (const auto& s : styles)
    grid->addWidget(named(new QRadioButton(u(s.text), page), s.name), row++, 0, 1, 2);
  grid->addWidget(caption(page, "线长:"), row, 0);
  grid->addWidget(withSpinner(addBox(page, names::线长编辑框, "")), row++, 1);
  grid->addWidget(caption(page, "线宽:"), row, 0);
  grid->addWidget(withSpinner(addBox(page, names::线宽编辑框, "")), row++, 1);
  grid->addWidget(caption(page, "颜色:"), row, 0);
  cutColour_ = new ColourPicker(names::裁切线颜色选择器, page);
  grid->addWidget(cutColour_, row++, 1);
  grid->addWidget(caption(page, "出血:"), row, 0);
  grid->addWidget(withSpinner(addBox(page, names::裁切出血编辑框, "3.00")), row, 1);

  layout->addWidget(group(page, "打印页眉页码:", grid), 0, 1);
  grid->addWidget(named(new QCheckBox(u("页眉:"), page), names::打印页眉), 0, 0);
  grid->addWidget(named(new QPushButton(u("设置(&H)"), page), names::页眉设置按钮), 0, 1);
  grid->addWidget(named(new QCheckBox(u("页码:"), page), names::打印页码), 1, 0);
  grid->addWidget(named(new QPushButton(u("设置(&U)"), page), names::页码设置按钮), 1, 1);
  layout->addWidget(group(page, "印刷偏斜校正(mm):", grid), 1, 1);
  const struct {
    const char* caption;
    platform::ControlName name;
  } corrections[] = {{"横向校正:", names::水平校正编辑框},
                     {"纵向校正:", names::垂直校正编辑框},
                     {"横向间距:", names::水平间距校正编辑框},
                     {"纵向间距:", names::垂直间距校正编辑框}};
  row = 0;
  for (const auto& c : corrections) {
    grid->addWidget(caption(page, c.caption), row, 0);
    grid->addWidget(withSpinner(addBox(page, c.name, "0.00")), row++, 1);
  }
  layout->setRowStretch(2, 1);
  return page;
}

QWidget* PrintSettingsWindow::buildCopiesPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(named(new QRadioButton(u("单条复制:"), page), names::单条复制单选框), 0, 0);
  grid->addWidget(addBox(page, names::单条复制编辑框, "1"), 0, 1);
  grid->addWidget(named(new QRadioButton(u("数据库数量字段打印"), page), names::字段数量单选框), 1, 0, 1, 2);
  auto* frame = named(new QGroupBox(page), names::数据库外形框);
  auto* inner = new QGridLayout(frame);
  inner->addWidget(caption(frame, "数据源名:"), 0, 0);
  inner->addWidget(named(new QComboBox(frame), names::数据源组合框), 0, 1);
  inner->addWidget(caption(frame, "连接字段:"), 1, 0);
  inner->addWidget(named(new QComboBox(frame), names::字段组合框), 1, 1);
  auto* note = caption(frame, "    根据数据库字段里设置的“数量值”来生成打印对应数量的标签。\r\n");
  note->setWordWrap(true);
  inner->addWidget(note, 2, 0, 1, 2);
  grid->addWidget(frame, 2, 0, 1, 3);
  grid->addWidget(named(new QCheckBox(u("内部流水"), page), names::打印内部流水选择框), 3, 0);
  grid->addWidget(caption(page, "流水图形:"), 4, 0);
  grid->addWidget(named(new QComboBox(page), names::内部流水图层组合框), 4, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
  return page;
}

void PrintSettingsWindow::buildButtons(QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  row->addStretch();
  const struct {
    platform::ControlName name;
    const char* text;
  } buttons[] = {{names::打印, "打印(&P)"},
                 {names::预览, "打印预览(&V)"},
                 {names::确认, "确定(&O)"},
                 {names::取消, "取消(&C)"},
                 {names::帮助, "帮助(&H)"}};
  for (const auto& b : buttons) {
    auto* button = named(new QPushButton(u(b.text), this), b.name);
    button->setAutoDefault(false);
    row->addWidget(button);
  }
  layout->addLayout(row);
}

void PrintSettingsWindow::connectEvents() {
  auto onClick = [this](platform::ControlName name, auto handler) {
    auto* button = platform::findControl<QAbstractButton>(*this, name);
    connect(button, &QAbstractButton::clicked, this, handler);
  };
  auto refresh = [this] { refreshPrintLayout(); };
  onClick(names::普通打印机单选框, [this] { sheetPrinterClicked(); });
  onClick(names::标签打印机单选框, [this] { labelPrinterClicked(); });
  onClick(names::自动计算选择框, [this] { autoFitClicked(); });
  onClick(names::横向单选框, [this] { landscapeClicked(); });
  for (platform::ControlName name : {names::纵向单选框, names::水平排列单选框, names::垂直排列单选框})
    onClick(name, refresh);
  onClick(names::打印镜像选择框, [this] {
    showMarginCaption();
    refreshPrintLayout();
  });
  onClick(names::标准驱动单选框, [this] { combo(names::打印机分辨率组合框)->setEnabled(false); });
  onClick(names::像素驱动单选框, [this] { combo(names::打印机分辨率组合框)->setEnabled(true); });
  const struct {
    platform::ControlName name;
    int style;
  } styles[] = {{names::裁切线_无, 0},
                {names::裁切线_定位点, 1},
                {names::裁切线_边框, 2},
                {names::裁切线_裁切线1, 3},
                {names::裁切线_裁切线2, 4}};
  for (const auto& s : styles) {
    const int style = s.style;
    onClick(s.name, [this, style] { applyCutLineRule(style); });
  }
  onClick(names::打印页眉, [this] { headerClicked(); });
  onClick(names::打印页码, [this] { pageNumbersClicked(); });
  onClick(names::页眉设置按钮, [this] {
    if (hooks_.openHeader) hooks_.openHeader(this, edit_);
  });
  onClick(names::页码设置按钮, [this] {
    if (hooks_.openPageNumbers) hooks_.openPageNumbers(this, edit_);
  });
  onClick(names::单条复制单选框, [this] { copiesModeClicked(); });
  onClick(names::字段数量单选框, [this] { fieldModeClicked(); });
  onClick(names::打印内部流水选择框, [this] { internalSerialClicked(); });
  onClick(names::确认, [this] { confirm(); });
  onClick(names::预览, [this] { runPrintPath(Outcome::Preview); });
  onClick(names::打印, [this] { runPrintPath(Outcome::Print); });
  onClick(names::取消, [this] { reject(); });
  onClick(names::帮助, [this] {
    if (hooks_.help) hooks_.help("/code/1.htm");
  });
  connect(combo(names::纸张组合框), &QComboBox::activated, this, [this](int item) { paperSelected(item); });
  connect(combo(names::数据源组合框), &QComboBox::activated, this, [this] { sourceSelected(); });
  connect(combo(names::字段组合框), &QComboBox::activated, this, [this] { fieldSelected(); });
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { boxTextChanged(edit); });
}

bool PrintSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) boxLostFocus(edit);
  return QDialog::eventFilter(watched, event);
}

}  // namespace qb::app
