#pragma once
// What the undo history needs of the main window: the pictures of the undo
// and redo toolbar buttons, the object combo box and the refresh of every
// view after a restore. The buttons are never disabled; only their pictures
// say whether a step can be taken. Texts are GBK. Every operation does
// nothing unless the window overrides it, so a window without a toolbar or
// a test can leave out what it lacks.

#include <string>

namespace qb::file {

class UndoView {
 public:
  virtual ~UndoView() = default;

  // 工具条_撤消 and 工具条_重做: the enabled-look or disabled-look pictures,
  // each the normal and the hot one.
  virtual void showUndoEnabled() {}
  virtual void showUndoDisabled() {}
  virtual void showRedoEnabled() {}
  virtual void showRedoDisabled() {}

  // 图层组合框, the object combo box.
  virtual void clearObjectCombo() {}
  virtual void addObjectComboItem(const std::string& /*text*/) {}
  // Puts the item first, in front of every item it holds.
  virtual void insertObjectComboItemFirst(const std::string& /*text*/) {}
  virtual void enableObjectCombo() {}
  // Forbids or allows the combo's redrawing, so that a restore that refills
  // it item by item is shown in one step.
  virtual void setObjectComboRedraw(bool /*allowed*/) {}

  // The refresh after loading in its redraw-only form: canvas, panels,
  // caption and readouts show the restored document, and the combo selects
  // the current object. The history holds its busy flag meanwhile, so the
  // control writes of the refresh record no step.
  virtual void refreshAfterRestore() {}
};

}  // namespace qb::file
