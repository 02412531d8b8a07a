#pragma once
// What the designer's keyboard filter does with one key event, decided
// from the key, the modifiers, where the focus is and whether a blocking
// window exists; no widgets here, so that the decisions are a table.
namespace qb::app {

// The key codes the filter tells apart (Windows virtual-key numbering, as
// the label files and settings know them).
enum VirtualKey : int {
  kVkShift = 16,
  kVkControl = 17,
  kVkAlt = 18,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkAdd = 107,  // numeric-keypad +
  kVkOpenBracket = 219,
  kVkCloseBracket = 221,
};

// The virtual key of a Qt key; "{" and "}" (the brackets with Shift) count
// as the brackets. Keys without a code of their own keep their Qt value,
// which tells them apart just as well.
int virtualKeyOf(int qtKey, bool keypad);

// Where the keyboard focus is.
enum class FocusKind {
  None,       // no focused control
  TextBox,    // a text box, an open menu or drop-down list: keeps its keys
  FontCombo,  // a font or symbology drop-down list: keeps the arrows
  Other,
};

struct KeyInput {
  int key = 0;  // virtual key
  bool release = false;
  bool shift = false;
  bool ctrl = false;
  FocusKind focus = FocusKind::None;
  bool blocked = false;  // a blocking window exists
};

enum class KeyAction {
  PassOn,  // nothing done
  Escape,  // cancel what runs (the key may be swallowed, see escapeKey)
  SendToBack,
  SendBackward,
  BringToFront,
  BringForward,
  Nudge,     // the selection by the nudge step
  NudgeFar,  // with Shift
};

// One key event through the filter. `lastKey` is the filter's memory of
// the last accepted press: a held key acts once, until any release of a
// key other than the modifiers and Esc.
KeyAction decideKey(const KeyInput& input, int& lastKey);

// Whether a press stops at the filter: a key of the canvas (an arrow
// outside the font lists, a bracket) while no text box has the focus and no
// blocking window exists, with something on the canvas for it to act on.
// One press does one thing: the focused control does not also take the
// key, nor the repeats of a held one, which would otherwise change a list
// or a choice of the panel behind the user's back. With nothing selected
// the key is the focused control's.
bool canvasTakesKey(const KeyInput& input, bool somethingSelected);

// The gesture flags Esc reads and clears.
struct EscapeState {
  int& resizeActive;
  int& drawingActive;
  int& curveInProgress;
  int& polygonInProgress;
  int& moveActive;
  int& skipNextSnapshot;
};

struct EscapeResult {
  bool cancelled = false;  // a gesture was cancelled: redraw and empty the point lists
  bool swallowed = false;  // a resize was cancelled: nobody else sees the key
};

// Esc: a resize, else a drawing gesture and a move are cancelled; the next
// release then takes no undo step.
EscapeResult escapeKey(EscapeState state);

}  // namespace qb::app
