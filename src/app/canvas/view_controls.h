#pragma once
// The view controls around the design canvas: the scroll bars 横向滚动条1
// and 纵向滚动条1 (1 to 32767, steps of 100, a dragged thumb counts when it
// is let go), the wheel over 主画板组件 (Alt zooms, otherwise one step of
// 2000 down or up the label), the zoom box 缩放组合框 (Enter on a typed
// percentage, or a chosen item) and the nudge-step box 微调框, whose value
// in millimetres is the arrow keys' step and is kept in [Move_mm] Default.
#include <QObject>
#include <QString>
#include <optional>

class QScrollBar;

namespace qb::app {

class DesignCanvas;
class CanvasHost;

// What a typed zoom asks for: the zoom factor, or nothing when the text
// is no zoom of at least 10 %.
std::optional<float> typedZoom(const QString& text);
// The zoom box's text for a zoom: the nearest whole percentage and "%".
QString zoomText(float zoom);
// The nudge step (0.01 mm) a text of the step box gives: blanks and
// lower-case "m" are dropped, the leading number is millimetres.
float nudgeStepOfText(const QString& text);

// One wheel event: zoom in or out with Alt alone, else a new position of
// the vertical bar.
struct WheelStep {
  int zoom = 0;  // +1 in, -1 out, 0 scroll
  int barDelta = 0;
};
WheelStep wheelStep(int distance, int keyState);

class ViewControls : public QObject {
 public:
  ViewControls(CanvasHost& window, DesignCanvas& canvas);

  void handleHorizontalScroll();
  void handleVerticalScroll();
  void handleCanvasWheel(int distance, int keyState);
  // Enter in the zoom box.
  void handleZoomComboEnter();
  void handleZoomComboChoice(int index);
  void handleNudgeStepBoxLostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QScrollBar* bar(bool vertical) const;
  void scrolled(bool vertical);
  void setZoomKeepingText(float zoom);

  CanvasHost& window_;
  DesignCanvas& canvas_;
};

}  // namespace qb::app
