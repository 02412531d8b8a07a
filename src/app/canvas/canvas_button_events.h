#pragma once
// The right button and the double click on the design canvas 主画板组件:
// during a move or resize drag the right press drops a copy at the dragged
// place; otherwise it selects what lies under the mouse and pops up the
// menu that fits it; from the keyboard (the Menu key, Shift+F10) that menu
// comes up at the current object, or at the canvas's middle. The double click opens the editor of the current
// object; the right release and a double click on an open curve or polygon
// are the drawing gesture's, which finishes the figure.
// A double click arrives as press, release, double click, release: the
// press and the releases are the left button's, this object takes the
// double click alone, so the press never runs twice.
#include <QObject>

namespace qb::document {
struct LabelDocument;
}

class QWidget;

namespace qb::app {

class DesignCanvas;
class CanvasHost;
class FrameWindow;

class CanvasButtonEvents : public QObject {
 public:
  CanvasButtonEvents(CanvasHost& window, DesignCanvas& canvas);

  void handleCanvasRightPress(int x, int y, int keyState);
  void handleCanvasDoubleClick(int x, int y, int keyState);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool dropCopy();
  void selectUnderRightPress(int x, int y, int keyState);
  bool textEditorVisible() const;
  // Pops up the menu that fits the canvas pixel (x, y); `onCurrentObject`:
  // the point is the current object's.
  void popUpMenu(int x, int y, bool onCurrentObject);
  void popUpMenuFromKeyboard();
  void openInPlaceEditor();
  // The current object is a data source that was never connected.
  bool unconnectedSourceCurrent(const document::LabelDocument& doc) const;
  void clickSourceSettingsButton();

  CanvasHost& window_;
  DesignCanvas& canvas_;
};

// Sets the style and alignment check marks of "文字1" and "文字2" from the
// paragraph style toolbars.
void syncTextMenuChecks(FrameWindow& window);

}  // namespace qb::app
