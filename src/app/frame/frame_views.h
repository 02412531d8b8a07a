#pragma once
// The views that follow the document, as the undo history, the refresh
// after loading and the commands ask for them: what a label read from a
// file or restored from an undo step shows, the undo and redo buttons'
// pictures and the paste button's look. The main window's views implement
// it; nothing below the main window needs to know its controls.
#include "file/load_refresh.h"
#include "file/undo_view.h"

namespace qb::app {

class FrameViews : public file::LoadRefreshTargets, public file::UndoView {
 public:
  // 工具条_粘贴: the enabled look after a cut or copy, the disabled look
  // once the clipboard is emptied.
  virtual void showPasteButtonLook(bool enabledLook) = 0;
};

}  // namespace qb::app
