#pragma once
// What a run of the label reads, checked before anything is drawn, the same
// for a print and for print to images: the counts it uses within their
// bounds, the bound sources counted, and every binding matched by its
// field's name to the column the source holds it at now. A field the
// source no longer holds is no other column's to print.

#include <optional>
#include <string>

#include "data/run/record_count.h"
#include "document/label_document.h"

namespace qb::print {

struct BoundDataCheck {
  // Why the run cannot start (GBK, the message shown, an error); nothing
  // when it can.
  std::optional<std::string> refusal;
  data::CountReport counted;  // the bound sources' count, for the run to go on from
};

BoundDataCheck checkBoundData(document::LabelDocument& document);

}  // namespace qb::print
