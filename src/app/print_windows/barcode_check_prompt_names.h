#pragma once
// The control names of the barcode check question, declared once in
// barcode_check_prompt_controls.inc: the window builds each control under
// barcode_check_prompt::<name> and reaches it by the same constant.

namespace qb::app::barcode_check_prompt {
#define QB_CONTROL_TABLE "app/print_windows/barcode_check_prompt_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::barcode_check_prompt
