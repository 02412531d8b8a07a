#pragma once
// What the data-source pickers of the property panels and the data-source
// tree show, the lookup of a source by name, and the repair of bindings
// after the object list or a definition changed. The windows fill their
// controls from these lists.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/label_document.h"

namespace qb::data {

// The first object (1-based) of that name whose definition is connected
// (kind not 0), whatever its type; -1 when there is none.
int findDataSourceObject(const document::LabelDocument& document, std::string_view name);

// The field number a binding stores for the chosen field at `position`
// (from 1 in fieldNames) of source object `sourceIndex`: the position for a
// text file, the kind's fieldNumbers entry otherwise; 0 for anything else.
std::int32_t sourceFieldNumber(const document::LabelDocument& document, int sourceIndex, int position);

// Every binding whose source or field is gone falls back to the object's
// plain content (source and field names emptied, the number kept); every
// other binding, and every data-source element of combined data whose field
// the definition chooses, gets its field number from the source's current
// definition. A binding that stores no field name keeps its number.
void repairSourceBindings(document::LabelDocument& document);

struct PickerItem {
  std::string text;    // GBK
  std::int32_t value;  // the source's position in the object list; 0 "not connected"
};

// A source picker's items: "＠不连接" (value 0, the current item), then every
// data-source object by name, in list order.
std::vector<PickerItem> sourcePickerItems(const document::LabelDocument& document);

struct TreeNode {
  std::string text;
  std::int32_t image;
  std::int32_t value;
  int parent;  // index into the node list; -1 for the root
};

struct SourceTree {
  std::vector<TreeNode> nodes;  // in display order: the root is item 0
  int currentItem = -1;         // the node of the current object, -1 none
};

// The data-source tree: "全部数据源", then per source its display name with
// its kind, record-count and field-count nodes.
SourceTree buildSourceTree(const document::LabelDocument& document);

}  // namespace qb::data
