#pragma once

#include <cstdint>
#include <string>

#include "document/combined_element.h"
#include "document/content_modes.h"
#include "document/data_processing_rule.h"
#include "document/date_time_settings.h"
#include "document/font_records.h"
#include "document/multi_colour_settings.h"
#include "document/serial_settings.h"
#include "document/source_binding.h"

namespace qb::document {

// Property record of a single-line text object.
struct TextSettings {
  std::string text;  // fixed text, or the serial's start value
  std::int32_t affixOn = 0;
  std::string prefix;
  std::string suffix;
  float letterSpacing = 0.0f;       // mm
  std::int32_t characterWidth = 0;  // 0.01 mm, written by the layout
  std::int32_t lineHeight = 0;      // 0.01 mm, written by the layout
  std::int32_t reserved7 = 0;       // in-memory only
  float extraSpacing = 0.0f;        // 0.01 mm, written by the layout
  FontSpec font;
  float fontSize = 0.0f;  // points, the size the layout measures with
  std::int32_t textColour = 0;
  std::int32_t backgroundColour = 0;
  std::int32_t rotation = 0;     // degrees
  std::int32_t contentMode = 0;  // TextContentMode
  SourceBinding source;
  SerialSettings serial;
  DateSettings date;
  TimeSettings time;
  InputPromptSettings inputPrompt;
  CombinedElementList combinedElements = freshCombinedList();
  DataProcessingRule processing;
  std::int32_t rightToLeft = 0;
  FontFaceDetails faceDetails;
  std::int32_t printAsPicture = 0;
  std::int32_t printAlignment = 0;  // 0 left, 1 centre, 2 right, 3 spread
  float areaWidth = 0.0f;           // 0.01 mm
  std::int32_t widthLock = 0;
  std::int32_t areaWidthSet = 0;
  std::int32_t groupingOn = 0;
  std::string groupSeparator;
  std::string groupRule;
  MultiColourSettings multiColour;

  bool operator==(const TextSettings&) const = default;
};

}  // namespace qb::document
