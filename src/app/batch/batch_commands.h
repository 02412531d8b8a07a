#pragma once
// The batch compilation window's command (工具 → 条码批量编制, its toolbar
// button, and the start-up for a batch data file on the command line).

namespace qb::app {

void registerBatchCommands();

}  // namespace qb::app
