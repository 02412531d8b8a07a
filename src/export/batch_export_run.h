#pragma once
// The batch export of the current code: one picture per record of the
// label's data sources, or per serial step of the label count, written into
// one folder and named by a start name and the record number or by the
// code's own data; a code whose content is fixed or typed at print time
// gives one picture. The run polls its progress between pictures, so that a
// long batch shows how far it is and can be stopped, and it ends with the
// document as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "document/label_document.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::exporting {

// The items of 图片类型组合框, in their order.
enum class PictureType { Bmp = 0, Jpeg = 1, Tiff = 2, Emf = 3 };

// ".bmp", ".jpg", ".tif", ".emf".
const char* pictureExtension(PictureType type);

struct BatchExportSettings {
  std::string folder;     // model path (GBK) ending in a separator
  std::string startName;  // GBK, blanks trimmed
  bool nameByData = false;
  PictureType type = PictureType::Emf;
};

// The window's side of a running batch.
class BatchExportProgress {
 public:
  virtual ~BatchExportProgress() = default;
  // Asked before every record: the window lets its events through and
  // answers whether the user asked to stop.
  virtual bool stopRequested() = 0;
  // After every record (written, skipped or failed).
  virtual void recordPassed(std::int64_t record, std::int64_t records) = 0;
};

enum class BatchExportEnd {
  Finished,            // every record was passed
  Stopped,             // the user stopped the run
  DataStopped,         // a data source failed: the records after it were not read
  NoPrintableRecords,  // a bound data source has no record: nothing was opened
  CountRefused,        // the label count is beyond its bound: nothing was opened
  CountFailed,         // a data source could not be counted: nothing was opened
};

struct BatchExportReport {
  BatchExportEnd end = BatchExportEnd::Finished;
  std::int64_t records = 0;              // the records the run was to pass
  std::int64_t written = 0;              // pictures written
  std::vector<std::string> failedFiles;  // pictures not written (model paths)
  std::string dataMessages;              // what the data sources reported (GBK, one a line)
  std::string refusal;                   // GBK, for CountRefused and CountFailed

  // The run reached its end and every picture it made was written.
  bool succeeded() const { return end == BatchExportEnd::Finished && failedFiles.empty(); }
};

// Runs the batch over the document's current object, which the caller has
// checked (export_checks.h), reading its sources through `run`. `progress`
// may be null.
BatchExportReport exportBarcodeImageBatch(print::PrintRun& run, render::DesignContext& design,
                                          const BatchExportSettings& settings,
                                          BatchExportProgress* progress = nullptr);

}  // namespace qb::exporting
