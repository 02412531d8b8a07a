#pragma once
// The content group of the linear barcode page and of the two-dimensional
// code page: one design on each page's own controls and record.
#include <functional>

#include "document/label_object.h"
#include "editor/panel/content_names.h"
#include "editor/properties/panel_events.h"

namespace qb::document {
struct LayerEntry;
}

namespace qb::editor {

class CanvasEditor;

struct CodeContentMembers;

class CodeContentEvents {
 public:
  // `linear`: the barcode page, whose serial styles and alphabets follow the
  // symbology and whose print-time length follows a fixed data length.
  CodeContentEvents(CanvasEditor& editor, bool linear, std::function<void()> openCombinedWindow);

  bool handle(const PanelEvent& event);

 private:
  bool clicked(platform::ControlName control);
  bool itemSelected(platform::ControlName control);
  bool textChanged(platform::ControlName control);

  void fixedRadio();
  void sourceRadio();
  void serialRadio();
  void inputRadio();
  void combinedRadio();
  void sourceChosen();
  void fieldChosen();
  void styleChosen();
  void alphabetTyped();
  void showFixedDataLength();
  void unbindCombos();
  bool tabsShowing(int page) const;
  void showTabs(int page);
  // The stored change is followed by its undo step; nothing for no change.
  void snapshotIf(bool changed);
  // The current object of this page's type, as its content members.
  bool members(CodeContentMembers& m, bool changeable);

  CanvasEditor& editor_;
  const ContentNames& n_;
  const document::ObjectType objectType_;
  const bool linear_;
  std::function<void()> openCombinedWindow_;
};

}  // namespace qb::editor
