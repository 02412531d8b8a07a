/*
 * Takes a page header kept in a file of its own from the label's settings to drawable copies. The
 * objects read are moved into a HeaderFileRun once; that document is then settled anew for each
 * copy number, its data row read first and the contents worked out from it.
 */
#include "print/layout/header_file_run.h"

#include "data/run/source_cache.h"
#include "print/layout/label_row.h"
#include "render/header_file_renderer.h"

namespace qb::print {

bool printsHeaderFile(const document::LabelDocument& label) {
  const document::LabelSettings& settings = label.labelSettings;
  return settings.printHeader == 1 &&
         settings.header.kind == static_cast<std::int32_t>(document::HeaderKind::File);
}

std::string labelHeaderFilePath(const document::LabelDocument& label) {
  return file::headerFilePath(label.labelSettings.header.filePath, label.currentFilePath);
}

HeaderFileRun prepareHeaderFile(const document::LabelDocument& label, file::HeaderFileRead read,
                                const document::TextTranslator& translate) {
  HeaderFileRun run;
  // The default `loaded` of false goes back here, and settlePageHeader tests it before asking for
  // any copy.
  if (!read.read) return run;
  run.loaded = true;
  run.document.currentFilePath = label.currentFilePath;
  run.document.objectList = std::move(read.objects);
  // With no block returned, `run.block` keeps its default value.
  if (const auto block = file::moveHeaderObjectsToOrigin(run.document.objectList)) run.block = *block;
  file::renumberHeaderObjectNames(label.objectList, run.document.objectList, translate);
  return run;
}

render::SettledHeaderFile settleHeaderFileCopy(HeaderFileRun& header, int copyNumber,
                                               data::OutputDevice device,
                                               const std::function<text::Moment()>& now) {
  data::RowValues row;
  readLabelRow(header.document, data::runSourceCache(), copyNumber, row);
  data::LabelContext context;
  context.device = device;
  context.copyNumber = copyNumber;
  // The context only points at the row, so the row must live until settleHeaderFile returns.
  context.row = &row;
  context.now = now;
  // A run state of its own, as the graphic header has: the header's serials
  // count by their copy and leave the run's last serial to the labels.
  data::LabelRunState run;
  run.dataRow = copyNumber;
  return render::settleHeaderFile(header.document, run, context);
}

}  // namespace qb::print
