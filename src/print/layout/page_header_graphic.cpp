#include "print/layout/page_header_graphic.h"

#include "data/label_content.h"
#include "data/run/source_cache.h"
#include "print/layout/label_row.h"

namespace qb::print {

render::SettledHeaderGraphic settleHeaderGraphicCopy(document::LabelDocument& document, int objectIndex,
                                                     int labelNumber,
                                                     const std::function<text::Moment()>& now) {
  data::RowValues row;
  readLabelRow(document, data::runSourceCache(), labelNumber, row);
  data::LabelContext context;
  context.device = data::OutputDevice::Printer;
  context.row = &row;
  context.now = now;
  context.headerPass = true;
  // A run state of its own: the header's serials are those of its label
  // and leave the run's last serial to the labels.
  data::LabelRunState run;
  run.dataRow = labelNumber;
  const data::LabelTexts texts = data::computeObjectTexts(document, run, context);
  return render::settleHeaderGraphic(document, texts, context, objectIndex);
}

}  // namespace qb::print
