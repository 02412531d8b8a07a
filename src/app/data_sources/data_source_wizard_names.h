#pragma once
// The control names of the data-source wizard, declared once in
// data_source_wizard_controls.inc: the code builds each control under
// data_source_wizard::<name> and reaches it by the same constant.

namespace qb::app::data_source_wizard {
#define QB_CONTROL_TABLE "app/data_sources/data_source_wizard_controls.inc"
#include "platform/ui/control_name_table.inc"
}  // namespace qb::app::data_source_wizard
