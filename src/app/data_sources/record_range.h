#pragma once
// The rules of the record-range boxes that every data-source window shares:
// a start and an end record number typed as text, corrected when a box is
// left or stepped, and the count they make. Texts are the boxes' own (ASCII
// digits in practice); a text that is not a number reads as 0. Record
// numbers compare with the tolerance 1e-7 and are never rounded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb::app {

inline constexpr const char* kRangeOrderMessage = "开始记录序号必须小等于结束记录序号！";

double recordNumber(std::string_view text);
// A number as a box shows it: no decimal part when it is whole.
std::string recordNumberText(double value);

// What showing the range count does.
struct RangeCheck {
  std::optional<double> count;  // the records the label shows; nothing keeps the old label
  bool endBeforeStart = false;  // the start box takes the end's text, gets the focus, and the warning shows
};
RangeCheck checkRange(std::string_view start, std::string_view end, std::int32_t recordCount);

// The text a box gets when it is left (or Enter is pressed in it); nothing
// when it stays as typed.
std::optional<std::string> startAfterLeaving(std::string_view start);
std::optional<std::string> endAfterLeaving(std::string_view end, std::int32_t bound);

// The text a box gets from its spinner (up: the up button).
std::string startAfterStep(std::string_view start, bool up);
std::string endAfterStep(std::string_view end, bool up, std::int32_t bound);

// The bound of the end box: the record count, or, in the windows that keep
// the stored table's total, that total, copied from the record count while
// it is still 0.
std::int32_t endBound(std::int32_t recordCount, std::int32_t* recordTotal);

}  // namespace qb::app
