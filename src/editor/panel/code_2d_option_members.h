#pragma once
// Where a change of a two-dimensional code puts the option values that
// several symbologies carry (the error level, the rows and columns, the
// aspect, the version or size, UTF-8): the member of the code's own
// symbology. One fact for the page's rules that apply a change and for the
// drawing tool that takes what the page shows as the next code's options.
#include <cstdint>
#include <optional>

#include "document/code2d_settings.h"
#include "editor/panel/code_2d_change_record.h"

namespace qb::editor {

// A value of the change (`&Code2DChange::errorLevel`, …).
using Code2DOptionValue = std::optional<int> Code2DChange::*;

// The member of `s` that `value` lands in for the code's symbology; null
// where the symbology carries no such option (the value is dropped).
std::int32_t* code2DOptionMember(document::Code2DSettings& s, Code2DOptionValue value);

// Every value `shown` holds, into its member of `s` for the code's
// symbology: those above, and the ones a single symbology carries (the
// truncation, the QR mask and start mode, the Data Matrix character set,
// the MaxiCode fixed size).
void takeCode2DOptions(const Code2DChange& shown, document::Code2DSettings& s);

}  // namespace qb::editor
