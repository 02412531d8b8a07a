#pragma once
// The transfer function of every record of a label file. Each appends the
// record's fields to a writing archive, or reads them from a reading one,
// in the file's order and under the file's conditions.

#include <cstdint>
#include <functional>
#include <string>

#include "document/label_document.h"
#include "file/archive.h"

namespace qb::file {

// The four field orders in which fonts are stored.
enum class FontForm {
  AngleFirst,        // paragraphs and linear barcodes
  FaceFirst,         // text objects
  NoAngle,           // page numbers and page headers
  FaceFirstNoAngle,  // human-readable text of two-dimensional codes
};

// Data-source bindings and serial settings come short (text objects) or
// long (barcodes and two-dimensional codes, with a flag and two texts).
enum class NestedForm { Short, Long };

// Nested records.
void transfer(Archive& ar, document::FontSpec& font, FontForm form);
void transfer(Archive& ar, document::SourceBinding& binding, NestedForm form);
void transfer(Archive& ar, document::InputPromptSettings& prompt);
// `afterStep` runs after the step (and the long form's reserved group):
// the place where text objects of early files kept their grouping.
void transfer(Archive& ar, document::SerialSettings& serial, NestedForm form,
              const std::function<void()>& afterStep = {});
void transfer(Archive& ar, document::DateSettings& date);
void transfer(Archive& ar, document::TimeSettings& time);
void transfer(Archive& ar, document::DataProcessingRule& rule);
// A grouping or affix group: the flag, then its two texts when it is 1.
void transferSwitchedPair(Archive& ar, std::int32_t& on, std::string& first, std::string& second);
// A symbology as files store it: its code, an integer; one no row names
// passes through unchanged.
void transferSymbology(Archive& ar, barcode::Symbology& symbology);
// `offRange` is what a reader puts in the range of a record stored off.
void transfer(Archive& ar, document::MultiColourSettings& colours, const char* offRange);
void transfer(Archive& ar, document::CombinedElement& element);
void transfer(Archive& ar, document::CombinedElementList& elements);

// Object type blocks.
void transfer(Archive& ar, document::LineStyle& line);
void transfer(Archive& ar, document::ShapeStyle& shape);
void transfer(Archive& ar, document::RectangleStyle& rectangle);
void transfer(Archive& ar, document::GradientFill& gradient);
void transfer(Archive& ar, document::PolygonShape& polygon);
void transfer(Archive& ar, document::CurveShape& curve);
void transfer(Archive& ar, document::PictureSettings& picture);
void transfer(Archive& ar, document::ParagraphSettings& paragraph);
void transfer(Archive& ar, document::TextSettings& text);
void transfer(Archive& ar, document::Code2DSettings& code);
void transfer(Archive& ar, document::BarcodeSettings& barcode);
void transfer(Archive& ar, document::DataSourceDef& source);
// Text objects of files before 3.6: the fitted size, character width and
// line height that such files measured in pixels or did not keep.
void completeEarlyTextMeasures(Archive& ar, document::LabelObject& object);
// The barcode block with the object around it, whose box early files need
// for the bar height they did not keep.
void transferBarcodeBlock(Archive& ar, document::LabelObject& object);
// The block of the object's own type; nothing for a type without one.
void transferTypeBlock(Archive& ar, document::LabelObject& object);

// Document parts.
void transfer(Archive& ar, document::LabelSettings& settings);
void transfer(Archive& ar, document::LabelPage& page);
void transfer(Archive& ar, document::GuideLine& guide);
void transfer(Archive& ar, document::LayerEntry& entry);
// The nine label-property texts, the show-tip flag and the build stamp.
void transferHeaderFields(Archive& ar, document::DesignHeader& header);
// Everything after the design header up to the trailer: view state, label
// page, objects, label settings and guide lines.
void transferBody(Archive& ar, document::LabelDocument& document);

// Parts of the transfers above that undo snapshots share with label files
// where the two layouts differ in a few values.

// Name, flags, lock password, alias, corners and type of an object entry.
void transferEntryHead(Archive& ar, document::LayerEntry& entry);

// The picture block around its reference to the picture bytes, which
// `pictureBytes` transfers for linked and embedded pictures.
using PictureBytesTransfer = std::function<void(Archive&, document::PictureSettings&)>;
void transferPicture(Archive& ar, document::PictureSettings& picture,
                     const PictureBytesTransfer& pictureBytes);

// The text block around its face-name buffer, which `faceBuffer` transfers.
using FaceBufferTransfer = void (*)(Archive&, document::TextSettings&);
void transferText(Archive& ar, document::TextSettings& text, FaceBufferTransfer faceBuffer);

// The option records of the two-dimensional symbologies, one set of them:
// the current options or those of the last drawing.
struct SymbolOptionRecords {
  document::Pdf417Options& pdf417;
  document::QrCodeOptions& qr;
  document::DataMatrixOptions& dataMatrix;
  document::MaxiCodeOptions& maxiCode;
  document::MicroPdf417Options& microPdf417;
  document::AztecOptions& aztec;
};
SymbolOptionRecords currentOptions(document::Code2DSettings& code);
// Whether the module matrices and sizes the encoders left in the option
// records are carried after their options.
enum class EncoderResults { Omitted, Carried };
// The option record of `symbology` alone; nothing for a code without one.
// Files before 3.5 kept the module size among the PDF417 and QR options:
// `earlyModuleSize` receives it there.
void transferSymbolOptions(Archive& ar, barcode::Symbology symbology, const SymbolOptionRecords& records,
                           EncoderResults results, float* earlyModuleSize = nullptr);
// Symbology, data, rotation, colours and module size.
void transferCode2DHead(Archive& ar, document::Code2DSettings& code);
// The content mode and the content settings of that mode.
void transferCode2DContent(Archive& ar, document::Code2DSettings& code);
// Affixes, the spare value, colours, human-readable text, processing, GS1 layout.
void transferCode2DTail(Archive& ar, document::Code2DSettings& code);

// Smallest number of bytes each list item takes, for the reader's checks.
inline constexpr std::int64_t kMinPointBytes = 8;
inline constexpr std::int64_t kMinTextBytes = 4;
inline constexpr std::int64_t kMinIntBytes = 4;
inline constexpr std::int64_t kMinGuideLineBytes = 8;
// An element of the oldest form: 21 four-byte values and empty texts.
inline constexpr std::int64_t kMinCombinedElementBytes = 21 * 4;
// An entry of the oldest form, without lock password and interface flag.
inline constexpr std::int64_t kMinObjectEntryBytes = 48;

}  // namespace qb::file
