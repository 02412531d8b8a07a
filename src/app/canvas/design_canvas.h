#pragma once
// The design canvas of the main window: its three canvas controls, the
// rulers, the scroll bars and the cursor marks, bound to the canvas view
// and the master redraw (the frame's redraw slot). It registers the zoom
// commands it answers and follows the view settings of the settings file.
#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/ui/control_names.h"
#include "render/canvas/canvas_redraw.h"
#include "render/canvas/canvas_view.h"

class QTextEdit;

namespace qb::app {

class CanvasGestures;
class CanvasWidget;
class CanvasHost;

class DesignCanvas : public QObject, public render::CanvasViewHost {
  Q_OBJECT

 public:
  explicit DesignCanvas(CanvasHost& window);
  ~DesignCanvas() override;

  render::CanvasView& view() { return *view_; }
  render::CanvasEditor& editor() { return *editor_; }
  render::CanvasSettings& settings() { return settings_; }
  CanvasGestures& gestures() { return *gestures_; }
  // Reads the canvas's settings again (after the settings window).
  void readSettings();

  // CanvasViewHost
  int canvasWidthPixels() const override;
  int canvasHeightPixels() const override;
  int scrollPosition(bool vertical) const override;
  void setScrollPosition(bool vertical, int position) override;
  void redrawCanvas() override;
  void drawRulers() override;
  void resizeWorkCanvases() override;

  // The cursor marks on the rulers follow the mouse over the canvas
  // (pixels of the visible canvas).
  void moveRulerCursorMarks(int x, int y);
  // Double click on a ruler or their corner: millimetres or centimetres.
  void setRulerUnitDisplay(bool millimetres);
  int rulerUnitDisplay() const { return rulerUnitDisplay_; }
  // While the view itself places the scroll bars.
  bool settingScrollBars() const { return settingBars_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  CanvasWidget* widget(platform::ControlName name) const;
  void registerCommands();

  CanvasHost& window_;
  // The controls the canvas's events come from, found once.
  CanvasWidget* canvas_ = nullptr;
  QWidget* rulerCorner_ = nullptr;
  CanvasWidget* rulers_[2] = {nullptr, nullptr};
  // The in-place text editor, found when first asked for (the selection
  // marks of every object ask its state).
  QPointer<QTextEdit> textEditor_;
  render::CanvasSettings settings_;
  std::unique_ptr<render::CanvasView> view_;
  std::unique_ptr<render::CanvasEditor> editor_;
  CanvasGestures* gestures_ = nullptr;  // a child of this object
  int rulerUnitDisplay_ = 1;
  bool settingBars_ = false;
};

}  // namespace qb::app
