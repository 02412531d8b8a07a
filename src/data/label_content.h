#pragma once
// The content of every object for one label: fixed texts, serial numbers,
// dates and times, data-source values, values typed at print time and
// combined data, each followed by the object's own data processing and
// affixes. The print engine calls computeObjectTexts once per label printed,
// previewed or written to an image, the design canvas once per redraw with
// a design-time context: what a label shows is decided here alone.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/barcode_rules.h"
#include "data/content_value.h"
#include "data/row_data.h"
#include "document/label_document.h"
#include "text/data_processing.h"
#include "text/moment.h"

namespace qb::data {

enum class OutputDevice { Preview = 0, Printer = 1, Bitmap = 2 };

// What the print engine keeps from label to label of one run.
struct LabelRunState {
  std::int32_t dataRow = 0;  // 1 for the first data row of the run
  std::string serialText;    // the last serial value computed
  std::string checkDigit;    // the check digit of the last EAN/UPC serial value
};

// [dbshow], how the design canvas shows a bound object.
inline constexpr int kShowFieldNames = 1;
inline constexpr int kShowPreviewRow = 2;

// The design canvas's label: what only a print run knows is shown as the
// designer sees it. A bound object shows its field's name (a text) or the
// preview row its source keeps, else its stored content; a serial and a text
// typed at print time show what the object stores; a combined serial its
// start and a combined field the preview row's value. Every visible object
// takes part, printing or not, and nothing in the document changes.
struct DesignTime {
  int dataSourceDisplay = kShowPreviewRow;  // kShowFieldNames, kShowPreviewRow or neither
};

struct LabelContext {
  OutputDevice device = OutputDevice::Preview;
  // Set for the design canvas (then `device` is Preview and `row` null).
  std::optional<DesignTime> design;
  int copyNumber = 1;                     // the label's copy within its data row, from 1
  const RowData* row = nullptr;           // null: every field is empty
  const BarcodeRules* barcode = nullptr;  // null: defaultBarcodeRules()
  std::function<text::Moment()> now;      // the clock; null reads the platform clock
  // The first object appended from a page-header file (1-based); 0 when
  // there is none.
  int headerObjectStart = 0;
  // The page header's own pass: its graphic object gets a text like a
  // label's objects instead of being left out.
  bool headerPass = false;
  // The longest a combined result or processed text may grow (bytes); an
  // object whose value would pass it stops the job with its reason
  // (content_limit.h). A run takes it from the settings once.
  std::size_t contentLimit = text::kDefaultContentLimit;
};

// One entry per object of the object list: entry i - 1 for object i. An
// entry left as the empty text was not computed and is not drawn.
using LabelTexts = std::vector<ContentValue>;

// Computes the texts of one label. The only document state written is the
// restart base (`wrapBase`) of the serials (never at design time).
LabelTexts computeObjectTexts(document::LabelDocument& document, LabelRunState& run,
                              const LabelContext& context);

// The text of object i (1-based) alone on a label: a text, linear barcode or
// two-dimensional code whose content is not combined data (which needs the
// other objects' texts); an empty text for any other object. Its serial's
// restart base is updated as by computeObjectTexts.
ContentValue computeObjectText(document::LabelDocument& document, int index, LabelRunState& run,
                               const LabelContext& context);

enum class ObjectFilter { Take, Skip, EndPass };

// Whether object i (1-based) gets a text on a label: hidden and non-printing
// objects and the page-header graphic are skipped; the objects of a page-
// header file end the pass.
ObjectFilter filterObject(const document::LabelDocument& document, int index, const LabelContext& context);

// The text processed by the object's own data processing (paragraph, text,
// barcode and two-dimensional code objects); unchanged for other types.
// Nothing when the processed text would pass `limit` bytes.
std::optional<std::string> processObjectText(const document::LabelDocument& document, int index,
                                             std::string_view text, std::size_t limit);
// processObjectText within text::kDefaultContentLimit, empty past it.
std::string applyObjectDataProcessing(const document::LabelDocument& document, int index,
                                      std::string_view text);

// The moment the clock of the context gives.
text::Moment contextNow(const LabelContext& context);

}  // namespace qb::data
