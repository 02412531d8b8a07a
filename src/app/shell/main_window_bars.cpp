// Showing and hiding the main window's bars (the View menu), and the
// window laid out again for what is shown.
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

namespace qb::app {
namespace {

// Captions here are UTF-8 literals in Chinese, so the conversion names the encoding; the result is
// the text menuAction looks an entry up by.
QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// Does nothing when no action answers to the caption. setChecked emits toggled but not triggered,
// so bringing the tick up to date does not run the toggle command a second time.
void MainWindow::setBarCheck(const char* caption, bool shown) {
  if (QAction* a = menuAction(u(caption))) a->setChecked(shown);
}

// drawToolbarWidth_ is both the state and the memory: 0 means the bar is shown, any other value is
// the width to give back. With a bar 30 wide, the first call stores 30 and shrinks the bar to 0;
// the next restores 30 and clears the field. The local shown holds the state before the call,
// hence the !shown below.
void MainWindow::toggleDrawToolbar() {
  buildInterior();
  QWidget* bar = control(main_window::画图工具条组件);
  bool shown = drawToolbarWidth_ == 0;
  if (shown) {
    drawToolbarWidth_ = bar->width();
    bar->resize(0, bar->height());
  } else {
    bar->resize(drawToolbarWidth_, bar->height());
    drawToolbarWidth_ = 0;
  }
  control(main_window::画图工具顶分隔条1)->setVisible(!shown);
  control(main_window::画图工具顶分隔条2)->setVisible(!shown);
  // Comes after the resize and the dividers, so that the layout works from the new state.
  relayoutMainWindow();
  setBarCheck("画图工具条", !shown);
  // relayoutMainWindow can return before it hides the marks, as it does while the window is
  // closing; this call hides them in that case too.
  hideCursorMarks();
}

void MainWindow::toggleAlignToolbar() {
  buildInterior();
  auto* bar = control<QToolBar>(main_window::对齐工具条组件);
  bool shown = alignToolbarHeight_ == 0;
  if (shown) {
    alignToolbarHeight_ = bar->height();
    // The bar was built with a fixed height, which sets its minimum as well. A plain resize to 0
    // would be held at that minimum, so the fixed height itself has to change, here and when the
    // bar comes back.
    bar->setFixedHeight(0);
  } else {
    bar->setFixedHeight(alignToolbarHeight_);
    alignToolbarHeight_ = 0;
  }
  relayoutMainWindow();
  setBarCheck("对齐工具条", !shown);
  hideCursorMarks();
}

// Uses the same scheme as the draw toolbar, with statusBarHeight_ at 0 while the bar is shown.
void MainWindow::toggleStatusBar() {
  buildInterior();
  QWidget* bar = control(main_window::状态条组件);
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

void MainWindow::togglePropertyPanel() {
  buildInterior();
  QWidget* panel = control(main_window::总选择夹);
  bool shown = panelWidth_ == 0;
  if (shown) {
    panelWidth_ = panel->width();
    // Collapsed, the panel keeps a strip one pixel wider than its toggle button, 13 for a button
    // 12 wide, so the button that opens it again stays within reach.
    panel->resize(control(main_window::属性栏显隐按钮)->width() + 1, panel->height());
  } else {
    panel->resize(panelWidth_, panel->height());
    panelWidth_ = 0;
  }
  panel->setProperty("collapsed", shown);
  // Each page of the panel has a toggle button of its own, and any page may be in front, so all
  // four arrows turn together. An open panel shows the right arrow, as buildPanel sets it.
  for (platform::ControlName name : {main_window::属性栏显隐按钮, main_window::属性栏显隐按钮1,
                                     main_window::属性栏显隐按钮2, main_window::属性栏显隐按钮3})
    if (auto* b = control<QToolButton>(name)) b->setArrowType(shown ? Qt::LeftArrow : Qt::RightArrow);
  relayoutMainWindow();
  if (designCanvas_) designCanvas_->moveRulerCursorMarks(0, 0);
  setBarCheck("属性栏", !shown);
  hideCursorMarks();
}

// Sizes come first and drawing last: the controls are placed, the work canvases resized, the view
// fitted to the new size, and then the rulers and the label are drawn. The test of panel_ must
// stay ahead of hideCursorMarks, which calls buildInterior and would otherwise start making the
// controls from here.
void MainWindow::relayoutMainWindow() {
  // Nothing to place before the controls are made.
  if (!panel_) return;
  if (frameState().mainWindowClosing) return;
  hideCursorMarks();
  layoutMainWindowControls(*this);
  if (!designCanvas_) return;
  designCanvas_->resizeWorkCanvases();
  // The label's place on the canvas was worked out for the canvas's last
  // size (a label opened before the window came up maximised among them).
  designCanvas_->view().followCanvasSize();
  designCanvas_->drawRulers();
  // The rulers are drawn with or without a label; the canvas is redrawn only when a document is
  // open.
  if (designer_.document().documentOpen) designCanvas_->redrawCanvas();
}

void MainWindow::hideCursorMarks() {
  buildInterior();
  cursorMarksShown_ = false;
  control(main_window::光标上)->hide();
  control(main_window::光标左)->hide();
}

}  // namespace qb::app
