#pragma once
// The connection group of a server window: labelled edit boxes two to a
// row (a password box masked), then the connect button.

#include <initializer_list>
#include <vector>

#include "platform/ui/control_names.h"

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace qb::app {

struct EditRow {
  platform::ControlName label;  // the label's name
  const char* caption;
  platform::ControlName edit;  // the edit box's name
  const char* text = "";
  bool password = false;
};

struct ConnectionEdits {
  QGroupBox* group = nullptr;
  QGridLayout* grid = nullptr;
  std::vector<QLineEdit*> edits;  // in the order of the rows
  QPushButton* connect = nullptr;
  int nextRow = 0;  // the grid row below the edits
};

// The group `caption` named 分组框1 with the edits and the button "连接(&E)"
// named `connectName`, at the right of the last row.
ConnectionEdits connectionEdits(const char* caption, std::initializer_list<EditRow> rows,
                                platform::ControlName connectName, QWidget* parent);

}  // namespace qb::app
