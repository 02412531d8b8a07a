#pragma once
// What the frame needs of subsystems built after it. Each owner installs its
// implementation when it is built; until then the frame shows the commands
// that need it disabled and skips the calls that only refresh a view.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qb::document {
struct LabelDocument;
}

namespace qb::render {
class DesignContext;
}

namespace qb::app {

// A print run as the print button, the print menu and print mode ask for it.
struct PrintRequest {
  bool print = true;          // false: preview
  int quantity = 0;           // 0: none given
  bool askPageRange = false;  // the print menu asks, the button does not
  // Nobody can answer a window (print mode without a display): the
  // input-and-print window and the barcode-check prompt are left out, the
  // values typed at print time stay empty and barcode data prints as it is.
  bool unattended = false;
  // Started as `quilbar -Print`: where the PDF went is said on standard
  // error only, so that a script or a file manager's action that prints in
  // a desktop session never waits for a click at the end.
  bool fromCommandLine = false;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // Prints (or previews) the open label; false when nothing was printed.
  virtual bool runPrintOrPreview(render::DesignContext& design, const PrintRequest& request) = 0;
};

struct FrameServices {
  PrintService* print = nullptr;  // the print engine
  // The undo history: how many snapshots it keeps, and a fresh start.
  std::function<void(int capacity)> setHistoryCapacity;
  std::function<void()> resetHistory;
  // The canvas view: full redraw after a settings change.
  std::function<void()> redrawCanvas;
  // Refreshing views after a label was read (canvas, panels, rulers).
  std::function<void()> refreshAfterLoad;
  // The colour tools: the palette's first or second colour applied to the
  // current object or the selection, which refreshes and records itself.
  std::function<void(std::optional<std::int32_t> first, std::optional<std::int32_t> second)>
      applyPaletteColour;
};

FrameServices& services();

// The design canvas's master redraw, for the rooms below the canvas: the
// slot the canvas fills as it is built. False while there is no canvas (a
// window opened without the designer's).
bool redrawDesignCanvas();

}  // namespace qb::app
