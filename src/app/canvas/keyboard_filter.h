#pragma once
// The designer's keyboard hook: an application-wide event filter that sees
// every key before the focused control does. Esc cancels a resize (and
// swallows the key), a drawing gesture or a move; the arrows nudge the
// selection; "[" and "]" change the drawing order. The canvas's own
// key-pressed event toggles the pointer with Space and duplicates the
// selection with the keypad's +. Text boxes keep all their keys, and while a
// blocking window exists only Esc acts. A key that acts on the selection
// stops here: the focused control does not take it as well.
#include <QObject>
#include <QPointer>

#include "app/canvas/keyboard_decisions.h"

class QKeyEvent;
class QWidget;

namespace qb::app {

class DesignCanvas;
class CanvasHost;

class KeyboardFilter : public QObject {
 public:
  KeyboardFilter(CanvasHost& window, DesignCanvas& canvas);
  ~KeyboardFilter() override;

  // The last accepted press (0 none).
  int lastKey() const { return lastKey_; }
  // Where the focus is, as the filter sees it.
  static FocusKind focusKindOf(const QWidget* focus);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool firstReceiver(QObject* watched, const QEvent* event);
  bool keyBlocked() const;
  bool handleKey(QWidget* receiver, QKeyEvent& key);
  // A guide line, the current object or a multi-selection.
  bool canvasHasSelection();
  bool escape();
  void act(KeyAction action, int key);
  void canvasKeyPressed(int key);
  void toggleSpaceTool();
  void duplicateSelection();

  CanvasHost& window_;
  DesignCanvas& canvas_;
  int lastKey_ = 0;
  // The toolbar button Space switched away from (0 none, the pointer).
  int rememberedToolButton_ = 0;
  // A key event goes on to the parents of a control that ignores it; the
  // filter acts at its first receiver only.
  const QEvent* lastEvent_ = nullptr;
  QPointer<QObject> lastReceiver_;
};

}  // namespace qb::app
