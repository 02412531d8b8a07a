#pragma once
// The main window: menus, the two toolbars across the top, the draw-tool
// toolbar down the left, the panel tab control down the right, the design
// canvas with its rulers and scroll bars, and the status bar. Every control
// carries its name as objectName; the canvases are created here and drawn by
// the canvas view.
#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>

#include "app/canvas/canvas_host.h"
#include "app/frame/designer.h"
#include "app/shell/document_views.h"
#include "platform/ui/control_names.h"

class QComboBox;
class QLabel;
class QMenuBar;
class QScrollBar;
class QTabWidget;
class QToolBar;

namespace qb::app {

class CanvasWidget;
class DesignCanvas;
class PropertyPanel;
class StatusPalette;

class MainWindow : public QMainWindow, public CanvasHost {
  Q_OBJECT

 public:
  // What the window makes at once. Print mode never shows it and starts
  // with none of its controls: the menus, the toolbars, the panel, the
  // canvas and the status bar are made the first time anything that needs
  // them is called.
  enum class Contents { Whole, OnDemand };
  // The window shows and edits the designer's document; the program's own
  // unless told otherwise.
  explicit MainWindow(QWidget* parent = nullptr, Contents contents = Contents::Whole,
                      Designer& designer = programDesigner());
  ~MainWindow() override;

  // A control of the window by its name; nullptr when there is none.
  QWidget* control(platform::ControlName name) const override;
  using FrameWindow::control;
  QAction* menuAction(const QString& caption) const override;
  // The menu bar with every menu, made on the first call.
  QMenuBar& menus();
  QWidget* client() const { return client_; }
  CanvasWidget* canvas() const override { return canvas_; }
  // What the refresh after loading and the undo history ask of this window.
  DocumentViews& documentViews() override;
  PropertyPanel& propertyPanel() {
    buildInterior();
    return *panel_;
  }
  StatusPalette& statusPalette() {
    buildInterior();
    return *palette_;
  }
  // The design canvas: its view (scroll, zoom) and its master redraw.
  DesignCanvas& designCanvas() override {
    buildInterior();
    return *designCanvas_;
  }

  // Zoom (View menu, toolbar codes 14 and 15).
  void zoomIn() override;
  void zoomOut() override;
  float zoomFactor() const;
  void updateZoomStatus(float zoom) override;
  // After a command: both zoom readouts show the document's zoom when a
  // command changed it without writing them.
  void followZoomChange();
  void updatePrinterStatus(const QString& printerName);

  // Showing and hiding the bars (View menu).
  void toggleDrawToolbar();
  void toggleAlignToolbar();
  void togglePropertyPanel();
  void toggleStatusBar();
  void relayoutMainWindow();
  void hideCursorMarks() override;

  // Operator mode and normal mode.
  void lockDesigner() override;
  void unlockDesigner() override;
  void setLoginEntryEnabled(bool enabled) override;

  QWidget& widget() override { return *this; }
  Designer& designer() override { return designer_; }
  CanvasHost& canvasHost() override { return *this; }
  bool canvasEnabled() const override;
  bool inPlaceEditorVisible() const override;
  void focusCanvas() override;
  // Caption: the program's name, then " - " and the label's path when it has one.
  void showDocumentCaption() override;
  void setRulerCursorColour(std::uint32_t rgb) override;
  // Applies the colours of the view settings to the canvases and rulers.
  void applyViewColours() override;
  QComboBox* objectListCombo() override;
  void coverDesign(bool covered) override;
  void clearPositionReadouts() override;
  void refreshCommandStates();
  // The toolbar buttons show what their commands can do with the label and
  // the selection as they are now.
  void refreshToolbarStates() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The menus, made once.
  void buildMenuBar();
  void applyLoginEntry();
  // The controls below the menus (and the menus), made once.
  void buildInterior();
  void buildControls();
  void buildPanel();
  void buildStatusBar();
  void buildCanvasArea();
  void setZoom(float zoom);
  void setBarCheck(const char* caption, bool shown);

  Designer& designer_;
  QWidget* client_ = nullptr;
  CanvasWidget* canvas_ = nullptr;
  std::unique_ptr<DocumentViews> views_;
  std::unique_ptr<PropertyPanel> panel_;
  std::unique_ptr<StatusPalette> palette_;
  DesignCanvas* designCanvas_ = nullptr;
  // Remembered sizes of the collapsible bars; 0 while the bar is shown.
  int drawToolbarWidth_ = 0;
  int alignToolbarHeight_ = 0;
  int panelWidth_ = 0;
  int statusBarHeight_ = 0;
  bool cursorMarksShown_ = false;
  bool menusBuilt_ = false;
  // What setLoginEntryEnabled last said, for menus made after it.
  std::optional<bool> loginEntryEnabled_;
  float shownZoom_ = -1;
};

// The one main window, nullptr before it is made and after it went; setting
// it makes it the frame's current window too.
MainWindow* mainWindow();
void setMainWindow(MainWindow* window);

// The main window as the frame hands it to what it registers and installs
// at start-up, before the window is made: each call answers the window of
// that moment.
FrameWindowSource mainWindowSource();

// Places the controls of the main window for its client size.
void layoutMainWindowControls(MainWindow& window);

// Where the position read-outs (坐标外形框, `width` pixels wide) stand: on
// the standard toolbar's row on a narrow screen or window; otherwise on the
// align toolbar's row at 1013, or after the last control of that row (the
// font toolbar shares it) when that ends further right — back on the first
// row when they would not fit there.
QPoint positionReadoutPlace(int screenWidth, int windowWidth, int alignRowEnd, int width);

// The height of the align toolbar's row.
inline constexpr int kAlignRowHeight = 28;
// Where the font toolbar stands, relative to the align toolbar's top left:
// after the row's own controls when they and it fit the client width, else
// at the start of a second row.
struct FontToolbarPlace {
  int left = 0;
  int top = 0;
  bool operator==(const FontToolbarPlace&) const = default;
};
FontToolbarPlace fontToolbarPlace(int clientWidth, int alignRowWidth, int fontToolbarWidth);

// Zoom steps: the next zoom in, and the next zoom out (nothing below 0.1).
float zoomInStep(float zoom);
std::optional<float> zoomOutStep(float zoom);

}  // namespace qb::app
