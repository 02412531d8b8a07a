#pragma once

#include <cstdint>
#include <string>

#include "barcode/symbology.h"
#include "document/combined_element.h"
#include "document/content_modes.h"
#include "document/data_processing_rule.h"
#include "document/font_records.h"
#include "document/multi_colour_settings.h"
#include "document/serial_settings.h"
#include "document/source_binding.h"

namespace qb::document {

// EAN/UPC options (symbologies 23..27).
struct EanUpcOptions {
  float magnification = 0.0f;       // position in the scale list
  std::int32_t quietZoneMarks = 0;  // or one digit size for UPC
  std::int32_t hideGuardExtension = 0;
  std::int32_t addOnOn = 0;
  std::int32_t addOnLength = 0;  // 0 two digits, 1 five digits
  std::int32_t addOnStyle = 0;
  float addOnGap = 0.0f;        // module widths
  float guardExtension = 0.0f;  // 0.01 mm

  bool operator==(const EanUpcOptions&) const = default;
};

struct BarcodeOptions {
  std::int32_t addCheckDigit = 0;
  float ratio = 0.0f;  // wide-to-narrow
  std::int32_t showStartStop = 0;
  float moduleWidth = 0.0f;  // mils
  float reserved = 0.0f;     // carried through files unchanged
  std::int32_t textAbove = 0;
  EanUpcOptions eanUpc;
  std::int32_t code128SetChoice = 0;
  std::int32_t checkMethod = 0;

  bool operator==(const BarcodeOptions&) const = default;
};

struct BearerBarSettings {
  std::int32_t show = 0;
  std::int32_t kind = 0;
  std::int32_t quietZone = 0;  // list position, "1 X" .. "20 X"
  std::int32_t thickness = 0;  // list position, "1 X" .. "20 X"

  bool operator==(const BearerBarSettings&) const = default;
};

// Options of the early symbology numbering (codes 0..5), read from old files.
struct LegacyEanUpcOptions {
  float magnification = 0.0f;
  std::int32_t quietZoneMarks = 0;
  std::int32_t unused2 = 0;
  std::int32_t unused3 = 0;
  std::int32_t unused4 = 0;
  std::int32_t unused5 = 0;
  std::int32_t unused6 = 0;
  std::int32_t unused7 = 0;

  bool operator==(const LegacyEanUpcOptions&) const = default;
};

struct LegacyCodabarOptions {
  float value0 = 0.0f;
  std::int32_t flag1 = 0;

  bool operator==(const LegacyCodabarOptions&) const = default;
};

struct LegacyCode39Options {
  std::int32_t flag0 = 0;
  float ratio = 0.0f;
  std::int32_t flag2 = 0;
  std::int32_t unused3 = 0;
  float value4 = 0.0f;
  std::int32_t flag5 = 0;

  bool operator==(const LegacyCode39Options&) const = default;
};

// Property record of a linear barcode object.
struct BarcodeSettings {
  barcode::Symbology symbology{};  // the stored code; 0 until a file or the tools set it
  std::string data;
  std::int32_t rotation = 0;  // degrees
  std::int32_t barColour = 0;
  std::int32_t backgroundColour = 0;
  std::int32_t textColour = 0;
  std::int32_t showText = 0;
  std::int32_t contentMode = 0;  // BarcodeContentMode
  FontSpec font;
  LegacyEanUpcOptions legacyEanUpc;
  LegacyCodabarOptions legacyCodabar;
  LegacyCode39Options legacyCode39;
  BarcodeOptions options;
  SourceBinding source;
  SerialSettings serial;
  InputPromptSettings inputPrompt;
  CombinedElementList combinedElements = freshCombinedList();
  std::int32_t textAlignment = 0;  // 0 centre, 1 left, 2 right, 3 justified
  std::int32_t groupingOn = 0;
  std::string groupSeparator;
  std::string groupRule;
  std::int32_t affixOn = 0;
  std::string prefix;
  std::string suffix;
  float textGap = 0.0f;        // mm
  float letterSpacing = 0.0f;  // mm
  float barHeight = 0.0f;      // 0.01 mm
  BearerBarSettings bearerBars;
  std::string gs1Layout;
  std::int32_t hideAiParentheses = 0;
  std::int32_t barAdjustment = 0;
  std::int32_t widthLock = 0;
  std::int32_t lockedAlignment = 0;
  float areaWidth = 0.0f;  // 0.01 mm
  MultiColourSettings multiColour;
  DataProcessingRule processing;
  std::int32_t hideControlTokens = 0;

  bool operator==(const BarcodeSettings&) const = default;
};

}  // namespace qb::document
