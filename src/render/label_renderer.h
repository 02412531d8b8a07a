#pragma once
// Draws one label of a print job at the place of its slot on the printer
// page: the label's background, every printable object in drawing order with
// the label's computed texts, then the label's own cut marks. The page works
// in printer units: printer dots with the pixel driver, else 0.01 mm (the
// caller sets the page's mapping to match).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "barcode/linear/data_check.h"
#include "data/label_content.h"
#include "document/label_document.h"
#include "platform/gdi/device/device_context.h"
#include "platform/gdi/geometry/output_resolution.h"
#include "render/barcode/raster_surface_symbols.h"
#include "render/drawing_run.h"

namespace qb::render {

// What the printer does with a linear barcode whose data fails its check.
enum class BarcodeCheckAction { Fix, Skip, End };
// Asked with the failed check and the 1-based index of the barcode object.
using BarcodeCheck = std::function<BarcodeCheckAction(const barcode::BarcodeCheckResult&, int objectIndex)>;

struct LabelSlot {
  float labelX = 0.0f;  // top-left corner of the slot, 0.01 mm
  float labelY = 0.0f;
  int cutLineStyle = 0;       // 1 registration marks and 2 frames are drawn here
  float cutLineWidth = 0.0f;  // mm
  int cutLineColour = 0;
  // The production mark of the page number: the text of the object at
  // markObjectIndex goes to firstMarkText on the page's first label, else to
  // lastMarkText.
  bool firstOnPage = false;
  std::string* firstMarkText = nullptr;
  std::string* lastMarkText = nullptr;
  // Asked for each linear barcode whose data fails its check, and for each
  // code that cannot print as asked (data that makes no symbol, a symbol
  // past the label's edge); null prints the data unchecked.
  const BarcodeCheck* barcodeCheck = nullptr;
  // The printer units the label is drawn in: where a symbol's modules land.
  platform::gdi::OutputResolution units{};
};

enum class LabelOutcome { Drawn = 1, Stopped = 0 };

// `texts` are the label's computed texts (one per object). A stop marker
// ends the label (and the job) at once; a skip marker or an empty text
// leaves the object out.
// Hidden, non-printing and page-header objects are left out as
// data::filterObject says for `context`. Settles the label, then draws it.
LabelOutcome renderLabelToPrinter(platform::gdi::DeviceContext& page, const document::LabelDocument& document,
                                  const data::LabelTexts& texts, const data::LabelContext& context,
                                  const LabelSlot& slot, const DrawingRun& run = {});

// A label settled for drawing: every object that prints with the text it
// draws, after the stop markers, the barcode checks (and their prompts) and
// the page-number mark. Drawing it reads nothing but the document, so that
// it can be drawn on another thread than the one that settled it. A
// stopped label keeps the objects before the one that stopped it.
struct SettledLabel {
  struct Object {
    int index = 0;  // 1-based
    std::string text;
    // The two-dimensional symbol the check encoded, drawn as it is.
    std::shared_ptr<const EncodedSymbol> symbol{};
  };
  LabelOutcome outcome = LabelOutcome::Drawn;
  data::OutputDevice device = data::OutputDevice::Printer;
  std::vector<Object> objects;
};

// Polled before each object is settled; true ends the label as stopped.
using SettleInterrupt = std::function<bool()>;

// Decides what the label draws at the slot for `context.device` (the mark
// texts are written here, the slot's barcode check asked). On page images
// a picture whose data row holds no path still draws (it marks the page).
SettledLabel settleLabel(const document::LabelDocument& document, const data::LabelTexts& texts,
                         const data::LabelContext& context, const LabelSlot& slot,
                         const SettleInterrupt& interrupt = {});
// Draws a settled label at its slot on the printer's page: its background,
// its objects, its cut marks; a stopped one without its cut marks.
void drawSettledLabel(platform::gdi::DeviceContext& page, const document::LabelDocument& document,
                      const SettledLabel& label, const LabelSlot& slot, const DrawingRun& run);

// The object a graphic page header draws for one label, settled: whether it
// draws (with which text), is left out, or stops the header.
struct SettledHeaderGraphic {
  enum class Step { Draw, Leave, Stop } step = Step::Stop;
  std::string text;
  data::OutputDevice device = data::OutputDevice::Printer;
};
// Settles object `index` (1-based) as the page header of the label whose
// texts `texts` are; Stop when the object does not exist or its content
// stops the label.
SettledHeaderGraphic settleHeaderGraphic(const document::LabelDocument& document,
                                         const data::LabelTexts& texts, const data::LabelContext& context,
                                         int index);
// Draws the settled header object alone, its top-left corner at `topLeft`
// in printer units. False when it stopped the header.
bool drawSettledHeaderGraphic(platform::gdi::DeviceContext& page, const document::LabelDocument& document,
                              int index, const SettledHeaderGraphic& settled, platform::gdi::Point topLeft,
                              const DrawingRun& run);

// The object's extent across and down in whole 0.01 mm (second point minus
// first).
float headerObjectWidth(const document::LabelObject& object);
float headerObjectHeight(const document::LabelObject& object);

}  // namespace qb::render
