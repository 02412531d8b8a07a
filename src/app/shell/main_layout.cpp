// Placement of the main window's controls for its client size.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "app/frame/main_window_names.h"
#include "app/shell/main_window.h"
#include "app/templates/template_panel_names.h"
#include "editor/panel/panel_widgets.h"

namespace qb::app {
namespace {

// Pixels the page scroll bar's arrows move the property pages.
constexpr int kPageScrollStep = 20;

// Finds controls by name and moves them within their parents. The short readers answer the
// geometry a control has at that moment, so a line sees what an earlier place() has set. A name
// passed on to them must exist, as they use the pointer without a test.
struct Placer {
  MainWindow& window;
  QWidget* operator()(platform::ControlName name) const { return window.control(name); }
  static void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left, top, width, height);
  }
  static int L(QWidget* w) { return w->x(); }
  static int T(QWidget* w) { return w->y(); }
  static int Wd(QWidget* w) { return w->width(); }
  static int Ht(QWidget* w) { return w->height(); }
};

// The height of a page of the panel: the panel without its tab bar and frame.
int shownPageHeight(QWidget* panel) {
  auto* tabs = qobject_cast<QTabWidget*>(panel);
  // The tab bar is asked for its size hint because its real height may be out of date until the
  // tab control's own layout has run.
  return panel->height() - tabs->tabBar()->sizeHint().height() -
         2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
}

// The order matters: the container comes before the shape and the scroll bar, the preview before
// the template tree, and the thumbnail list before the import and save buttons, since each takes
// its place from the one before.
void placePanelPages(const Placer& c, int panelHeight) {
  using P = Placer;
  QWidget* pages = c(main_window::选择夹2);
  QWidget* container = c(main_window::容器选择夹);
  // A first height only; it is raised further down when the tallest page needs more.
  P::place(pages, P::L(pages), 0, P::Wd(pages), panelHeight - 64);
  QWidget* base = c(main_window::属性_总底);
  P::place(base, P::L(base), 7, P::Wd(base), P::Ht(base));
  P::place(container, P::L(container), P::T(container), P::Wd(container), panelHeight - 67);
  // The three other pages hold their controls in what the tab control shows
  // of a page (its tab bar is taller here than the panel's own margin).
  const int shown = shownPageHeight(c(main_window::总选择夹));
  for (platform::ControlName name :
       {main_window::容器选择夹1, main_window::容器选择夹2, main_window::容器选择夹3}) {
    QWidget* w = c(name);
    // The smaller limit wins. With a panel of 600, a top of 5 and 560 shown, 600 - 5 - 7 = 588
    // would run past the page, so the height is 560 - 5 = 555.
    P::place(w, P::L(w), P::T(w), P::Wd(w), std::min(panelHeight - P::T(w) - 7, shown - P::T(w)));
  }
  QWidget* tree = c(main_window::数据源树型框);
  P::place(tree, P::L(tree), P::T(tree), P::Wd(tree), P::Ht(c(main_window::容器选择夹1)) - P::T(tree) - 10);
  // The preview stands at the foot of what the template page shows.
  QWidget* preview = c(template_panel::模板预览分组框);
  // With 560 shown and a preview 150 high, the top is 560 - 150 - 6 = 404. The tree above it,
  // starting at 30, then gets 404 - 30 - 7 = 367 and ends 7 pixels short of the preview.
  P::place(preview, P::L(preview), shown - P::Ht(preview) - 6, P::Wd(preview), P::Ht(preview));
  QWidget* templateTree = c(template_panel::模板树型框);
  P::place(templateTree, P::L(templateTree), P::T(templateTree), P::Wd(templateTree),
           P::T(preview) - P::T(templateTree) - 7);
  QWidget* thumbnails = c(main_window::缩略图列表框);
  QWidget* pictures = c(main_window::容器选择夹3);
  QWidget* import = c(main_window::打开图形文件按钮);
  // The two buttons stand below the list, inside the page.
  P::place(thumbnails, P::L(thumbnails), P::T(thumbnails), P::Wd(thumbnails),
           P::Ht(pictures) - P::T(thumbnails) - P::Ht(import) - 16);
  // The 16 taken off the list's height is this gap of 6 and 10 pixels below the button. In a page
  // of 500 with the list at 40 and a button of 24, the list is 420 high and the button runs from
  // 466 to 490.
  P::place(import, P::L(import), P::T(thumbnails) + P::Ht(thumbnails) + 6, P::Wd(import), P::Ht(import));
  // The save button stands beside the import button, below the list.
  QWidget* save = c(main_window::保存当前选中图形按钮);
  P::place(save, P::L(save), P::T(import), P::Wd(save), P::Ht(save));
  QWidget* shape = c(main_window::外形框t);
  P::place(shape, P::L(container), P::T(container) + P::Ht(container), P::Wd(shape), P::Ht(shape));
  auto* scroll = qobject_cast<QScrollBar*>(c(main_window::页面滚动条));
  const int tallest = editor::tallestPageHeight(qobject_cast<QTabWidget*>(pages));
  if (P::Ht(pages) >= tallest) {
    // The pages already stand at 0 from their first placement, so the value is brought back to
    // match before the bar goes.
    scroll->setValue(0);
    scroll->hide();
  } else {
    // The pages become taller than the container, which shows a part of them.
    P::place(pages, P::L(pages), P::T(pages), P::Wd(pages), tallest);
    // The bar runs the container's whole height, beside the pages it moves.
    P::place(scroll, P::Wd(container) - P::Wd(scroll), 0, P::Wd(scroll), P::Ht(container));
    scroll->show();
    // With a panel of 600 the container is 533 high and the pages were 536; a tallest page of 700
    // gives 700 - 533 - 1 = 166. The bar appears only when the tallest page exceeds the pages'
    // 536, so the maximum stays above zero.
    scroll->setMaximum(tallest - P::Ht(container) - 1);
    scroll->setSingleStep(kPageScrollStep);
    // A page step leaves one arrow step of the old view in sight; the lower bound keeps the step
    // positive in a very low container.
    scroll->setPageStep(std::max(kPageScrollStep, P::Ht(container) - kPageScrollStep));
  }
  QWidget* path = c(main_window::图片路径);
  P::place(path, P::L(path), P::T(path), P::Wd(path), panelHeight - 70 - P::T(path));
  for (platform::ControlName name : {main_window::属性栏显隐按钮, main_window::属性栏显隐按钮1,
                                     main_window::属性栏显隐按钮2, main_window::属性栏显隐按钮3}) {
    QWidget* b = c(name);
    // Centred and then raised by 10: a button 60 high in a panel of 600 starts at 260.
    P::place(b, P::L(b), (panelHeight - P::Ht(b)) / 2 - 10, P::Wd(b), P::Ht(b));
  }
}

// Places the canvas first and then hangs rulers, scroll bars and corner on its edges. The draw
// toolbar, the frame and the panel must already have their places.
void placeCanvasArea(const Placer& c, int W, int H, int middleHeight) {
  using P = Placer;
  QWidget* draw = c(main_window::画图工具条组件);
  QWidget* verticalRuler = c(main_window::纵尺子画板);
  QWidget* horizontalRuler = c(main_window::横尺子画板);
  QWidget* verticalScroll = c(main_window::纵向滚动条1);
  QWidget* horizontalScroll = c(main_window::横向滚动条1);
  QWidget* frame = c(main_window::容器框1);
  QWidget* canvas = c(main_window::主画板组件);
  QWidget* panel = c(main_window::总选择夹);
  (void)H;
  // With W 1200, panel 260, draw toolbar 40 wide at 2, ruler 23 and scroll bar 17, the canvas
  // starts at 66 and is 856 wide. It ends at 922 and the scroll bar at 939, exactly where the
  // panel begins (1200 - 260 - 1).
  P::place(canvas, P::L(draw) + P::Wd(draw) + P::Wd(verticalRuler) + 1, P::T(frame) + 24,
           W - P::Wd(panel) - P::Wd(draw) - P::Wd(verticalRuler) - P::Wd(verticalScroll) - 4,
           middleHeight - P::Ht(horizontalScroll) - P::Ht(horizontalRuler));
  P::place(horizontalRuler, P::L(canvas), P::T(canvas) - 23, P::Wd(canvas), 23);
  P::place(verticalRuler, P::L(canvas) - 23, P::T(canvas), 23, P::Ht(canvas));
  P::place(c(main_window::尺子图片框1), P::L(canvas) - 23, P::T(canvas) - 23, 23, 23);
  // Starts level with the horizontal ruler and ends with the canvas, so the ruler must have its
  // height of 23 before this line reads it.
  P::place(verticalScroll, P::L(canvas) + P::Wd(canvas), P::T(frame) + 1, P::Wd(verticalScroll),
           P::Ht(canvas) + P::Ht(horizontalRuler));
  P::place(horizontalScroll, P::L(canvas) - P::Wd(verticalRuler), P::T(canvas) + P::Ht(canvas),
           P::Wd(canvas) + P::Wd(verticalRuler), P::Ht(horizontalScroll));
  QWidget* corner = c(main_window::尺子图片框2);
  P::place(corner, P::L(canvas) + P::Wd(canvas), P::T(canvas) + P::Ht(canvas), P::Wd(corner), P::Ht(corner));
}

// The font toolbar ends the align row where it fits; on a narrower window
// it takes a row of its own below it, so that its combos and style buttons
// are never pushed into an overflow menu. It is shown and hidden with the
// align toolbar. Answers the height the two take.
int placeFontToolbar(const Placer& c, int W) {
  using P = Placer;
  QWidget* align = c(main_window::对齐工具条组件);
  QWidget* font = c(main_window::字体工具条组件);
  // A height of 0 is how a collapsed align toolbar is recognised.
  const bool shown = P::Ht(align) != 0;
  font->setVisible(shown);
  if (!shown) return 0;
  const FontToolbarPlace place = fontToolbarPlace(W, align->sizeHint().width(), font->sizeHint().width());
  P::place(font, place.left, P::T(align) + place.top, font->sizeHint().width(), P::Ht(align));
  // The align toolbar is as wide as the window, so on a shared row the two overlap and the font
  // toolbar must lie on top.
  font->raise();
  return place.top == 0 ? P::Ht(align) : 2 * P::Ht(align);
}

}  // namespace

// An exact fit still counts: widths of 700 and 300 share the row at a client width of 1000, giving
// {700, 0}, while 999 gives {0, 28}.
FontToolbarPlace fontToolbarPlace(int clientWidth, int alignRowWidth, int fontToolbarWidth) {
  if (alignRowWidth + fontToolbarWidth <= clientWidth) return {alignRowWidth, 0};
  return {0, kAlignRowHeight};
}

// In a window of 1280 with a read-out 170 wide, a row ending at 1100 gives x = 1108, and 1278
// fits. A row ending at 1120 gives 1128, and 1298 does not, so the answer is (781, 6).
QPoint positionReadoutPlace(int screenWidth, int windowWidth, int alignRowEnd, int width) {
  const QPoint firstRow(781, 6);
  if (screenWidth < 1280 || windowWidth < 1280) return firstRow;
  const QPoint alignRow(std::max(1013, alignRowEnd + 8), 36);
  return alignRow.x() + width <= windowWidth ? alignRow : firstRow;
}

// Works from the top down, since the height of the toolbars moves everything below them. Painting
// is off meanwhile so that half-placed controls are not seen. Each run ends by giving the canvas
// the focus.
void layoutMainWindowControls(MainWindow& window) {
  using P = Placer;
  Placer c{window};
  const int W = window.client()->width();
  const int H = window.client()->height();
  window.setUpdatesEnabled(false);
  QWidget* standard = c(main_window::标准工具条组件);
  QWidget* align = c(main_window::对齐工具条组件);
  QWidget* status = c(main_window::状态条组件);
  QWidget* panel = c(main_window::总选择夹);
  P::place(standard, 0, 0, W, P::Ht(standard));
  QWidget* background = c(main_window::图片框标准工具条);
  P::place(background, P::L(background), P::T(background), P::Wd(standard) - P::L(background),
           P::Ht(background));
  P::place(align, 0, P::T(standard) + P::Ht(standard), W, P::Ht(align));
  const int alignArea = placeFontToolbar(c, W);
  // What the toolbars and the status bar leave: with H 800, a standard toolbar of 30, an align
  // area of 56 and a status bar of 24, it is 690. A font toolbar on its own row thus shortens the
  // whole middle.
  const int middle = H - P::Ht(standard) - alignArea - P::Ht(status);
  QWidget* frame = c(main_window::容器框1);
  P::place(frame, 0, P::T(align) + alignArea + 1, W - P::Wd(panel) - 1, middle + 2);
  P::place(panel, W - P::Wd(panel) - 1, P::T(standard) + P::Ht(standard) + alignArea - 1, P::Wd(panel),
           middle + 2);
  // Reads the panel's new height, so it must follow the panel's placement.
  placePanelPages(c, P::Ht(panel));
  QWidget* draw = c(main_window::画图工具条组件);
  P::place(draw, 2, P::T(align) + alignArea + 18, P::Wd(draw), P::Ht(panel) - 20);
  QWidget* splitter1 = c(main_window::画图工具顶分隔条1);
  P::place(splitter1, 6, P::T(align) + alignArea + 5, P::Wd(splitter1), P::Ht(splitter1));
  QWidget* splitter2 = c(main_window::画图工具顶分隔条2);
  P::place(splitter2, 11, P::T(align) + alignArea + 10, P::Wd(splitter2), P::Ht(splitter2));
  QWidget* decoration = c(main_window::装饰分隔条1);
  P::place(decoration, P::L(draw) + P::Wd(draw) - 2, P::T(frame), P::Wd(decoration), middle + 1);
  P::place(status, P::L(status), H - P::Ht(status), W, P::Ht(status));
  placeCanvasArea(c, W, H, middle);
  QWidget* copyright = c(main_window::状版权框);
  P::place(copyright, P::L(copyright), P::T(copyright), P::Wd(status) - P::L(copyright) - 4,
           P::Ht(copyright));
  // Without a screen the assumed width is below 1280, which also keeps the position read-outs on
  // the first row.
  QSize screen =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
  P::place(c(main_window::禁止编辑透明标签), 0, 0, screen.width(), screen.height());
  QWidget* position = c(main_window::坐标外形框);
  // What the row's controls take (its own layout may not have run yet).
  QWidget* font = c(main_window::字体工具条组件);
  // A font toolbar on a second row does not count; the row then ends where the align toolbar's own
  // controls do.
  const int alignRowEnd =
      P::T(font) == P::T(align) ? P::L(font) + P::Wd(font) : P::L(align) + align->sizeHint().width();
  const QPoint place = positionReadoutPlace(screen.width(), window.width(), alignRowEnd, P::Wd(position));
  P::place(position, place.x(), place.y(), P::Wd(position), P::Ht(position));
  // The read-outs stand over a toolbar's row and must lie above it.
  position->raise();
  window.setUpdatesEnabled(true);
  window.focusCanvas();
}

}  // namespace qb::app
