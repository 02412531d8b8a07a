#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "barcode/symbology.h"
#include "document/combined_element.h"
#include "document/content_modes.h"
#include "document/data_processing_rule.h"
#include "document/doc_point.h"
#include "document/font_records.h"
#include "document/multi_colour_settings.h"
#include "document/serial_settings.h"
#include "document/source_binding.h"

namespace qb::document {

// Caches of the last encoding; never stored in files.
using ModuleMatrixBytes = std::string;
using ModuleRunRowTexts = std::vector<std::string>;

struct Pdf417Options {
  std::int32_t errorLevel = 0;  // -1 automatic, 0..8
  std::int32_t rows = 0;        // -1 automatic, 3..90
  std::int32_t columns = 0;     // -1 automatic, 1..30
  std::int32_t aspect = 0;      // row height in modules, 1..10
  std::int32_t truncated = 0;

  bool operator==(const Pdf417Options&) const = default;
};

struct QrCodeOptions {
  std::int32_t errorLevel = 0;  // 0 L .. 3 H
  std::int32_t version = 0;     // 0 automatic, 1..40
  std::int32_t startMode = 0;   // 9 automatic, 10..13
  std::int32_t mask = 0;        // -1 automatic, 0..7
  std::int32_t utf8 = 0;
  std::int32_t contentFormat = 0;  // Code2DContentFormat
  std::int32_t matrixSize = 0;     // cache
  ModuleMatrixBytes matrix;        // cache

  bool operator==(const QrCodeOptions&) const = default;
};
using QrOptions = QrCodeOptions;

struct DataMatrixOptions {
  std::int32_t size = 0;     // -2 auto rectangle, -1 auto square, else list position
  std::int32_t charset = 0;  // encodation scheme
  std::int32_t utf8 = 0;
  std::int32_t matrixWidth = 0;  // cache
  std::int32_t matrixRows = 0;   // cache
  ModuleMatrixBytes matrix;      // cache

  bool operator==(const DataMatrixOptions&) const = default;
};

struct MaxiCodeOptions {
  std::string postalCode;
  std::string country;
  std::string serviceClass;
  std::string mode;
  std::string message1;
  std::string message2;
  std::string message3;
  std::int32_t fixedSize = 0;

  bool operator==(const MaxiCodeOptions&) const = default;
};

struct MicroPdf417Request {
  std::string text;          // neither used nor stored
  std::int32_t columns = 0;  // 0 automatic, 1..4
  std::int32_t rows = 0;     // 0 automatic

  bool operator==(const MicroPdf417Request&) const = default;
};
using MicroPdf417Layout = MicroPdf417Request;

struct MicroPdf417Options {
  MicroPdf417Request request;
  std::int32_t aspect = 0;  // row height in modules, 1..10

  bool operator==(const MicroPdf417Options&) const = default;
};

struct AztecOptions {
  std::int32_t gs1 = 0;
  std::int32_t size = 0;
  std::int32_t errorLevel = 0;
  std::int32_t utf8 = 0;
  std::int32_t matrixSize = 0;  // cache
  ModuleMatrixBytes matrix;     // cache

  bool operator==(const AztecOptions&) const = default;
};

// Where the human-readable text of a two-dimensional code breaks into lines,
// as Code2DTextSettings::lineBreakMode stores it.
enum class Code2DLineBreak : std::int32_t {
  None = 0,
  LineBreak = 1,
  Space = 2,
  Comma = 3,
  Semicolon = 4,
  Tab = 5,
  Gs1Ai = 6,           // before each GS1 application identifier
  ControlSymbols = 7,  // at the control symbols
  SourceField = 8,     // as the data-source field's lines
  Custom = -1,         // at Code2DTextSettings::customBreak
};

// Human-readable text of a two-dimensional code.
struct Code2DTextSettings {
  std::int32_t show = 0;
  std::int32_t colour = 0;
  std::int32_t background = 0;
  FontSpec font;
  std::int32_t position = 0;       // 0 below, 1 above, 2 left, 3 right
  std::int32_t alignment = 0;      // 0 centre, 1 left, 2 right
  float horizontalOffset = 0.0f;   // mm
  float verticalOffset = 0.0f;     // mm
  std::int32_t lineBreakMode = 0;  // a Code2DLineBreak
  std::string customBreak;
  float lineSpacing = 0.0f;  // mm

  bool operator==(const Code2DTextSettings&) const = default;
};

// Property record of a two-dimensional code object.
struct Code2DSettings {
  barcode::Symbology symbology{};  // 100..112 as stored
  std::string data;
  std::int32_t rotation = 0;
  std::int32_t moduleColour = 0;
  std::int32_t backgroundColour = 0;
  float moduleSize = 0.0f;  // mils
  Pdf417Options pdf417;
  QrCodeOptions qr;
  DataMatrixOptions dataMatrix;
  MaxiCodeOptions maxiCode;
  MicroPdf417Options microPdf417;
  AztecOptions aztec;
  std::int32_t contentMode = 0;  // Code2DContentMode
  SourceBinding source;
  SerialSettings serial;
  InputPromptSettings inputPrompt;
  CombinedElementList combinedElements = freshCombinedList();
  // Working data of the last encoding and drawing; never stored.
  Pdf417Options lastPdf417;
  QrCodeOptions lastQr;
  DataMatrixOptions lastDataMatrix;
  MaxiCodeOptions lastMaxiCode;
  MicroPdf417Options lastMicroPdf417;
  AztecOptions lastAztec;
  ModuleRunRowTexts encodedRows = {std::string()};
  std::string lastData;
  float lastModuleSize = 0.0f;
  std::int32_t affixOn = 0;
  std::string prefix;
  std::string suffix;
  std::int32_t extraOption = 0;  // carried through files unchanged
  MultiColourSettings multiColour;
  Code2DTextSettings textSettings;
  // Canvas units: the corners of symbol plus text, then the text band's size.
  std::vector<DocPoint> outerBox = std::vector<DocPoint>(3);
  DataProcessingRule processing;
  std::string gs1Layout;

  bool operator==(const Code2DSettings&) const = default;
};

}  // namespace qb::document
