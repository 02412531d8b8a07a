#pragma once
// Two-dimensional codes that hold their data's own bytes (the ANSI mode of
// QR Code, Data Matrix and Aztec Code; PDF417, MicroPDF417 and MaxiCode
// always): a reader takes those bytes for GBK. A character GBK cannot hold
// is written in its GB18030 form, whole, but a reader that knows only GBK
// shows something else: the job says so, once.

#include <string>

#include "document/label_document.h"
#include "render/label_renderer.h"

namespace qb::print {

// The message (GBK) for the first object of the settled label that is such
// a code holding a character outside GBK; empty when there is none.
std::string gbkOnlyCodeNotice(const document::LabelDocument& document, const render::SettledLabel& label);

}  // namespace qb::print
