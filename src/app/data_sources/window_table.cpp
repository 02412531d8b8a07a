#include "app/data_sources/window_table.h"

#include <array>
#include <cstddef>

#include "app/data_sources/data_source_window_custom.h"
#include "app/data_sources/data_source_window_db2.h"
#include "app/data_sources/data_source_window_mysql.h"
#include "app/data_sources/data_source_window_oracle.h"
#include "app/data_sources/data_source_window_sqlite.h"
#include "app/data_sources/data_source_window_sqlserver.h"
#include "app/data_sources/file_source_window.h"

namespace qb::app {
namespace {

using document::DataSourceKind;

// The one window of the file kinds, with the profile of `Kind`.
template <DataSourceKind Kind>
void openFileKindWindow(document::LabelDocument& document, QWidget* owner) {
  openFileSourceWindow(Kind, document, owner);
}

// By kind code, from 1 (text file) to 11 (custom connection text).
constexpr std::array<DataSourceWindowOpener, 11> kOpeners = {
    openFileKindWindow<DataSourceKind::TextFile>,
    openFileKindWindow<DataSourceKind::Excel>,
    openFileKindWindow<DataSourceKind::Access>,
    openMySqlSourceWindow,
    openSqlServerSourceWindow,
    openFileKindWindow<DataSourceKind::Edb>,
    openFileKindWindow<DataSourceKind::Dbf>,
    openOracleSourceWindow,
    openSqliteSourceWindow,
    openDb2SourceWindow,
    openCustomSourceWindow,
};

}  // namespace

DataSourceWindowOpener dataSourceWindowOpener(int kind) {
  if (kind < 1 || kind > int(kOpeners.size())) kind = 1;
  return kOpeners[static_cast<std::size_t>(kind - 1)];
}

}  // namespace qb::app
