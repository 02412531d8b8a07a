#pragma once
// The property panel's pages as data: every control with its name, kind,
// caption, items and place, page by page in the order of 选择夹2. The widget
// builder and the headless panel of the tests are both made from it.
#include <string>
#include <vector>

#include "platform/ui/control_names.h"

namespace qb::editor {

enum class ControlKind {
  Caption,    // a plain text (its name may be empty)
  Edit,       // one-line edit box
  Spin,       // edit box with up and down buttons
  Combo,      // drop-down list
  EditCombo,  // combo whose text can be typed
  Check,
  Radio,
  Button,
  Colour,   // colour picker
  Toolbar,  // buttons in a row; caption lists them separated by '|'
  Tabs,     // tab control; caption lists the pages separated by '|'
  Frame,    // a box holding further controls
  TextBox,  // multi-line edit box
  Picture,  // a small picture that answers a left-button press
};

struct ComboItem {
  std::string text;  // UTF-8
  int value = 0;
};

// Where a row's control goes: onto the page itself (no container), into a
// frame, or onto a page of a tab control.
struct ControlPlace {
  platform::ControlName container;  // the frame or the tab control; empty: the page
  int tabPage = -1;                 // the tab control's page; -1 for a frame
  bool onPage() const { return container.empty(); }
  auto operator<=>(const ControlPlace&) const = default;
};

struct ControlEntry {
  ControlKind kind = ControlKind::Caption;
  platform::ControlName name;  // objectName; empty: an unnamed control
  std::string caption;         // the control's text, or the caption before a box
  int width = 0;               // pixels; 0 the kind's own width
  bool sameRow = false;        // continues the row of the control before it
  ControlPlace parent{};
  std::vector<ComboItem> items{};
  int start = -1;  // the item a combo shows before anything chose one; -1 none
  int rows = 1;    // rows of height: frames, tab controls, text boxes
  int group = 0;   // radios of one group on a page uncheck each other when clicked
  // What a screen reader says for a control whose caption is a sign or a
  // single letter (">" for the middle alignment); empty: the caption.
  std::string spoken{};
  // The text an edit box starts with before any object fills it.
  std::string starts{};
};

struct PageTable {
  std::string caption;
  std::vector<ControlEntry> controls;
};

// The 16 pages of 选择夹2: 0 "无", 1 "页面", then ObjectType + 1.
const std::vector<PageTable>& propertyPages();
// The control of that name on any page; nullptr when there is none.
const ControlEntry* findControlEntry(platform::ControlName name);

// Page numbers of 选择夹2.
inline constexpr int kLockedPage = 0;
inline constexpr int kLabelPage = 1;

// Item lists shared by several pages.
const std::vector<ComboItem>& penTypeItems();
const std::vector<ComboItem>& hatchItems();
const std::vector<ComboItem>& gradientDirectionItems();
const std::vector<ComboItem>& fontSizeItems();
const std::vector<ComboItem>& fontFaceItems();
const std::vector<ComboItem>& serialStyleItems();

// hatchStyleToComboIndex: the hatch combo's index that shows a brush style
// code; 0 ("无底纹") for a code the list does not hold.
int hatchStyleToComboIndex(int code);

}  // namespace qb::editor
