// The main window's controls below the menus, made once: the toolbars and
// the zoom combo, the panel tab control with its pages, the canvas area with
// its rulers and scroll bars, and the status bar.
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>

#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/common/colour_picker.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/help/about_help.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "app/settings/editor_settings.h"
#include "app/shell/document_views.h"
#include "app/shell/draw_tool_strip.h"
#include "app/shell/font_toolbar.h"
#include "app/shell/main_window.h"
#include "app/shell/menu_commands.h"
#include "app/shell/object_list_combo.h"
#include "app/shell/property_panel.h"
#include "app/shell/status_palette.h"
#include "app/shell/toolbar_icons.h"
#include "app/shell/ui_language.h"
#include "app/templates/template_panel.h"
#include "document/label_document.h"
#include "editor/panel/panel_widgets.h"
#include "platform/text.h"
#include "platform/ui/accessible_names.h"
#include "platform/ui/accessible_popups.h"
#include "platform/ui/named_controls.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using platform::ControlName;
using platform::named;

// The parent owns the frame. Resized to a thickness of 2, such a frame serves as a divider line.
QFrame* frame(ControlName name, QWidget* parent) {
  auto* f = named(new QFrame(parent), name);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

// Zoom combo entries; the first seven carry their percentage as item value.
const char* const kZoomEntries[] = {"50%",  "75%",  "100%", "150%", "200%", "250%",
                                    "300%", "350%", "400%", "450%", "500%"};

}  // namespace

// The widgets get starting sizes here, and many get no position; layoutMainWindowControls places
// the window's controls later. Parents own what is created. Siblings made later start above
// earlier ones, so the order of creation also decides what covers what, except where lower() is
// called.
void MainWindow::buildControls() {
  auto* standard = named(new QToolBar(client_), main_window::标准工具条组件);
  standard->setFixedHeight(30);
  standard->setMovable(false);
  standard->setToolButtonStyle(Qt::ToolButtonIconOnly);
  standard->setIconSize(QSize(22, 22));
  auto* background = named(new QLabel(standard), main_window::图片框标准工具条);
  background->setGeometry(600, 0, 100, 30);
  // The label is not added through addWidget, so the toolbar's layout leaves its geometry alone;
  // lowered, it stays behind the buttons.
  background->lower();
  buildStandardToolbar(standard);
  auto* zoom = named(new QComboBox(standard), main_window::缩放组合框);
  // The percentage is the caption without its last character: "50%" gives 50 and "300%", at index
  // 6, gives 300. From "350%" on the item value is an invalid QVariant, so code reading the value
  // must allow for an entry without one.
  for (int i = 0; i < 11; ++i)
    zoom->addItem(u(kZoomEntries[i]),
                  i < 7 ? QVariant(QString(kZoomEntries[i]).chopped(1).toInt()) : QVariant());
  // Has to come before lineEdit() is used below: a combo box that is not editable has no line edit
  // and returns null.
  zoom->setEditable(true);
  // No caption stands beside it: the tooltip and the typed-into box name it.
  zoom->setToolTip(u("显示比例"));
  zoom->lineEdit()->setAccessibleName(u("显示比例"));
  // "100%", as the status bar's zoom cell starts.
  zoom->setCurrentIndex(2);
  // Added after buildStandardToolbar has run, so the combo follows the buttons.
  standard->addWidget(zoom);
  auto* position = frame(main_window::坐标外形框, client_);
  // The two boxes fill the frame's 180 pixels: the first spans 2 to 88, the second 92 to 178,
  // leaving a margin of 2 at each end.
  position->setGeometry(781, 6, 180, 22);
  auto* left = named(new QLineEdit(position), main_window::状左边框);
  left->setGeometry(2, 1, 86, 20);
  auto* top = named(new QLineEdit(position), main_window::状顶边框);
  top->setGeometry(92, 1, 86, 20);
  // No caption stands beside these boxes: their tooltips name them, also
  // for screen readers.
  left->setToolTip(u("X坐标"));
  top->setToolTip(u("Y坐标"));

  auto* align = named(new QToolBar(client_), main_window::对齐工具条组件);
  // A fixed height, which toggleAlignToolbar changes with setFixedHeight as well. The font bar
  // below takes the same constant, so the two can share a row.
  align->setFixedHeight(kAlignRowHeight);
  align->setMovable(false);
  align->setToolButtonStyle(Qt::ToolButtonIconOnly);
  align->setIconSize(QSize(20, 20));
  buildAlignToolbar(align);
  buildObjectListCombo(align);
  // A bar of its own, placed by the layout after the align row or below it.
  auto* font = named(new QToolBar(client_), main_window::字体工具条组件);
  font->setFixedHeight(kAlignRowHeight);
  font->setMovable(false);
  buildFontToolbar(font);

  frame(main_window::容器框1, client_)->lower();
  auto* drawTools = named(new QToolBar(client_), main_window::画图工具条组件);
  drawTools->setOrientation(Qt::Vertical);
  drawTools->setMovable(false);
  // Resized rather than fixed in width, because toggleDrawToolbar hides the bar by resizing it to
  // a width of 0, which a fixed width would prevent.
  drawTools->resize(30, 400);
  // The window's own eventFilter sees this bar's events before the bar does.
  drawTools->installEventFilter(this);
  buildDrawToolStrip(drawTools, *this);
  frame(main_window::画图工具顶分隔条1, client_)->resize(20, 2);
  frame(main_window::画图工具顶分隔条2, client_)->resize(10, 2);
  frame(main_window::装饰分隔条1, client_)->resize(2, 100);
  buildPanel();
  buildCanvasArea();
  buildStatusBar();
  // Made last, so it starts above the other children of client_. It does not let the mouse
  // through: while visible it takes the clicks meant for whatever lies beneath it, so it starts
  // hidden.
  auto* block = named(new QLabel(client_), main_window::禁止编辑透明标签);
  block->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  block->hide();
}

// Four pages share one shape, made by the page lambda; each is then filled through the container
// the lambda returns. Positions are fixed numbers inside that container, so a change to one width
// has to be carried through to its neighbours.
void MainWindow::buildPanel() {
  auto* panel = named(new QTabWidget(client_), main_window::总选择夹);
  panel->resize(262, 600);
  // Returns the inner container, not the tab page. The toggle button is a child of the page beside
  // the container: it takes x 0 to 12 and the container starts at 14. That keeps the button in the
  // narrow strip left when the panel is collapsed.
  auto page = [&](const char* caption, ControlName container, ControlName toggle) {
    auto* p = new QWidget;
    panel->addTab(p, u(caption));
    auto* c = named(new QWidget(p), container);
    c->setGeometry(14, 0, 240, 560);
    auto* button = named(new QToolButton(p), toggle);
    button->setGeometry(0, 0, 12, 60);
    button->setToolTip(u("属性栏"));
    button->setArrowType(Qt::RightArrow);
    // Goes through the command registry, the same route a menu entry takes, rather than calling
    // the window's method directly.
    connect(button, &QToolButton::clicked, this, [] { commands().run(Command::togglePropertyPanel); });
    return c;
  };
  QWidget* properties = page("属性栏", main_window::容器选择夹, main_window::属性栏显隐按钮);
  auto* pages = named(new QTabWidget(properties), main_window::选择夹2);
  pages->setGeometry(0, 0, 226, 540);
  // The pages are created without a parent because addTab gives them to the tab widget. The first
  // tab has no caption at this point.
  pages->addTab(new QWidget, QString());
  pages->addTab(new QWidget, u("标签"));
  // Made after the inner tab control under the same parent, so it lies over the top of it, where
  // the two overlap.
  auto* base = frame(main_window::属性_总底, properties);
  base->setGeometry(0, 7, 226, 40);
  auto* step = named(new QLineEdit(base), main_window::微调框);
  // The three boxes share the frame's width of 226: 4 to 68, 70 to 146 and 148 to 224. Widening
  // one means moving those after it.
  step->setGeometry(4, 8, 64, 22);
  // The step box as wide as "1.00 mm" needs. The size boxes have spinners:
  // ±1 mm a click; wide enough for "100.00" beside the two buttons.
  auto* width = new editor::SpinEdit(main_window::属性_总宽框, base);
  width->setGeometry(70, 8, 76, 22);
  auto* height = new editor::SpinEdit(main_window::属性_总高框, base);
  height->setGeometry(148, 8, 76, 22);
  step->setToolTip(u("微调距离"));
  // The tooltips go on the inner edit field, the part of the spin box that is typed into.
  width->edit()->setToolTip(u("宽度"));
  height->edit()->setToolTip(u("高度"));
  frame(main_window::外形框t, properties)->resize(226, 20);
  auto* pageScroll = named(new QScrollBar(properties), main_window::页面滚动条);
  pageScroll->setOrientation(Qt::Vertical);
  pageScroll->resize(14, 200);
  auto* path = named(new QLabel(properties), main_window::图片路径);
  path->setGeometry(4, 450, 214, 20);
  path->setWordWrap(true);
  path->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QWidget* data = page("数据库", main_window::容器选择夹1, main_window::属性栏显隐按钮1);
  // The trees have one unnamed column: no header above it.
  const struct {
    ControlName name;
    const char* caption;
  } sourceButtons[] = {{main_window::新建数据源按钮, "连接向导"},
                       {main_window::编辑数据源按钮, "编辑"},
                       {main_window::删除数据源按钮, "删除"}};
  for (int i = 0; i < 3; ++i) {
    auto* button = named(new QPushButton(u(sourceButtons[i].caption), data), sourceButtons[i].name);
    // A step of 78 is the button's 74 plus a gap of 4, so the buttons start at 4, 82 and 160. The
    // last ends at 234, within the tree's right edge at 236.
    button->setGeometry(4 + i * 78, 8, 74, 26);
  }
  auto* sources = named(new QTreeWidget(data), main_window::数据源树型框);
  sources->setGeometry(4, 40, 232, 468);
  sources->setHeaderHidden(true);
  sources->setAccessibleName(u("数据源"));
  buildTemplatePage(page("模板", main_window::容器选择夹2, main_window::属性栏显隐按钮2));
  QWidget* pictures = page("图片库", main_window::容器选择夹3, main_window::属性栏显隐按钮3);
  auto* folders = named(new QComboBox(pictures), main_window::图片库目录组合框);
  folders->setGeometry(4, 8, 232, 24);
  folders->setAccessibleName(u("图片库目录"));
  auto* thumbnails = named(new QListWidget(pictures), main_window::缩略图列表框);
  // The list ends at 440 and the two buttons below start at 446, side by side from 4 to 114 and
  // from 122 to 232.
  thumbnails->setGeometry(4, 40, 232, 400);
  thumbnails->setAccessibleName(u("图片"));
  thumbnails->setViewMode(QListView::IconMode);
  thumbnails->setIconSize(QSize(58, 58));
  auto* import = named(new QPushButton(pictures), main_window::打开图形文件按钮);
  import->setText(u("导入图片到标签"));
  import->setGeometry(4, 446, 110, 24);
  auto* save = named(new QPushButton(pictures), main_window::保存当前选中图形按钮);
  save->setText(u("保存选择图形"));
  save->setGeometry(122, 446, 110, 24);
  // Nothing writes the library's clip-art files yet: the button is grey and
  // says so, instead of doing nothing when pressed.
  save->setEnabled(false);
  save->setToolTip(u("这一版还不能把选中的图形存入图片库"));
}

// canvas_ is made first because the text editor at the end becomes its child. The rulers, scroll
// bars and cursor marks are its siblings under client_, so they do not move with it.
void MainWindow::buildCanvasArea() {
  canvas_ = new CanvasWidget(main_window::主画板组件, client_);
  // Before anything asks for the canvas's accessible face (naming it does).
  platform::ownPopupMenus(*canvas_);
  // Screen readers and desktop automation find the canvas by this name.
  canvas_->setAccessibleName(u("标签设计画板"));
  canvas_->installEventFilter(this);
  (new CanvasWidget(main_window::横尺子画板, client_))->resize(100, 23);
  (new CanvasWidget(main_window::纵尺子画板, client_))->resize(23, 100);
  // These canvases have names and an owner like the visible ones, but start hidden, so they take
  // no part in what the user sees.
  for (ControlName hidden :
       {main_window::临时画板组件1, main_window::临时画板组件2, main_window::图片临时画板组件,
        main_window::段落临时画板组件, main_window::临时尺子画板1, main_window::临时尺子画板2})
    (new CanvasWidget(hidden, client_))->hide();
  named(new QLabel(client_), main_window::尺子图片框1);
  // A square of 17, matching the thickness of the two scroll bars made below.
  named(new QLabel(client_), main_window::尺子图片框2)->resize(17, 17);
  auto* vertical = named(new QScrollBar(client_), main_window::纵向滚动条1);
  vertical->setOrientation(Qt::Vertical);
  vertical->resize(17, 100);
  auto* horizontal = named(new QScrollBar(client_), main_window::横向滚动条1);
  horizontal->setOrientation(Qt::Horizontal);
  horizontal->resize(100, 17);
  for (ControlName mark : {main_window::光标上, main_window::光标左}) {
    auto* m = named(new QFrame(client_), mark);
    m->resize(1, 23);
    m->setAutoFillBackground(true);
    m->hide();
  }
  control(main_window::光标左)->resize(23, 1);
  // As a child of the canvas the editor is positioned in canvas coordinates and clipped to the
  // canvas.
  auto* editor = named(new QTextEdit(canvas_), main_window::文字编辑框);
  editor->setAccessibleName(u("段落文字"));
  editor->hide();
}

void MainWindow::buildStatusBar() {
  auto* bar = frame(main_window::状态条组件, client_);
  // Only resized, not fixed in height, so that toggleStatusBar can take it to 0 and back.
  bar->resize(800, 24);
  int x = 2;
  // Lays cells from left to right: x is captured by reference and moves on by the cell's width
  // plus a gap of 2. The zoom cell starts at 2 and is 60 wide, so the printer cell starts at 64,
  // and the next free place is 326.
  auto cell = [&](ControlName name, int width) {
    auto* c = named(new QLabel(bar), name);
    c->setFrameShape(QFrame::Panel);
    c->setFrameShadow(QFrame::Sunken);
    c->setGeometry(x, 2, width, 20);
    x += width + 2;
    return c;
  };
  cell(main_window::状缩放框, 60)->setText(u("100%"));
  cell(main_window::状打印机框, 260);
  // The palette continues the row from x and returns where the next cell may start. Dropping the
  // returned value would put the last cell on top of the palette.
  x = buildStatusPalette(bar, x);
  cell(main_window::状版权框, 300)->setText(u("Quilbar 9.0"));
}

}  // namespace qb::app
