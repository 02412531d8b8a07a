#pragma once
// The commands of the data sources on the label.

namespace qb::app {

class Designer;

// 刷新所有连接, over the designer's label.
void registerDataSourceCommands(Designer& designer);

}  // namespace qb::app
