#pragma once
// applyTextVariableSettings: the one road by which the serial, date, time
// and input pages of the text panel store a value into the selected text
// object. Only the given values are looked at; an unchanged value is
// skipped, so a change that changes nothing takes no undo step.
#include <cstdint>
#include <optional>
#include <string>

namespace qb::editor {

class CanvasEditor;

// The values in the order they are examined.
struct TextVariableChange {
  std::optional<std::int32_t> serialStyle;  // redraws
  std::optional<std::int32_t> decrement;
  std::optional<std::int32_t> step;
  std::optional<std::int32_t> dateStyle;  // redraws
  std::optional<std::int32_t> timeStyle;  // redraws
  std::optional<std::string> prompt;      // GBK
  std::optional<std::int32_t> maxLength;
  std::optional<std::int32_t> thresholdOn;
  std::optional<std::int32_t> threshold;
  std::optional<std::int32_t> dayOffset;     // redraws
  std::optional<std::int32_t> minuteOffset;  // redraws
  // The custom alphabet that goes with the style "自定义".
  std::optional<std::string> alphabet;
};

// True when something was stored (then one snapshot was taken, after the
// redraw and the content preview when a shown value changed).
bool applyTextVariableSettings(CanvasEditor& editor, const TextVariableChange& change);

}  // namespace qb::editor
