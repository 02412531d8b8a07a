#include "export/batch_export_values.h"

#include "data/run/field_fetch.h"
#include "document/content_modes.h"
#include "export/export_checks.h"

namespace qb::exporting {

namespace {

bool boundToField(const document::LabelObject& o) {
  constexpr int kSourceField = static_cast<int>(document::BarcodeContentMode::SourceField);
  static_assert(kSourceField == static_cast<int>(document::Code2DContentMode::SourceField));
  return (isLinearBarcode(o) ? o.barcode().contentMode : o.code2d().contentMode) == kSourceField;
}

// A batch export takes a restart count of 2 or less as no restart at all
// (printing restarts every 2 steps at 2). The run puts the object back
// when it ends.
constexpr std::int32_t kFewestExportRestartSteps = 3;

void keepExportRestartRule(document::LabelObject& o) {
  document::SerialSettings& s = isLinearBarcode(o) ? o.barcode().serial : o.code2d().serial;
  if (s.thresholdOn != 0 && s.threshold < kFewestExportRestartSteps) s.thresholdOn = 0;
}

}  // namespace

data::ContentValue computeExportValue(document::LabelDocument& document, data::SourceCache& cache,
                                      int objectIndex, std::int64_t recordNumber, ExportValueRun& run) {
  const auto record = static_cast<std::int32_t>(recordNumber);
  run.row.clear();
  keepExportRestartRule(document.objectList[static_cast<size_t>(objectIndex - 1)].object);
  if (boundToField(document.objectList[static_cast<size_t>(objectIndex - 1)].object))
    run.row.setObjectValue(objectIndex, data::fetchFieldValue(document, cache, objectIndex, record));
  data::LabelContext context;
  context.device = data::OutputDevice::Bitmap;
  // Each picture is one record and one copy: a serial that counts copies
  // steps from picture to picture like one that counts records.
  context.copyNumber = record;
  context.row = &run.row;
  context.contentLimit = run.contentLimit;
  run.state.dataRow = record;
  return data::computeObjectText(document, objectIndex, run.state, context);
}

}  // namespace qb::exporting
