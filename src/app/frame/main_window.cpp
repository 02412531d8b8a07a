/*
 * Builds the designer's main window and keeps its bars, read-outs and menu marks in step with what
 * happens in it. The constructor makes the title, the client area and the menus; the controls
 * inside come later, once, through buildInterior(), which many methods call first so that they
 * also work on a window never shown. Controls are found again by object name through control(),
 * menu entries through menuAction(). User actions mostly leave through commands().run(), while
 * changes of size end in relayoutMainWindow(), which places the controls and then has the canvases
 * and rulers redone. The stored bar sizes double as state: zero means that the bar is shown.
 */
#include "app/frame/main_window.h"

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
#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/draw_tool_strip.h"
#include "app/frame/font_toolbar.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/frame/menu_commands.h"
#include "app/frame/object_list_combo.h"
#include "app/frame/shut_down.h"
#include "app/frame/status_palette.h"
#include "app/frame/toolbar_icons.h"
#include "app/help/about_help.h"
#include "app/label/document_views.h"
#include "app/language/translation.h"
#include "app/language/ui_language.h"
#include "app/panel/property_panel.h"
#include "app/settings/editor_settings.h"
#include "app/templates/template_panel.h"
#include "document/label_document.h"
#include "editor/panel/panel_widgets.h"
#include "platform/text.h"
#include "platform/ui/accessible_names.h"
#include "platform/ui/window_names.h"

namespace qb::app {
namespace {

// Names and captions in this code are UTF-8 literals, so they go through fromUtf8 and do not
// depend on the system's code page.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Makes a control under the object name by which control() finds it later. The parent owns the
// result; callers keep the pointer only to set it up.
template <typename T>
T* named(const char* name, QWidget* parent) {
  auto* w = new T(parent);
  w->setObjectName(u(name));
  return w;
}

QFrame* frame(const char* name, QWidget* parent) {
  auto* f = named<QFrame>(name, parent);
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

// Zoom combo entries; the first seven carry their percentage as item value.
const char* const kZoomEntries[] = {"50%",  "75%",  "100%", "150%", "200%", "250%",
                                    "300%", "350%", "400%", "450%", "500%"};

// Captions hidden in operator mode, and the menus hidden whole (用户反馈表,
// which has no effect, is never shown).
const char* const kLockedEntries[] = {"新建(&N)",         "保存(&S)",           "另存为...",   "标签属性",
                                      "条码批量编制",     "校对条码的正确性",   "刷新所有连接", "导出选中条码图片",
                                      "图片文件名整理工具", "系统设置...",        "计算器",       "登录密码设置"};
// The blanks at both ends belong to the names: findChild() compares the whole object name, so
// trimming them here would leave the menus visible in operator mode.
const char* const kLockedMenus[] = {" 编辑(&E) ", " 图层(&L) "};

}  // namespace

// There is no upper limit here: 5.0 gives 5.25, beyond the largest entry of the zoom combo.
float zoomInStep(float zoom) { return zoom + 0.25f; }

// Returns nothing when the step would end below 0.1, and zoomOut() then leaves the zoom alone.
// From 0.5 the result is 0.25; from 0.25 it would be 0, so there is no step. The small tolerance
// absorbs float rounding: 0.35 minus 0.25 falls a hair under 0.1 and still counts as 0.1.
std::optional<float> zoomOutStep(float zoom) {
  float next = zoom - 0.25f;
  if ((next - 0.1f) < -0.0000001f) return std::nullopt;
  return next;
}

// With Contents::Whole the controls are made at once; otherwise they wait for the first show or
// for the first method that needs them. The menus exist in both cases, so menuAction() can be used
// right after construction, while control() finds the inner controls only after buildInterior().
MainWindow::MainWindow(QWidget* parent, Contents contents)
    : QMainWindow(parent), views_(std::make_unique<DocumentViews>(*this)) {
  // Before any control exists: a screen reader may ask for them at once.
  platform::installAccessibleRoles();
  platform::nameWindow(*this, platform::window::kMainWindow);
  setWindowTitle(u("Quilbar 通用条码标签设计系统"));
  client_ = new QWidget(this);
  client_->setObjectName(u(main_window::主窗口客户区));
  client_->installEventFilter(this);
  setCentralWidget(client_);
  ensureIconTheme();
  buildMenus(menuBar(), this);
  prepareLanguageMenu(menuBar());
  if (contents == Contents::Whole) buildInterior();
  connect(&commands(), &CommandRegistry::commandsChanged, this, &MainWindow::refreshCommandStates);
  refreshCommandStates();
  // These four entries carry a check mark for their bar. They start checked, and the toggle
  // methods set the mark afterwards through setBarCheck() under the same captions, so the two
  // places must agree.
  for (const char* caption : {"画图工具条", "对齐工具条", "属性栏", "状态条"}) {
    if (QAction* a = menuAction(u(caption))) {
      a->setCheckable(true);
      a->setChecked(true);
    }
  }
}

// Runs its body once: a set panel_ means that the interior exists. panel_ is set only after
// buildControls(), so a resize that arrives while the controls are being made finds it null and
// relayoutMainWindow() returns. For the same reason nothing called from buildControls() may call
// buildInterior(), which would start a second set of controls.
void MainWindow::buildInterior() {
  if (panel_) return;
  buildControls();
  panel_ = std::make_unique<PropertyPanel>(*this);
  designCanvas_ = new DesignCanvas(*this);
  palette_ = std::make_unique<StatusPalette>(*this);
  connectTemplatePanel(*this);
  platform::nameUnnamedControls(this);
  // The toolbars' actions follow the commands as the menus' do.
  refreshCommandStates();
}

// The interior is made before the base class handles the event, so a window created without its
// contents has its controls by the time it is first shown.
void MainWindow::showEvent(QShowEvent* event) {
  buildInterior();
  QMainWindow::showEvent(event);
}

// The helpers go in the reverse order of their making in buildInterior(): canvas, palette, panel.
// The controls themselves are children of the window and still exist here, since Qt deletes them
// in the base class destructor, after this body has run.
MainWindow::~MainWindow() {
  // The canvas goes before the controls it watches.
  delete designCanvas_;
  designCanvas_ = nullptr;
  palette_.reset();
  panel_.reset();
  // Another window may have been registered as the main one in the meantime; only this window's
  // own registration is cleared.
  if (mainWindow() == this) setMainWindow(nullptr);
}

// Gives null for a name that no control carries. Callers that use the result without a test rely
// on buildInterior() having run before and on the name being one that it creates.
QWidget* MainWindow::control(const QString& name) const {
  if (name == client_->objectName()) return client_;
  return findChild<QWidget*>(name);
}

// The caption is compared with the action's object name, not with its visible text, so the lookup
// does not depend on the text shown. The loop returns on its first turn: the first match wins, and
// null means that there is none.
QAction* MainWindow::menuAction(const QString& caption) const {
  for (QAction* action : findChildren<QAction*>(caption)) return action;
  return nullptr;
}

void MainWindow::buildControls() {
  auto* standard = named<QToolBar>(main_window::标准工具条组件, client_);
  standard->setFixedHeight(30);
  standard->setMovable(false);
  standard->setToolButtonStyle(Qt::ToolButtonIconOnly);
  standard->setIconSize(QSize(22, 22));
  auto* background = named<QLabel>(main_window::图片框标准工具条, standard);
  background->setGeometry(600, 0, 100, 30);
  background->lower();
  buildStandardToolbar(standard);
  auto* zoom = named<QComboBox>(main_window::缩放组合框, standard);
  // The percent sign is cut off before the conversion, so "75%" carries the number 75. From "350%"
  // on an entry has an empty value, and code that reads the item value must allow for that.
  for (int i = 0; i < 11; ++i)
    zoom->addItem(u(kZoomEntries[i]),
                  i < 7 ? QVariant(QString(kZoomEntries[i]).chopped(1).toInt()) : QVariant());
  zoom->setEditable(true);
  // No caption stands beside it: the tooltip and the typed-into box name it.
  zoom->setToolTip(u("显示比例"));
  zoom->lineEdit()->setAccessibleName(u("显示比例"));
  // "100%", as the status bar's zoom cell starts.
  zoom->setCurrentIndex(2);
  standard->addWidget(zoom);
  auto* position = frame(main_window::坐标外形框, client_);
  position->setGeometry(781, 6, 180, 22);
  auto* left = named<QLineEdit>(main_window::状左边框, position);
  left->setGeometry(2, 1, 86, 20);
  auto* top = named<QLineEdit>(main_window::状顶边框, position);
  top->setGeometry(92, 1, 86, 20);
  // No caption stands beside these boxes: their tooltips name them, also
  // for screen readers.
  left->setToolTip(u("X坐标"));
  top->setToolTip(u("Y坐标"));

  auto* align = named<QToolBar>(main_window::对齐工具条组件, client_);
  align->setFixedHeight(kAlignRowHeight);
  align->setMovable(false);
  align->setToolButtonStyle(Qt::ToolButtonIconOnly);
  align->setIconSize(QSize(20, 20));
  buildAlignToolbar(align);
  buildObjectListCombo(align);
  // A bar of its own, placed by the layout after the align row or below it.
  auto* font = named<QToolBar>(main_window::字体工具条组件, client_);
  font->setFixedHeight(kAlignRowHeight);
  font->setMovable(false);
  buildFontToolbar(font);

  frame(main_window::容器框1, client_)->lower();
  auto* drawTools = named<QToolBar>(main_window::画图工具条组件, client_);
  drawTools->setOrientation(Qt::Vertical);
  drawTools->setMovable(false);
  drawTools->resize(30, 400);
  drawTools->installEventFilter(this);
  buildDrawToolStrip(drawTools);
  frame(main_window::画图工具顶分隔条1, client_)->resize(20, 2);
  frame(main_window::画图工具顶分隔条2, client_)->resize(10, 2);
  frame(main_window::装饰分隔条1, client_)->resize(2, 100);
  buildPanel();
  buildCanvasArea();
  buildStatusBar();
  auto* block = named<QLabel>(main_window::禁止编辑透明标签, client_);
  block->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  block->hide();
}

void MainWindow::buildPanel() {
  auto* panel = named<QTabWidget>(main_window::总选择夹, client_);
  panel->resize(262, 600);
  // Adds one tab and returns the container for its contents. The page is made without a parent
  // because addTab() takes it over. The toggle button stands to the left of the container, 12
  // wide, and stays in reach when the panel is folded.
  auto page = [&](const char* caption, const char* container, const char* toggle) {
    auto* p = new QWidget;
    panel->addTab(p, u(caption));
    auto* c = named<QWidget>(container, p);
    c->setGeometry(14, 0, 240, 560);
    auto* button = named<QToolButton>(toggle, p);
    button->setGeometry(0, 0, 12, 60);
    button->setToolTip(u("属性栏"));
    button->setArrowType(Qt::RightArrow);
    connect(button, &QToolButton::clicked, this, [] { commands().run(cmd::togglePropertyPanel); });
    return c;
  };
  QWidget* properties = page("属性栏", main_window::容器选择夹, main_window::属性栏显隐按钮);
  // Tab 0 is an empty page without a caption and tab 1 is the label's page. lockDesigner() and
  // unlockDesigner() select them by these numbers, so the order matters.
  auto* pages = named<QTabWidget>(main_window::选择夹2, properties);
  pages->setGeometry(0, 0, 226, 540);
  pages->addTab(new QWidget, QString());
  pages->addTab(new QWidget, u("标签"));
  auto* base = frame(main_window::属性_总底, properties);
  base->setGeometry(0, 7, 226, 40);
  auto* step = named<QLineEdit>(main_window::微调框, base);
  step->setGeometry(4, 8, 64, 22);
  // The step box as wide as "1.00 mm" needs. The size boxes have spinners:
  // ±1 mm a click; wide enough for "100.00" beside the two buttons.
  auto* width = new editor::SpinEdit(u(main_window::属性_总宽框), base);
  width->setGeometry(70, 8, 76, 22);
  auto* height = new editor::SpinEdit(u(main_window::属性_总高框), base);
  height->setGeometry(148, 8, 76, 22);
  step->setToolTip(u("微调距离"));
  width->edit()->setToolTip(u("宽度"));
  height->edit()->setToolTip(u("高度"));
  frame(main_window::外形框t, properties)->resize(226, 20);
  auto* pageScroll = named<QScrollBar>(main_window::页面滚动条, properties);
  pageScroll->setOrientation(Qt::Vertical);
  pageScroll->resize(14, 200);
  auto* path = named<QLabel>(main_window::图片路径, properties);
  path->setGeometry(4, 450, 214, 20);
  path->setWordWrap(true);
  path->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  QWidget* data = page("数据库", main_window::容器选择夹1, main_window::属性栏显隐按钮1);
  // The trees have one unnamed column: no header above it.
  const char* const sourceButtons[][2] = {{main_window::新建数据源按钮, "连接向导"},
                                          {main_window::编辑数据源按钮, "编辑"},
                                          {main_window::删除数据源按钮, "删除"}};
  // Buttons 74 wide at a pitch of 78 start at 4, 82 and 160; the last one ends at 234, inside the
  // container's 240.
  for (int i = 0; i < 3; ++i) {
    auto* button = named<QPushButton>(sourceButtons[i][0], data);
    button->setText(u(sourceButtons[i][1]));
    button->setGeometry(4 + i * 78, 8, 74, 26);
  }
  auto* sources = named<QTreeWidget>(main_window::数据源树型框, data);
  sources->setGeometry(4, 40, 232, 468);
  sources->setHeaderHidden(true);
  sources->setAccessibleName(u("数据源"));
  buildTemplatePage(page("模板", main_window::容器选择夹2, main_window::属性栏显隐按钮2));
  QWidget* pictures = page("图片库", main_window::容器选择夹3, main_window::属性栏显隐按钮3);
  auto* folders = named<QComboBox>(main_window::图片库目录组合框, pictures);
  folders->setGeometry(4, 8, 232, 24);
  folders->setAccessibleName(u("图片库目录"));
  auto* thumbnails = named<QListWidget>(main_window::缩略图列表框, pictures);
  thumbnails->setGeometry(4, 40, 232, 400);
  thumbnails->setAccessibleName(u("图片"));
  thumbnails->setViewMode(QListView::IconMode);
  thumbnails->setIconSize(QSize(58, 58));
  auto* import = named<QPushButton>(main_window::打开图形文件按钮, pictures);
  import->setText(u("导入图片到标签"));
  import->setGeometry(4, 446, 110, 24);
  auto* save = named<QPushButton>(main_window::保存当前选中图形按钮, pictures);
  save->setText(u("保存选择图形"));
  save->setGeometry(122, 446, 110, 24);
  // Nothing writes the library's clip-art files yet: the button is grey and
  // says so, instead of doing nothing when pressed.
  save->setEnabled(false);
  save->setToolTip(u("这一版还不能把选中的图形存入图片库"));
}

// Makes the design canvas with its rulers, the hidden work canvases, the scroll bars and the
// cursor marks. Most sizes here are only starting values. The event filter on the canvas lets
// eventFilter() hide the cursor marks when the canvas loses the focus.
void MainWindow::buildCanvasArea() {
  canvas_ = new CanvasWidget(u(main_window::主画板组件), client_);
  // Screen readers and desktop automation find the canvas by this name.
  canvas_->setAccessibleName(u("标签设计画板"));
  canvas_->installEventFilter(this);
  (new CanvasWidget(u(main_window::横尺子画板), client_))->resize(100, 23);
  (new CanvasWidget(u(main_window::纵尺子画板), client_))->resize(23, 100);
  for (const char* hidden :
       {main_window::临时画板组件1, main_window::临时画板组件2, main_window::图片临时画板组件,
        main_window::段落临时画板组件, main_window::临时尺子画板1, main_window::临时尺子画板2})
    (new CanvasWidget(u(hidden), client_))->hide();
  named<QLabel>(main_window::尺子图片框1, client_);
  named<QLabel>(main_window::尺子图片框2, client_)->resize(17, 17);
  auto* vertical = named<QScrollBar>(main_window::纵向滚动条1, client_);
  vertical->setOrientation(Qt::Vertical);
  vertical->resize(17, 100);
  auto* horizontal = named<QScrollBar>(main_window::横向滚动条1, client_);
  horizontal->setOrientation(Qt::Horizontal);
  horizontal->resize(100, 17);
  // Both marks are made upright, 1 by 23, and the left one is turned to 23 by 1 after the loop.
  // They are plain frames filled with their palette's window colour, which is what
  // setRulerCursorColour() changes; without the automatic fill that colour would not show.
  for (const char* mark : {main_window::光标上, main_window::光标左}) {
    auto* m = named<QFrame>(mark, client_);
    m->resize(1, 23);
    m->setAutoFillBackground(true);
    m->hide();
  }
  control(main_window::光标左)->resize(23, 1);
  // The editor is a child of the canvas, not of the client area, so its position is relative to
  // the canvas and it disappears with it.
  auto* editor = named<QTextEdit>(main_window::文字编辑框, canvas_);
  editor->setAccessibleName(u("段落文字"));
  editor->hide();
}

void MainWindow::buildStatusBar() {
  auto* bar = frame(main_window::状态条组件, client_);
  bar->resize(800, 24);
  int x = 2;
  auto cell = [&](const char* name, int width) {
    auto* c = named<QLabel>(name, bar);
    c->setFrameShape(QFrame::Panel);
    c->setFrameShadow(QFrame::Sunken);
    c->setGeometry(x, 2, width, 20);
    x += width + 2;
    return c;
  };
  cell(main_window::状缩放框, 60)->setText(u("100%"));
  cell(main_window::状打印机框, 260);
  x = buildStatusPalette(bar, x);
  cell(main_window::状版权框, 300)->setText(u("Quilbar 9.0"));
}

// This is the zoom of the editor settings, from which zoomIn() and zoomOut() take their step;
// followZoomChange() watches the document's own zoom factor.
float MainWindow::zoomFactor() const { return editorSettings().zoomFactor; }

// Only shows a zoom and does not apply it; setZoom() does that. The text is a rounded percentage,
// so 1.25 reads "125%", while shownZoom_ keeps the exact value for the comparison in
// followZoomChange().
void MainWindow::updateZoomStatus(float zoom) {
  buildInterior();
  shownZoom_ = zoom;
  QString text = QString::number(std::lround(double(zoom) * 100)) + "%";
  if (auto* combo = control<QComboBox>(u(main_window::缩放组合框))) combo->setEditText(text);
  if (auto* cell = control<QLabel>(u(main_window::状缩放框))) cell->setText(text);
}

// The comparison is exact on purpose of the stored value: updateZoomStatus() keeps the very float
// it was given, so an unchanged zoom compares equal and the read-outs are not written again.
void MainWindow::followZoomChange() {
  const float zoom = labelDocument().zoomFactor;
  if (zoom != shownZoom_) updateZoomStatus(zoom);
}

// An empty name means that there is no printer, and the cell then says so in the current language.
void MainWindow::updatePrinterStatus(const QString& printerName) {
  buildInterior();
  if (auto* cell = control<QLabel>(u(main_window::状打印机框)))
    cell->setText(printerName.isEmpty() ? translateText(u("未安装打印机")) : printerName);
}

// The focus goes to the canvas only while no paragraph is being edited in place; otherwise
// changing the zoom would take the keyboard away from the text editor.
void MainWindow::setZoom(float zoom) {
  buildInterior();
  designCanvas_->view().setZoom(zoom);
  if (!inPlaceEditorVisible()) focusCanvas();
}

void MainWindow::zoomIn() { setZoom(zoomInStep(zoomFactor())); }

void MainWindow::zoomOut() {
  if (auto next = zoomOutStep(zoomFactor())) setZoom(*next);
}

// A checkable entry flips its own mark when clicked, but a bar can also be toggled by other means.
// Setting the mark from the bar's actual state makes both ways end the same.
void MainWindow::setBarCheck(const char* caption, bool shown) {
  if (QAction* a = menuAction(u(caption))) a->setChecked(shown);
}

// In the toggle methods "shown" is the state before the call, hence the negations further down. A
// stored width of 0 means that the strip is visible. Hiding a strip 30 wide stores 30 and sets its
// width to 0; the next call restores 30 and clears the store. The new width must be set before
// relayoutMainWindow(), which works from the changed controls.
void MainWindow::toggleDrawToolbar() {
  buildInterior();
  QWidget* bar = control(u(main_window::画图工具条组件));
  bool shown = drawToolbarWidth_ == 0;
  if (shown) {
    drawToolbarWidth_ = bar->width();
    bar->resize(0, bar->height());
  } else {
    bar->resize(drawToolbarWidth_, bar->height());
    drawToolbarWidth_ = 0;
  }
  control(u(main_window::画图工具顶分隔条1))->setVisible(!shown);
  control(u(main_window::画图工具顶分隔条2))->setVisible(!shown);
  relayoutMainWindow();
  setBarCheck("画图工具条", !shown);
  hideCursorMarks();
}

// The height is changed with setFixedHeight() because the bar was built with a fixed one: a plain
// resize() would be held to the old limits. The font toolbar is a separate bar and is not touched
// here.
void MainWindow::toggleAlignToolbar() {
  buildInterior();
  auto* bar = control<QToolBar>(u(main_window::对齐工具条组件));
  bool shown = alignToolbarHeight_ == 0;
  if (shown) {
    alignToolbarHeight_ = bar->height();
    bar->setFixedHeight(0);
  } else {
    bar->setFixedHeight(alignToolbarHeight_);
    alignToolbarHeight_ = 0;
  }
  relayoutMainWindow();
  setBarCheck("对齐工具条", !shown);
  hideCursorMarks();
}

// Besides losing its height the bar is made invisible. The height has to be read first, since it
// is the only record of what to restore.
void MainWindow::toggleStatusBar() {
  buildInterior();
  QWidget* bar = control(u(main_window::状态条组件));
  bool shown = statusBarHeight_ == 0;
  if (shown) {
    statusBarHeight_ = bar->height();
    bar->resize(bar->width(), 0);
  } else {
    bar->resize(bar->width(), statusBarHeight_);
    statusBarHeight_ = 0;
  }
  bar->setVisible(!shown);
  relayoutMainWindow();
  setBarCheck("状态条", !shown);
  hideCursorMarks();
}

// The panel is folded and not hidden, because the buttons that unfold it are inside it. What
// remains is the button's width plus 1, so 13 for the button's initial width of 12.
void MainWindow::togglePropertyPanel() {
  buildInterior();
  QWidget* panel = control(u(main_window::总选择夹));
  bool shown = panelWidth_ == 0;
  if (shown) {
    panelWidth_ = panel->width();
    panel->resize(control(u(main_window::属性栏显隐按钮))->width() + 1, panel->height());
  } else {
    panel->resize(panelWidth_, panel->height());
    panelWidth_ = 0;
  }
  // Tells other code that the panel is folded, without it having to compare widths. The arrows on
  // the four pages turn together, as any of the pages may be the current one.
  panel->setProperty("collapsed", shown);
  for (const char* name : {main_window::属性栏显隐按钮, main_window::属性栏显隐按钮1,
                           main_window::属性栏显隐按钮2, main_window::属性栏显隐按钮3})
    if (auto* b = control<QToolButton>(u(name))) b->setArrowType(shown ? Qt::LeftArrow : Qt::RightArrow);
  relayoutMainWindow();
  commands().run(cmd::moveRulerCursorMarks);
  setBarCheck("属性栏", !shown);
  hideCursorMarks();
}

// The order counts: the controls get their places first, then the work canvases their sizes, then
// the rulers are drawn, and the label last, if one is open. Once the window is closing nothing is
// placed and no command is run.
void MainWindow::relayoutMainWindow() {
  // Nothing to place before the controls are made.
  if (!panel_) return;
  if (frameState().mainWindowClosing) return;
  hideCursorMarks();
  layoutMainWindowControls(*this);
  commands().run(cmd::resizeWorkCanvases);
  commands().run(cmd::drawRulers);
  if (labelDocument().documentOpen) commands().run(cmd::redrawCanvas);
}

// Clears the flag along with hiding the marks, so that the state and the screen agree.
void MainWindow::hideCursorMarks() {
  buildInterior();
  cursorMarksShown_ = false;
  control(u(main_window::光标上))->hide();
  control(u(main_window::光标左))->hide();
}

// Puts the window into operator mode: the canvas, rulers, property pages and position boxes are
// disabled, and the entries and menus of the two lists are hidden. Since canvasEnabled() then
// returns false, undo, redo and the strip's double click do nothing either.
void MainWindow::lockDesigner() {
  buildInterior();
  hideCursorMarks();
  for (const char* name :
       {main_window::主画板组件, main_window::横尺子画板, main_window::纵尺子画板, main_window::选择夹2,
        main_window::属性_总底, main_window::状左边框, main_window::状顶边框})
    control(u(name))->setEnabled(false);
  control<QTabWidget>(u(main_window::选择夹2))->setCurrentIndex(0);
  for (const char* caption : kLockedEntries)
    if (QAction* a = menuAction(u(caption))) a->setVisible(false);
  for (const char* caption : kLockedMenus)
    if (auto* menu = findChild<QMenu*>(u(caption))) menu->menuAction()->setVisible(false);
}

// The counterpart of lockDesigner(), and the two lists of control names must stay the same: a
// control named only there would remain disabled. The label's page is selected only if a label is
// open, otherwise the empty page.
void MainWindow::unlockDesigner() {
  buildInterior();
  for (const char* name :
       {main_window::主画板组件, main_window::横尺子画板, main_window::纵尺子画板, main_window::选择夹2,
        main_window::属性_总底, main_window::状左边框, main_window::状顶边框})
    control(u(name))->setEnabled(true);
  control<QTabWidget>(u(main_window::选择夹2))->setCurrentIndex(labelDocument().documentOpen ? 1 : 0);
  for (const char* caption : kLockedEntries)
    if (QAction* a = menuAction(u(caption))) a->setVisible(true);
  for (const char* caption : kLockedMenus)
    if (auto* menu = findChild<QMenu*>(u(caption))) menu->menuAction()->setVisible(true);
}

// The query may have to build the controls first, hence the cast. isEnabled() is also false while
// a parent of the canvas is disabled.
bool MainWindow::canvasEnabled() const {
  const_cast<MainWindow*>(this)->buildInterior();
  return canvas_->isEnabled();
}

// isVisible() requires the parents to be visible as well, so in a window that is not on screen
// this is false even if the editor itself was not hidden.
bool MainWindow::inPlaceEditorVisible() const {
  const_cast<MainWindow*>(this)->buildInterior();
  return control(u(main_window::文字编辑框))->isVisible();
}

void MainWindow::focusCanvas() {
  buildInterior();
  canvas_->setFocus();
}

// A label without a file path gets the program's title alone; otherwise the path follows after a
// dash.
void MainWindow::showDocumentCaption() {
  QString caption = translateText(u("Quilbar 通用条码标签设计系统"));
  const std::string& path = labelDocument().currentFilePath;
  if (!path.empty()) caption += " - " + platform::toQString(path);
  setWindowTitle(caption);
}

// The palette is copied and only its window colour replaced, so the marks keep their other
// colours.
void MainWindow::setRulerCursorColour(std::uint32_t rgb) {
  buildInterior();
  for (const char* mark : {main_window::光标上, main_window::光标左}) {
    QWidget* m = control(u(mark));
    QPalette palette = m->palette();
    palette.setColor(QPalette::Window, toQColor(rgb));
    m->setPalette(palette);
  }
}

void MainWindow::setLoginEntryEnabled(bool enabled) {
  if (QAction* a = menuAction(u("登录..."))) {
    // The entry stays registered; the window's flag decides.
    a->setProperty("qbCommand", enabled ? QVariant(cmd::loginCommand) : QVariant());
    a->setEnabled(enabled);
  }
}

QComboBox* MainWindow::objectListCombo() { return app::objectListCombo(*this); }

// Does not build the interior: before the boxes exist there is nothing to clear, and the lookup
// simply finds none.
void MainWindow::clearPositionReadouts() {
  for (const char* box : {main_window::状左边框, main_window::状顶边框})
    if (auto* edit = control<QLineEdit>(u(box))) edit->setText(u("0.00 mm"));
}

// The cover was created as one sibling among the client area's controls, so it has to be raised
// when shown; otherwise a control above it could still be reached. Before the interior exists the
// call has no effect.
void MainWindow::coverDesign(bool covered) {
  auto* block = control<QLabel>(u(main_window::禁止编辑透明标签));
  if (block == nullptr) return;
  if (covered) {
    block->setText(QString());
    block->show();
    block->raise();
  } else {
    block->hide();
  }
}

// The first work canvas gets the same background as the design canvas, and both rulers share one
// colour. The cursor marks have a colour of their own in the settings.
void MainWindow::applyViewColours() {
  buildInterior();
  const EditorSettings& s = editorSettings();
  canvas_->setBackground(s.canvasBackground);
  if (auto* work = control<CanvasWidget>(u(main_window::临时画板组件1)))
    work->setBackground(s.canvasBackground);
  for (const char* ruler : {main_window::横尺子画板, main_window::纵尺子画板})
    if (auto* r = control<CanvasWidget>(u(ruler))) r->setBackground(s.rulerColour);
  setRulerCursorColour(s.rulerCursorColour);
}

void MainWindow::refreshCommandStates() { qb::app::refreshCommandStates(this); }

void MainWindow::refreshToolbarStates() { qb::app::refreshToolbarStates(this); }

// Ignoring the event is what keeps a Qt window open, so a refusal from canCloseMainWindow()
// cancels the closing.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!canCloseMainWindow()) {
    event->ignore();
    return;
  }
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

// Watches three controls and passes every event on to the base class, so nothing is swallowed
// here. The client area's resize is used rather than the window's, because the layout depends on
// the space left beside the menu bar.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) relayoutMainWindow();
  if (watched == canvas_ && event->type() == QEvent::FocusOut) hideCursorMarks();
  if (watched == control(u(main_window::画图工具条组件)) && event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The fraction is cut off before the test, so a double click at 26.9 counts as 26 and selects
    // everything, while one at 2.9 counts as 2 and does not. A disabled canvas blocks the command.
    int y = int(mouse->position().y());
    if (canvasEnabled() && y >= 3 && y <= 26) commands().run(cmd::selectAllCommand);
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qb::app
