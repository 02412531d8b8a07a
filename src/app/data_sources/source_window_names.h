#pragma once
// The control names of the parts the data-source windows share (the file box,
// the field group, the lists and groups of the database windows, the record
// range's count), declared once in source_window_controls.inc: the code
// builds each control under source_window::<name> and reaches it by the same
// constant.
#include <string>

namespace qb::app::source_window {
#define QB_CONTROL_TABLE "app/data_sources/source_window_controls.inc"
#include "platform/ui/control_name_table.inc"

// The spinners beside a record box of the range are named after the box.
inline std::string spinnerUpName(const char* box) { return std::string(box) + "_up"; }
inline std::string spinnerDownName(const char* box) { return std::string(box) + "_down"; }
}  // namespace qb::app::source_window
