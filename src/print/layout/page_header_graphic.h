#pragma once
// The graphic page header on the printer: the design's header object with
// the content of the label the header shows (its data row, serials and
// dates for that label number), settled on the job's thread.

#include <functional>

#include "document/label_document.h"
#include "render/label_renderer.h"
#include "text/moment.h"

namespace qb::print {

// What object `objectIndex` draws as the header of label `labelNumber`:
// the label's row is read and its texts worked out here.
render::SettledHeaderGraphic settleHeaderGraphicCopy(document::LabelDocument& document, int objectIndex,
                                                     int labelNumber,
                                                     const std::function<text::Moment()>& now);

}  // namespace qb::print
