/*
 * Decides what keys do on the canvas without touching a widget: virtualKeyOf turns Qt keys into
 * the codes used here, decideKey and canvasTakesKey judge a KeyInput, and escapeKey works out what
 * Esc cancels. The caller must keep lastKey between calls of decideKey, which uses it to tell a
 * new press from a repeat.
 */
#include "app/canvas/keyboard_decisions.h"

#include <Qt>

namespace qb::app {

int virtualKeyOf(int qtKey, bool keypad) {
  switch (qtKey) {
    case Qt::Key_Shift:
      return kVkShift;
    case Qt::Key_Control:
    case Qt::Key_Meta:
      return kVkControl;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
      return kVkAlt;
    case Qt::Key_Escape:
      return kVkEscape;
    case Qt::Key_Space:
      return kVkSpace;
    case Qt::Key_Left:
      return kVkLeft;
    case Qt::Key_Up:
      return kVkUp;
    case Qt::Key_Right:
      return kVkRight;
    case Qt::Key_Down:
      return kVkDown;
    case Qt::Key_BracketLeft:
    // Shift turns a bracket into a brace on common layouts, so both map to one code and the
    // Ctrl+Shift combinations are recognised.
    case Qt::Key_BraceLeft:
      return kVkOpenBracket;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return kVkCloseBracket;
    case Qt::Key_Plus:
      return keypad ? kVkAdd : qtKey;
    default:
      return qtKey;
  }
}

namespace {

bool isModifier(int key) { return key == kVkShift || key == kVkControl || key == kVkAlt; }

// Relies on the four arrow codes being consecutive, from kVkLeft to kVkDown.
bool isArrow(int key) { return key >= kVkLeft && key <= kVkDown; }

KeyAction actionOf(const KeyInput& in) {
  const bool both = in.shift && in.ctrl;
  switch (in.key) {
    case kVkOpenBracket:
      return both ? KeyAction::SendToBack : KeyAction::SendBackward;
    case kVkCloseBracket:
      return both ? KeyAction::BringToFront : KeyAction::BringForward;
    default:
      break;
  }
  // In a font combo the arrows pass on, so they can move through its list.
  if (isArrow(in.key) && in.focus != FocusKind::FontCombo)
    return in.shift ? KeyAction::NudgeFar : KeyAction::Nudge;
  return KeyAction::PassOn;
}

}  // namespace

KeyAction decideKey(const KeyInput& in, int& lastKey) {
  if (in.focus == FocusKind::TextBox) return KeyAction::PassOn;
  // Esc acts on every event of its key, before the blocking windows count.
  if (in.key == kVkEscape) return KeyAction::Escape;
  if (isModifier(in.key)) return KeyAction::PassOn;
  if (in.release) {
    lastKey = 0;
    return KeyAction::PassOn;
  }
  // Holding Left gives one Nudge; its repeats pass on until a release sets lastKey to 0.
  if (in.key == lastKey) return KeyAction::PassOn;
  // Stored before the blocked test, so a key held since a blocking window was open does not act
  // once it is gone.
  lastKey = in.key;
  if (in.blocked) return KeyAction::PassOn;
  return actionOf(in);
}

// Accepts the same keys as actionOf but ignores lastKey, so repeats of a held arrow are taken too.
bool canvasTakesKey(const KeyInput& in, bool somethingSelected) {
  if (in.release || in.blocked || !somethingSelected) return false;
  if (in.focus == FocusKind::TextBox) return false;
  if (in.key == kVkOpenBracket || in.key == kVkCloseBracket) return true;
  return isArrow(in.key) && in.focus != FocusKind::FontCombo;
}

EscapeResult escapeKey(EscapeState s) {
  EscapeResult r;
  // An active resize is handled alone and is the only case that marks the key as swallowed;
  // drawing and moving are each checked otherwise.
  if (s.resizeActive == 1) {
    s.resizeActive = 0;
    s.skipNextSnapshot = 1;
    r.cancelled = r.swallowed = true;
    return r;
  }
  if (s.drawingActive == 1) {
    s.drawingActive = s.curveInProgress = s.polygonInProgress = 0;
    s.skipNextSnapshot = 1;
    r.cancelled = true;
  }
  if (s.moveActive == 1) {
    s.moveActive = 0;
    s.skipNextSnapshot = 1;
    r.cancelled = true;
  }
  return r;
}

}  // namespace qb::app
