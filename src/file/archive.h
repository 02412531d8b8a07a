#pragma once
// One archive type with a writing and a reading side, so that every record
// has a single transfer function that serves the writer and the reader and
// the two cannot drift. Conditions inside a transfer test values that were
// transferred before them, which both sides then hold alike.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/design_header.h"
#include "document/font_records.h"
#include "document/object_names.h"
#include "file/codec_buffer.h"

namespace qb::file {

// What the reading side needs beyond the bytes: the stream's version and
// build stamp (for the version gates), and the services that rebuild names
// and font details.
struct ReadContext {
  float version = document::kFormatVersion;
  std::int32_t buildStamp = document::kBuildStamp;
  document::TextTranslator translate;
  // Set for the template previews: aliases stay as read.
  bool noPrompt = false;
  // The installed font of a face, for text objects whose file holds no face
  // details; empty when the face is not installed.
  std::function<std::optional<document::FontFaceDetails>(const std::string& face)> findInstalledFont;
  // Set for undo snapshots, which the program wrote itself moments ago:
  // every value comes back exactly as stored, with no repairs and no names
  // rebuilt.
  bool asStored = false;
  // Measures that the forms of early files need (see legacy_measures.h);
  // the fixed reference screen answers where these are empty.
  std::function<float(const std::string& text, const document::FontSpec& font)> textHeight;
  // The narrow module width the barcode panel shows, for early EAN/UPC
  // barcodes stored without a magnification.
  std::function<float()> panelModuleWidth;
  // Nominal resolution of the current printer, 0 when unknown; asked only
  // of the early files that need it (asking may mean asking CUPS).
  std::function<std::int32_t()> printerNominalDpi;
  // Set for a label read as the page header of another: its objects come as
  // the file keeps them, the layer names of early files without the
  // paragraph rename and a text's face details as stored (fixed ones where
  // early files kept none) instead of the installed font's.
  bool asHeaderFile = false;
};

// The largest magnitude a number of a label file keeps, whatever it
// measures (lengths, sizes, widths, spacings, ratios, angles): beyond it a
// float or a measure read takes the bound, and a float that is not a number
// reads as 0. No label measures near this, and so no number of a file can
// overflow the integer arithmetic of drawing or reach a conversion that has
// no result.
inline constexpr float kLargestFileNumber = 1.0e6f;
float boundedFileFloat(float value);

class Archive {
 public:
  explicit Archive(WriteBuffer& out) : out_(&out) {}
  Archive(ReadBuffer& in, const ReadContext& context) : in_(&in), context_(&context) {}

  bool reading() const { return in_ != nullptr; }
  bool writing() const { return in_ == nullptr; }

  void int32(std::int32_t& value);
  // An integer that drawing computes with (an angle, a size): read within
  // ±kLargestFileNumber, so that turning it into tenths or any other unit
  // drawing works in cannot overflow.
  void measure(std::int32_t& value);
  void float32(float& value);
  // Written as 1 or 0; the member then holds what the other side will read.
  void boolean(std::int32_t& value);
  void byte(std::uint8_t& value);
  void text(std::string& value);
  void bytes(std::string& value);

  // A counted array: the count, then each item through `item`. Reading
  // replaces the list by fresh items filled one by one, so that memory grows
  // only with what the stream really holds; a count that the remaining bytes
  // cannot hold (at `minItemBytes` each) marks the stream damaged and reads
  // no items.
  template <typename T, typename F>
  void array(std::vector<T>& items, std::int64_t minItemBytes, F&& item) {
    std::int32_t count = static_cast<std::int32_t>(items.size());
    int32(count);
    if (writing()) {
      for (T& each : items) item(each);
      return;
    }
    items.clear();
    const std::int32_t allowed = checkedCount(count, minItemBytes);
    for (std::int32_t i = 0; i < allowed && !in_->damaged(); ++i) item(items.emplace_back());
  }

  // True for the writer, and for a reader whose stream carries values
  // introduced by `version`.
  // True for a reader that mends values older files may hold.
  bool repairing() const { return reading() && !context_->asStored; }

  bool hasVersion(float version) const { return writing() || context_->version >= version; }
  bool hasBuildStamp(std::int32_t stamp) const { return writing() || context_->buildStamp >= stamp; }
  // True for the writer, and for a reader whose stream is newer than
  // `version` (values introduced just after it).
  bool newerThan(float version) const { return writing() || context_->version > version; }
  // True only for a reader of a stream older than `version`: the place of
  // forms that the current layout no longer has.
  bool olderThan(float version) const { return reading() && context_->version < version; }
  // True only for a reader of a stream from `from` up to (not including)
  // `before`.
  bool inVersions(float from, float before) const { return olderThan(before) && context_->version >= from; }
  const ReadContext& context() const;

  // The reader's rebuild of a stored object name under its type's prefix
  // (the writer keeps names as they are).
  void rebuildName(document::ObjectType objectType, std::string& name) const;

  // Number of items a reader may allocate for `count`; 0 for a count of 0 or
  // less and for one the remaining bytes cannot hold.
  std::int32_t checkedCount(std::int32_t count, std::int64_t minItemBytes);

 private:
  WriteBuffer* out_ = nullptr;
  ReadBuffer* in_ = nullptr;
  const ReadContext* context_ = nullptr;
};

}  // namespace qb::file
