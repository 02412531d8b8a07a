#include "export/batch_export_run.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "data/barcode_rules.h"
#include "data/run/field_match.h"
#include "data/run/record_count.h"
#include "data/run/source_cache.h"
#include "document/content_modes.h"
#include "export/batch_export_values.h"
#include "export/code_picture.h"
#include "export/export_checks.h"
#include "export/export_file_names.h"
#include "export/picture_writing.h"
#include "platform/gbk_chars.h"
#include "platform/text.h"
#include "print/layout/print_count_bounds.h"
#include "print/run/data_stop.h"
#include "print/run/print_command.h"
#include "print/run/print_run.h"

namespace qb::exporting {

namespace {

using document::LabelObject;

struct RecordCount {
  std::int64_t records = 0;
  BatchExportEnd refused = BatchExportEnd::Finished;
  std::string why;
};

// The pictures to make: the records the data sources offer when the label
// reads one (at least one), else the label count of the print settings.
RecordCount countRecords(document::LabelDocument& document) {
  if (data::hasDataBoundObjects(document) != 0) {
    const data::CountReport counted = data::countBoundSourceRecords(document);
    if (!counted.stoppedSources.empty())
      return {0, BatchExportEnd::CountFailed, counted.stoppedSources.front()};
    // Each binding reads its field where the source holds it now, as a print does.
    const std::vector<data::LostField> lost =
        data::matchBoundFields(document, {true, counted.unreachableSources});
    if (!lost.empty())
      return {0, BatchExportEnd::CountFailed, data::lostFieldsText(lost) + data::lostFieldsPrintNote()};
    const int records = print::countPrintableRecords(document);
    if (records == -1) return {0, BatchExportEnd::NoPrintableRecords, {}};
    return {records == 0 ? 1 : records, BatchExportEnd::Finished, {}};
  }
  const std::int32_t count = document.labelSettings.labelQuantity;
  const print::CountBound& bound = print::countBound(print::CountBox::LabelQuantity);
  if (count > bound.most)
    return {0, BatchExportEnd::CountRefused,
            platform::gbk(bound.caption) + platform::gbk("超出范围（最多 ") + std::to_string(bound.most) +
                platform::gbk("），图片不能导出！")};
  return {count, BatchExportEnd::Finished, {}};
}

// Fixed content and content typed at print time make one picture.
bool makesOnePicture(const LabelObject& o) {
  using Mode = document::BarcodeContentMode;
  static_assert(static_cast<int>(Mode::InputAtPrint) ==
                static_cast<int>(document::Code2DContentMode::InputAtPrint));
  const int mode = isLinearBarcode(o) ? o.barcode().contentMode : o.code2d().contentMode;
  return mode == static_cast<int>(Mode::Fixed) || mode == static_cast<int>(Mode::InputAtPrint);
}

class PictureWriter {
 public:
  PictureWriter(const BatchExportSettings& settings, const LabelObject& object,
                const render::OutputResolution& units)
      : settings_(settings), object_(object), units_(units), canvas_(units) {
    if (settings.type != PictureType::Emf)
      sized_ = canvas_.resize(object.points[1].x - object.points[0].x,
                              object.points[1].y - object.points[0].y, pictureResolutionOf(object));
  }

  // Writes the picture of `text` under `name`; false when it was not written.
  bool write(const std::string& name, const std::string& text, BatchExportReport& report) {
    const std::string path =
        settings_.folder + unusedName(fileNameFromText(name)) + pictureExtension(settings_.type);
    if (!writePicture(path, text)) {
      report.failedFiles.push_back(path);
      return false;
    }
    ++report.written;
    return true;
  }

 private:
  // Two records whose data name the same file (the same code twice, or
  // names that differ only in what a file name cannot hold) each keep their
  // picture: a name this run has written already gets the first number
  // after it that the run has not ("code-2", "code-3", …).
  std::string unusedName(const std::string& name) {
    std::string candidate = name;
    for (std::int64_t number = 2; !written_.insert(platform::toUpperAscii(candidate)).second; ++number)
      candidate = name + "-" + std::to_string(number);
    return candidate;
  }

  bool writePicture(const std::string& path, const std::string& text) {
    if (settings_.type == PictureType::Emf)
      return writeCodeMetafile(path, object_, text, MetafileKind::Enhanced, units_);
    if (!sized_) return false;
    canvas_.clear();
    if (!drawCode(canvas_, object_, text)) return false;
    const BarcodePicture picture = canvas_.picture();
    switch (settings_.type) {
      case PictureType::Bmp:
        return writeBmpPicture(path, picture);
      case PictureType::Jpeg:
        return writeJpegPicture(path, picture);
      case PictureType::Tiff:
        return writeTiffPicture(path, picture, TiffDepth::Grey8);
      case PictureType::Emf:
        break;
    }
    return false;
  }

  const BatchExportSettings& settings_;
  const LabelObject& object_;
  const render::OutputResolution units_;
  ExportCanvas canvas_;
  bool sized_ = true;                        // the canvas holds the box at its resolution
  std::unordered_set<std::string> written_;  // the names taken, in upper case
};

// The name of a single picture: the code's stored data as it is, or the
// start name alone.
std::string singlePictureName(const LabelObject& o, const BatchExportSettings& settings) {
  if (!settings.nameByData) return settings.startName;
  return isLinearBarcode(o) ? o.barcode().data : o.code2d().data;
}

void recordLoop(render::DesignContext& design, int index, const BatchExportSettings& settings,
                BatchExportProgress* progress, BatchExportReport& report) {
  document::LabelDocument& document = design.document();
  data::SourceCache& cache = data::runSourceCache();
  // The run draws from a copy taken now; the values are computed on the
  // live object, whose serial state the end of the run puts back.
  const LabelObject object = document.objectList[static_cast<size_t>(index - 1)].object;
  PictureWriter writer(settings, object, design.resolution());
  ExportValueRun values;
  for (std::int64_t i = 1; i <= report.records; ++i) {
    if (progress && progress->stopRequested()) {
      report.end = BatchExportEnd::Stopped;
      return;
    }
    const data::ContentValue v = computeExportValue(document, cache, index, i, values);
    if (v.isStop()) {
      if (!v.text.empty()) cache.reportOnce(v.text);
      report.end = BatchExportEnd::DataStopped;
      return;
    }
    if (v.drawn())
      writer.write(settings.nameByData ? v.text : numberedName(settings.startName, i), v.text, report);
    if (progress) progress->recordPassed(i, report.records);
  }
}

}  // namespace

const char* pictureExtension(PictureType type) {
  switch (type) {
    case PictureType::Bmp:
      return ".bmp";
    case PictureType::Jpeg:
      return ".jpg";
    case PictureType::Tiff:
      return ".tif";
    case PictureType::Emf:
      break;
  }
  return ".emf";
}

BatchExportReport exportBarcodeImageBatch(print::PrintRun& run, render::DesignContext& design,
                                          const BatchExportSettings& settings,
                                          BatchExportProgress* progress) {
  document::LabelDocument& document = design.document();
  BatchExportReport report;
  const int index = document.currentObject;
  const RecordCount count = countRecords(document);
  report.end = count.refused;
  report.refusal = count.why;
  if (report.end != BatchExportEnd::Finished) return report;
  report.records = count.records;
  run.resetPrintRun(design);
  data::SourceCache& cache = data::runSourceCache();
  data::openSourcesForRun(document, cache, data::defaultBarcodeRules());
  LabelObject& live = document.objectList[static_cast<size_t>(index - 1)].object;
  const LabelObject backup = live;
  if (makesOnePicture(live)) {
    report.records = 1;
    PictureWriter(settings, live, design.resolution())
        .write(singlePictureName(live, settings), storedCodeText(document, index), report);
    if (progress) progress->recordPassed(1, 1);
  } else {
    recordLoop(design, index, settings, progress, report);
  }
  report.dataMessages = print::runDataMessages(cache);
  run.resetPrintRun(design);
  document.objectList[static_cast<size_t>(index - 1)].object = backup;
  return report;
}

}  // namespace qb::exporting
