#pragma once
// The content of one object of a page-header file for one header copy. The
// copy's number plays the part a label's number plays for the label's
// objects: it is the record of the object's data-source field and the count
// of its serial; dates and times are those of the moment it is drawn.
// Where a label leaves an object out, a header copy mostly ends: the objects
// after a field that has no record, or a serial that ran out, are not drawn
// in that copy.

#include <string>

#include "data/label_content.h"

namespace qb::data {

enum class HeaderStep {
  Draw,     // draw the object with `text`
  Leave,    // nothing to draw for it; the copy goes on
  EndCopy,  // the header copy ends before this object
};

struct HeaderContent {
  HeaderStep step = HeaderStep::Draw;
  // What the object shows: the text of a text, the data of a barcode or
  // code, the field value of a paragraph or of a picture read from a field.
  std::string text;
};

// Object i (1-based) of the header's own document, for the header copy
// whose number both `run.dataRow` and `context.copyNumber` hold;
// `context.row` has the fields of that record, `context.device` tells the
// printer (values typed at print time) from the preview (stored values).
// `copy` is the working copy the object will be drawn from: a paragraph
// typed at print time shows its stored lines through it on the preview.
// The only document state written is a serial's restart base.
HeaderContent headerObjectContent(document::LabelDocument& header, int index, document::LabelObject& copy,
                                  LabelRunState& run, const LabelContext& context);

}  // namespace qb::data
