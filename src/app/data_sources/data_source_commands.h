#pragma once
// The commands of the data-source lists, the 数据库 page and the wizard.

namespace qb::app {

// "refillDataSourceCombos" (argument: skipRedraw), "refreshDataSourceTree"
// and "refreshAllConnections".
void registerDataSourceCommands();

}  // namespace qb::app
