#pragma once
// The graphic page header on the printer: the design's header object drawn
// alone with the content of the label the header shows (its data row,
// serials and dates for that label number).

#include <functional>

#include "document/label_document.h"
#include "platform/gdi/device_context.h"
#include "text/moment.h"

namespace qb::print {

// Draws object `objectIndex` for label `labelNumber` at `at` (printer
// units); false when it could not be drawn.
bool drawHeaderGraphicOnPrinter(platform::gdi::DeviceContext& dc, document::LabelDocument& document,
                                int objectIndex, int labelNumber, platform::gdi::Point at,
                                const std::function<text::Moment()>& now);

}  // namespace qb::print
