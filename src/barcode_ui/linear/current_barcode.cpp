#include "barcode_ui/linear/current_barcode.h"

#include "platform/numbers.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {

document::LayerEntry* currentEntry(document::LabelDocument& doc) {
  const int n = doc.currentObject;
  if (n < 1 || n > int(doc.objectList.size())) return nullptr;
  return &doc.objectList[size_t(n - 1)];
}

document::LayerEntry* changeableEntry(document::LabelDocument& doc) {
  if (platform::controlEventsSuppressed()) return nullptr;
  document::LayerEntry* entry = currentEntry(doc);
  return entry && entry->hidden != 1 ? entry : nullptr;
}

document::LayerEntry* currentBarcode(document::LabelDocument& doc) {
  document::LayerEntry* entry = currentEntry(doc);
  return entry && entry->object.objectType() == document::ObjectType::Barcode ? entry : nullptr;
}

QString floatText(float value) { return QString::fromStdString(platform::formatG(double(value), 6)); }

}  // namespace qb::barcode_ui
