#include "export/export_checks.h"

#include "document/content_modes.h"

namespace qb::exporting {

namespace {

constexpr const char* kChooseBarcode = "请选择要导出的条码！";
constexpr const char* kNoCombinedData = "不支持组合数据的导出！";

}  // namespace

const document::LayerEntry* currentEntry(const document::LabelDocument& document) {
  const int i = document.currentObject;
  if (i < 1 || i > static_cast<int>(document.objectList.size())) return nullptr;
  return &document.objectList[static_cast<size_t>(i - 1)];
}

bool isLinearBarcode(const document::LabelObject& object) {
  return object.objectType() == document::ObjectType::Barcode;
}

const char* exportRefusal(const document::LabelDocument& document, ExportUse use) {
  const document::LayerEntry* entry = currentEntry(document);
  if (!entry) return kChooseBarcode;
  const document::LabelObject& o = entry->object;
  if (!isLinearBarcode(o) && o.objectType() != document::ObjectType::Code2D) return kChooseBarcode;
  if (entry->hidden == 1 || (use == ExportUse::Batch && entry->nonPrinting == 1)) return kChooseBarcode;
  // Both records are looked at whatever the type: the one the object does
  // not use may still say combined data.
  constexpr int kCombined = static_cast<int>(document::BarcodeContentMode::Combined);
  static_assert(kCombined == static_cast<int>(document::Code2DContentMode::Combined));
  if (o.barcode().contentMode == kCombined || o.code2d().contentMode == kCombined) return kNoCombinedData;
  return nullptr;
}

}  // namespace qb::exporting
