#pragma once
// Opening label design files (.qbx). The file is checked whole before the
// caller's document changes: a refusal shows its message and leaves the
// document as it was.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/label_document.h"
#include "document/object_names.h"
#include "file/open_prompts.h"

namespace qb::file {

// What the data-source side found for quantities taken from a field.
enum class QuantityCheck {
  Usable,       // the field gives a sum of at least 1
  NotUsable,    // the query ran and gave no usable sum
  Unreachable,  // the source could not be opened or asked
};

struct OpenOptions {
  // Without prompts a protected label cannot be opened.
  OpenPrompts* prompts = nullptr;
  // Set by the template previews: a protected label is reported, not read,
  // and aliases stay as stored.
  bool noPrompt = false;
  document::TextTranslator translate;
  std::string messageCaption = "Quilbar:";
  std::function<std::optional<document::FontFaceDetails>(const std::string& face)> findInstalledFont;
  // Measures for files of early versions (see ReadContext); the reference
  // screen answers the text heights when none is given.
  std::function<float(const std::string& text, const document::FontSpec& font)> textHeight;
  std::function<float()> panelModuleWidth;
  std::function<std::int32_t()> printerNominalDpi;
  // Sums the quantity field of the named data-source object of the document
  // just read. Without it the source counts as unreachable.
  std::function<QuantityCheck(const document::LabelDocument&, const document::LayerEntry& source,
                              const document::QuantitySettings&)>
      checkQuantity;
};

struct OpenResult {
  bool opened = false;          // the document was read (or a protected preview)
  bool protectedLabel = false;  // no-prompt open of a label with a password
};

// A label file begins with its tag and ends with its trailer mark (int32).
inline constexpr std::size_t kLabelTagLength = 7;
inline constexpr std::size_t kLabelTrailerLength = 4;

// True when the image starts with the label files' tag and ends with their
// trailer mark.
bool isFramedLabelImage(std::string_view image);

// True when `path` ends in ".qbx", in any letter case.
bool endsWithLabelExtension(std::string_view path);

// Adds ".qbx" to `path` when it does not end so (in any letter case), then
// reads that file into `document`, whose file path becomes `path`.
OpenResult openLabelFile(std::string& path, document::LabelDocument& document, const OpenOptions& options);

// Reads a file image already in memory.
OpenResult readLabelImage(std::string_view image, document::LabelDocument& document,
                          const OpenOptions& options);

}  // namespace qb::file
