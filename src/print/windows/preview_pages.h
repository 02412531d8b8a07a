#pragma once
// The preview's pages: a page of a prepared run (print/run/print_run.h)
// drawn on a canvas, settled as a printed page is and drawn from its plan.

#include "print/run/print_hooks.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

namespace qb::render {
class CanvasSurface;
}

namespace qb::print {

class PreviewPages {
 public:
  // The pages of `run` for the design's document.
  PreviewPages(PrintRun& run, render::DesignContext& design) : run_(run), design_(design) {}

  // Draws page `page` of the run on `canvas`, sized to the page at the
  // screen's scale: the labels of that page only (the pages before it are
  // counted, not drawn, and their records not read), then its number,
  // header and cut lines. 0 when a label's content stopped the page, or the
  // hooks' barcode check ended it.
  int draw(render::CanvasSurface& canvas, int page, const PrintHooks& hooks = {});

 private:
  PrintRun& run_;
  render::DesignContext& design_;
};

}  // namespace qb::print
