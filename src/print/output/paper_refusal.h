#pragma once
// The question asked before a page goes to a printer that has no paper for
// it: a page wider or longer than the printer's largest paper (a sheet of
// labels sent to a label printer), or a page of a size the printer's
// driver does not list while it takes no other (it would print on its
// default paper, cut). Answered No, nothing is printed.

#include <cstdint>
#include <optional>

#include "platform/print/printer.h"
#include "print/output/page_output.h"

namespace qb::print {

// The question for a portrait page of `width` x `height` (0.1 mm) on
// `printer`; nothing when one of its papers holds the page.
std::optional<PaperRefusal> paperRefusalFor(const platform::gdi::PrinterInfo& printer, int32_t width,
                                            int32_t height);

}  // namespace qb::print
