#pragma once
// Which paper of a printer a page goes on. A queue is asked for a paper by
// name: one of its own papers when the page is one of them (a driver of
// fixed sizes, as label printers' drivers often are, takes nothing else;
// given a size of its own it prints on its default paper, cut), else the
// page's own size. A page that no paper of the printer holds is told
// apart, so that it is not sent without a word; sent all the same (the
// user let it), it goes on the largest paper the printer takes, cut.

#include <cstdint>
#include <string>

#include "platform/print/printer.h"

namespace qb::platform::gdi {

// How far a page and a paper may differ on each side and still be one
// size, in 0.1 mm: CUPS's own tolerance when it matches sizes (0.5 mm).
inline constexpr int32_t kPaperToleranceTenthMm = 5;

enum class PaperFit {
  Listed,     // one of the printer's papers
  Custom,     // a size of its own, which the printer takes
  Unknown,    // the printer tells no sizes: the page's own size is asked for
  NotListed,  // the printer takes only its own papers, none of this size
  TooLarge,   // wider or longer than the printer's largest paper
};

struct PaperChoice {
  PaperFit fit = PaperFit::Unknown;
  // The paper the queue is asked for: its own name for it, or the page's
  // size ("Custom.60x40mm"); for a page too large, the largest paper, or
  // the page cut to the largest size ("Custom.103.8x297mm").
  std::string name;
  // The largest paper the printer takes, 0.1 mm (0 when it tells none):
  // the widest and the longest size when it takes sizes of its own, else
  // its largest paper.
  PaperSize largest;
};

// The paper for a portrait page of `width` x `height` (0.1 mm).
PaperChoice choosePaper(const PrinterInfo& printer, int32_t width, int32_t height);

// The name a queue knows a page's own size by ("Custom.60x40mm").
std::string customPaperName(int32_t width, int32_t height);

}  // namespace qb::platform::gdi
