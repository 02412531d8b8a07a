#pragma once
// The commands of the data sources on the label.

namespace qb::app {

// 刷新所有连接.
void registerDataSourceCommands();

}  // namespace qb::app
