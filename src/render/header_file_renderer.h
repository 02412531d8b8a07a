#pragma once
// Draws the objects of a page-header file at the header's place on a page,
// in printer units (the preview draws through the same steps in 0.01 mm),
// each with its content worked out for the header copy being drawn.

#include "data/label_content.h"
#include "document/label_document.h"
#include "platform/gdi/device_context.h"

namespace qb::render {

// Draws every object of `header` (the header file's own document, its
// block placed at the origin) with the block's top-left corner at `at`, for
// the header copy whose number `run.dataRow` and `context.copyNumber` hold
// (see data::headerObjectContent). Hidden and non-printing objects are left
// out. False when an object ended the copy: what was drawn before it stays.
bool renderHeaderFileToPrinter(platform::gdi::DeviceContext& page, document::LabelDocument& header,
                               data::LabelRunState& run, const data::LabelContext& context,
                               platform::gdi::Point at);

}  // namespace qb::render
