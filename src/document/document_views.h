#pragma once
// What the users of a label document (the undo history, the refresh after a
// label is read, the making of a new label, the editing operations and the
// canvas's gestures) tell the views that show it. Each operation says what
// changed in the document, never which control shows it: the main window
// alone knows its canvas, combos and panel, and implements every operation.
// There are no defaults, so that a view which forgets one does not build
// instead of staying silently out of step.
#include <string>
#include <vector>

#include "document/label_document.h"

namespace qb::document {

class DocumentViews {
 public:
  virtual ~DocumentViews() = default;

  // The paper is `width` × `height` mm (the canvas's work surfaces follow).
  virtual void paperChanged(float width, float height) = 0;
  // The label's size or its paper changed: the label stands centred in the
  // design area and the scroll factors follow the new area.
  virtual void labelPlaced() = 0;
  // The view goes back to where its scroll bars say, rulers and canvas drawn.
  virtual void viewRecentred() = 0;
  // What the label shows changed: the canvas is drawn again where it stands.
  virtual void documentChanged() = 0;
  // The user's edit is complete: the history records the document as it
  // now stands, one step.
  virtual void documentEdited() = 0;

  // The document's data sources changed (a new label, a source added, copied
  // or removed): the lists offering them are filled again. The label is not
  // drawn again: whoever changed it draws when the change is complete.
  virtual void dataSourcesChanged() = 0;
  // The data sources were read with the label (a file, an undo step): the
  // lists are filled again, and objects bound to a source or field the
  // label lacks go back to fixed content.
  virtual void dataSourcesRead() = 0;

  // The whole object list was replaced by `objects` (a new label, an undo
  // step): the views list them, topmost first, and the label page last.
  virtual void objectListReplaced(const std::vector<LayerEntry>& objects) = 0;
  // Objects joined or left the list: the views list them again and show the
  // current object, or the label page.
  virtual void objectListChanged() = 0;
  // The current object is `current`, or the label page when null.
  virtual void currentObjectChanged(const LayerEntry* current) = 0;
  // The label page's settings changed: the views showing them follow.
  virtual void labelPageChanged() = 0;
  // The selection changed: the views show the current object's properties,
  // or the label page's.
  virtual void selectionChanged() = 0;
  // The selection's font may differ: the views offering the font follow.
  virtual void selectionFontChanged() = 0;
  // The current object's place changed: the readouts show it.
  virtual void positionChanged() = 0;
  // The current object's size changed: the views showing it follow.
  virtual void sizeChanged() = 0;
  // Any gesture on the canvas ends; the next press selects.
  virtual void gestureEnded() = 0;
  // What a press on the label does now changed (select, draw, move, size,
  // place a guide): the pointer over the label shows it by its cursor code
  // (render/canvas/cursor_codes.h).
  virtual void pointerShapeChanged(int cursorCode) = 0;
  // The keyboard goes back to the canvas.
  virtual void focusCanvas() = 0;
  // The window's caption for the document.
  virtual void captionChanged(const std::string& caption) = 0;

  // While on, the views are being brought into step with the document: the
  // writes into their controls are theirs, not the user's, and change nothing.
  virtual void refreshing(bool on) = 0;

  // Whether a step can be taken back and taken again.
  virtual void historyStepsChanged(bool canUndo, bool canRedo) = 0;
  // Around a step back or forth: the views hold their redrawing from the
  // first until the last, so that the step is shown at once.
  virtual void historyStepBegun() = 0;
  virtual void historyStepEnded() = 0;
  // A step back or forth replaced the document: every view shows it again
  // as it stands (the view does not move).
  virtual void documentRestored() = 0;

  // The label's tip ("标签提示": its work name and description).
  virtual bool labelTipOpen() const = 0;
  virtual void labelTipAsked(const std::string& workName, const std::string& description) = 0;
};

}  // namespace qb::document
