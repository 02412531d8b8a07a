#pragma once
// The right button and the double click on the design canvas 主画板组件:
// the right press selects what lies under the mouse and pops up the menu
// that fits it; the double click opens the editor of the current object.
// A double click arrives as press, release, double click, release: the
// press and the releases are the left button's, this object takes the
// double click alone, so the press never runs twice.
#include <QObject>

namespace qb::app {

class DesignCanvas;
class MainWindow;

class CanvasButtonEvents : public QObject {
 public:
  CanvasButtonEvents(MainWindow& window, DesignCanvas& canvas);

  void handleCanvasRightPress(int x, int y, int keyState);
  void handleCanvasDoubleClick(int x, int y, int keyState);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void selectUnderRightPress(int x, int y, int keyState);
  void popUpMenu(int x, int y);
  void openInPlaceEditor();

  MainWindow& window_;
  DesignCanvas& canvas_;
};

// Sets the style and alignment check marks of "文字1" and "文字2" from the
// paragraph style toolbars.
void syncTextMenuChecks(MainWindow& window);

}  // namespace qb::app
