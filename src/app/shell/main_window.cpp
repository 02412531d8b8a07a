/*
 * Builds the main window in stages, each made once: the bare client widget, the menus, then the
 * controls with panel, canvas and palette. Many methods call buildInterior or buildMenuBar before
 * they touch a control, so their callers need not know whether an OnDemand window is built yet.
 * Document state comes from the designer, while colours and the zoom to step from come from the
 * editor settings. The commandsChanged signal refreshes the command entries, and a filter on child
 * widgets turns their events into layout and canvas actions.
 */
#include "app/shell/main_window.h"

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

#include "app/canvas/canvas_gestures.h"
#include "app/canvas/canvas_widget.h"
#include "app/canvas/design_canvas.h"
#include "app/common/colour_picker.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/frame/main_window_names.h"
#include "app/help/about_help.h"
#include "app/label/dropped_files.h"
#include "app/label/shut_down.h"
#include "app/language/translation.h"
#include "app/settings/editor_settings.h"
#include "app/shell/document_views.h"
#include "app/shell/draw_tool_strip.h"
#include "app/shell/font_toolbar.h"
#include "app/shell/menu_commands.h"
#include "app/shell/object_list_combo.h"
#include "app/shell/property_panel.h"
#include "app/shell/status_palette.h"
#include "app/shell/toolbar_icons.h"
#include "app/shell/ui_language.h"
#include "app/templates/template_panel.h"
#include "document/label_document.h"
#include "editor/panel/panel_widgets.h"
#include "platform/gdi/fonts/font_script.h"
#include "platform/text.h"
#include "platform/ui/accessible_names.h"
#include "platform/ui/named_controls.h"
#include "platform/ui/window_names.h"

namespace qb::app {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// Captions hidden in operator mode, and the menus hidden whole (用户反馈表,
// which has no effect, is never shown).
const char* const kLockedEntries[] = {"新建(&N)",     "保存(&S)",         "另存为...",
                                      "标签属性",     "条码批量编制",     "校对条码的正确性",
                                      "刷新所有连接", "导出选中条码图片", "图片文件名整理工具",
                                      "系统设置...",  "计算器",           "登录密码设置"};
// Matched as object names, so the spaces and the ampersands count. A caption that finds nothing is
// passed over.
const char* const kLockedMenus[] = {" 编辑(&E) ", " 图层(&L) "};
// The controls operator mode disables.
const platform::ControlName kLockedControls[] = {
    main_window::主画板组件, main_window::横尺子画板, main_window::纵尺子画板, main_window::选择夹2,
    main_window::属性_总底,  main_window::状左边框,   main_window::状顶边框};

// Does not own the window; the window's destructor clears it.
MainWindow* theMainWindow = nullptr;

}  // namespace

MainWindow* mainWindow() { return theMainWindow; }

void setMainWindow(MainWindow* window) {
  // The designer a window shows knows it as its frame window for as long as
  // the window is the program's.
  if (theMainWindow) theMainWindow->designer().setFrameWindow(nullptr);
  // Follows the release of the old designer. Two windows may share one designer, and the other
  // order would leave it without a frame window.
  theMainWindow = window;
  if (window) window->designer().setFrameWindow(window);
}

FrameWindowSource mainWindowSource() { return currentFrameWindow; }

float zoomInStep(float zoom) { return zoom + 0.25f; }

std::optional<float> zoomOutStep(float zoom) {
  float next = zoom - 0.25f;
  // The tolerance lets a step land on 0.1 despite float rounding: 0.35 - 0.25 comes out a few
  // billionths below 0.1 and is still accepted. From 0.25 the next step would be 0, so there is
  // none.
  if ((next - 0.1f) < -0.0000001f) return std::nullopt;
  return next;
}

MainWindow::MainWindow(QWidget* parent, Contents contents, Designer& designer)
    : QMainWindow(parent), designer_(designer), views_(std::make_unique<DocumentViews>(*this)) {
  // Before any control exists: a screen reader may ask for them at once;
  // their Chinese captions in the interface language's own font.
  platform::installAccessibleRoles();
  platform::gdi::useFallbackInTheInterface(platform::gdi::fallbackScript());
  platform::nameWindow(*this, platform::window::kMainWindow);
  setWindowTitle(u("Quilbar 通用条码标签设计系统"));
  client_ = new QWidget(this);
  platform::named(client_, main_window::主窗口客户区);
  // The client's resize events, not the window's, drive the layout, because the controls are
  // placed by the client's size.
  client_->installEventFilter(this);
  setCentralWidget(client_);
  // An OnDemand window stops here with an empty client until a method or showEvent asks for more.
  if (contents == Contents::Whole) buildInterior();
  connect(&commands(), &CommandRegistry::commandsChanged, this, &MainWindow::refreshCommandStates);
}

// The menu bar asks the style for its pictures, which loads Qt's image
// plugins: print mode, which shows no menu, makes it only when asked.
void MainWindow::buildMenuBar() {
  if (menusBuilt_) return;
  // Set before the work: menuAction, used below and in applyLoginEntry, calls back into this
  // method and would otherwise recurse.
  menusBuilt_ = true;
  ensureIconTheme();
  buildMenus(menuBar(), this);
  prepareLanguageMenu(menuBar());
  refreshCommandStates();
  applyLoginEntry();
  // The bars start out shown, so their entries start checked.
  for (const char* caption : {"画图工具条", "对齐工具条", "属性栏", "状态条"}) {
    if (QAction* a = menuAction(u(caption))) {
      a->setCheckable(true);
      a->setChecked(true);
    }
  }
}

QMenuBar& MainWindow::menus() {
  buildMenuBar();
  return *menuBar();
}

void MainWindow::buildInterior() {
  // The panel pointer doubles as the mark that the interior is built, and it is set only when the
  // PropertyPanel constructor has returned. Nothing that runs before then may call a method that
  // builds the interior, or the build would start over. The canvas and the palette are still null
  // for a while after that.
  if (panel_) return;
  buildMenuBar();
  buildControls();
  panel_ = std::make_unique<PropertyPanel>(*this);
  designCanvas_ = new DesignCanvas(*this);
  // Files dropped on the window open as labels.
  new DroppedFiles(*this);
  palette_ = std::make_unique<StatusPalette>(*this);
  connectTemplatePanel(*this);
  // Comes after the steps that make controls, so that theirs are covered too.
  platform::nameUnnamedControls(this);
  // The toolbars' actions follow the commands as the menus' do.
  refreshCommandStates();
}

void MainWindow::showEvent(QShowEvent* event) {
  // A window made OnDemand and shown after all gets its controls before Qt handles the event.
  buildInterior();
  QMainWindow::showEvent(event);
}

MainWindow::~MainWindow() {
  // The canvas goes before the controls it watches.
  delete designCanvas_;
  designCanvas_ = nullptr;
  // Both were made from this window, so they go while its child widgets still exist; QMainWindow
  // deletes those only after this body.
  palette_.reset();
  panel_.reset();
  // Another window going away leaves the program's window registered.
  if (mainWindow() == this) setMainWindow(nullptr);
}

QWidget* MainWindow::control(platform::ControlName name) const {
  if (name.text() == client_->objectName()) return client_;
  return platform::findControl<QWidget>(*this, name);
}

DocumentViews& MainWindow::documentViews() { return *views_; }

QAction* MainWindow::menuAction(const QString& caption) const {
  const_cast<MainWindow*>(this)->buildMenuBar();
  // The caption is looked up as an object name, and the first match is taken if several actions
  // share it.
  for (QAction* action : findChildren<QAction*>(caption)) return action;
  return nullptr;
}

// Read from the settings, whereas followZoomChange watches the document's own value.
float MainWindow::zoomFactor() const { return editorSettings().zoomFactor; }

void MainWindow::updateZoomStatus(float zoom) {
  buildInterior();
  // Kept for followZoomChange to compare with. It starts at -1, which no real zoom equals, so the
  // first comparison writes the read-outs.
  shownZoom_ = zoom;
  // Rounded, not cut: 0.35 as a float times 100 is just under 35 and would otherwise read 34%.
  QString text = QString::number(std::lround(double(zoom) * 100)) + "%";
  if (auto* combo = control<QComboBox>(main_window::缩放组合框)) combo->setEditText(text);
  if (auto* cell = control<QLabel>(main_window::状缩放框)) cell->setText(text);
}

void MainWindow::followZoomChange() {
  const float zoom = designer_.document().zoomFactor;
  if (zoom != shownZoom_) updateZoomStatus(zoom);
}

void MainWindow::updatePrinterStatus(const QString& printerName) {
  buildInterior();
  if (auto* cell = control<QLabel>(main_window::状打印机框))
    cell->setText(printerName.isEmpty() ? translateText(u("未安装打印机")) : printerName);
}

void MainWindow::setZoom(float zoom) {
  buildInterior();
  designCanvas_->view().setZoom(zoom);
  // An open in-place editor keeps the focus, so zooming does not take it from the text being
  // typed.
  if (!inPlaceEditorVisible()) focusCanvas();
}

void MainWindow::zoomIn() { setZoom(zoomInStep(zoomFactor())); }

void MainWindow::zoomOut() {
  if (auto next = zoomOutStep(zoomFactor())) setZoom(*next);
}

// Locking and unlocking walk the same three lists, so a name added to a list is covered both ways.
// The names in kLockedControls must exist, as the result of the lookup is used without a test. The
// cursor marks hidden here are not brought back by unlockDesigner.
void MainWindow::lockDesigner() {
  buildInterior();
  hideCursorMarks();
  for (platform::ControlName name : kLockedControls) control(name)->setEnabled(false);
  control<QTabWidget>(main_window::选择夹2)->setCurrentIndex(0);
  for (const char* caption : kLockedEntries)
    if (QAction* a = menuAction(u(caption))) a->setVisible(false);
  // The menu bar shows a menu through its action, so it is the action that has to be hidden.
  for (const char* caption : kLockedMenus)
    if (auto* menu = findChild<QMenu*>(u(caption))) menu->menuAction()->setVisible(false);
}

void MainWindow::unlockDesigner() {
  buildInterior();
  for (platform::ControlName name : kLockedControls) control(name)->setEnabled(true);
  // Locking chose page 0; here an open document selects page 1 instead.
  control<QTabWidget>(main_window::选择夹2)->setCurrentIndex(designer_.document().documentOpen ? 1 : 0);
  for (const char* caption : kLockedEntries)
    if (QAction* a = menuAction(u(caption))) a->setVisible(true);
  for (const char* caption : kLockedMenus)
    if (auto* menu = findChild<QMenu*>(u(caption))) menu->menuAction()->setVisible(true);
}

bool MainWindow::canvasEnabled() const {
  const_cast<MainWindow*>(this)->buildInterior();
  return canvas_->isEnabled();
}

bool MainWindow::inPlaceEditorVisible() const {
  const_cast<MainWindow*>(this)->buildInterior();
  // Qt also answers false while a parent is hidden, so this is false as long as the window itself
  // is not shown.
  return control(main_window::文字编辑框)->isVisible();
}

void MainWindow::focusCanvas() {
  buildInterior();
  canvas_->setFocus();
}

void MainWindow::showDocumentCaption() {
  QString caption = translateText(u("Quilbar 通用条码标签设计系统"));
  const std::string& path = designer_.document().currentFilePath;
  if (!path.empty()) caption += " - " + platform::toQString(path);
  setWindowTitle(caption);
}

void MainWindow::setRulerCursorColour(std::uint32_t rgb) {
  buildInterior();
  for (platform::ControlName mark : {main_window::光标上, main_window::光标左}) {
    QWidget* m = control(mark);
    // A changed copy of the mark's own palette keeps its other colours.
    QPalette palette = m->palette();
    palette.setColor(QPalette::Window, toQColor(rgb));
    m->setPalette(palette);
  }
}

void MainWindow::setLoginEntryEnabled(bool enabled) {
  loginEntryEnabled_ = enabled;
  // Menus not made yet take the state when they are.
  if (menusBuilt_) applyLoginEntry();
}

void MainWindow::applyLoginEntry() {
  // Until setLoginEntryEnabled has been called there is nothing to apply, and the entry stays as
  // the menus made it.
  if (!loginEntryEnabled_) return;
  if (QAction* a = menuAction(u("登录..."))) {
    // The entry stays registered; the window's flag decides.
    setEntryCommand(*a, *loginEntryEnabled_ ? std::optional(Command::loginCommand) : std::nullopt);
    a->setEnabled(*loginEntryEnabled_);
  }
}

QComboBox* MainWindow::objectListCombo() { return app::objectListCombo(*this); }

void MainWindow::clearPositionReadouts() {
  for (platform::ControlName box : {main_window::状左边框, main_window::状顶边框})
    if (auto* edit = control<QLineEdit>(box)) edit->setText(u("0.00 mm"));
}

// Does not build the interior: a window without the label returns quietly. The layout sizes the
// label to the whole screen, and raising it puts it above its sibling controls.
void MainWindow::coverDesign(bool covered) {
  auto* block = control<QLabel>(main_window::禁止编辑透明标签);
  if (block == nullptr) return;
  if (covered) {
    block->setText(QString());
    block->show();
    block->raise();
  } else {
    block->hide();
  }
}

void MainWindow::applyViewColours() {
  buildInterior();
  const EditorSettings& s = editorSettings();
  canvas_->setBackground(s.canvasBackground);
  if (auto* work = control<CanvasWidget>(main_window::临时画板组件1)) work->setBackground(s.canvasBackground);
  for (platform::ControlName ruler : {main_window::横尺子画板, main_window::纵尺子画板})
    if (auto* r = control<CanvasWidget>(ruler)) r->setBackground(s.rulerColour);
  setRulerCursorColour(s.rulerCursorColour);
}

// The qualification is needed, because the plain name would find this member, which takes no
// argument.
void MainWindow::refreshCommandStates() { qb::app::refreshCommandStates(this); }

void MainWindow::refreshToolbarStates() { qb::app::refreshToolbarStates(this); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!canCloseMainWindow(*this)) {
    // An ignored close event keeps the window open.
    event->ignore();
    return;
  }
  event->accept();
}

void MainWindow::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

// Acts on the events it knows and then passes them on, so the watched widgets still get them.
// Before the controls exist, canvas_ and the toolbar lookup are null and match no watched object.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) relayoutMainWindow();
  if (watched == canvas_ && event->type() == QEvent::FocusOut) hideCursorMarks();
  if (watched == control(main_window::画图工具条组件) && event->type() == QEvent::MouseButtonDblClick) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    int y = int(mouse->position().y());
    // The position is relative to the toolbar, and only its strip from 3 to 26 pixels counts. The
    // fraction is cut first, so 26.9 still passes and 2.9 does not. A disabled canvas, as in
    // operator mode, ignores the double click.
    if (canvasEnabled() && y >= 3 && y <= 26) designCanvas().gestures().selectAllCommand();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qb::app
