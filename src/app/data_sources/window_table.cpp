#include "app/data_sources/window_table.h"

#include <array>
#include <cstddef>

#include "app/data_sources/data_source_window_access.h"
#include "app/data_sources/data_source_window_dbf.h"
#include "app/data_sources/data_source_window_edb.h"
#include "app/data_sources/data_source_window_excel.h"
#include "app/data_sources/data_source_window_text.h"

namespace qb::app {
namespace {

// By kind code, from 1 (text file) to 11 (custom connection text).
constexpr std::array<DataSourceWindowOpener, 11> kOpeners = {
    openTextFileSourceWindow, openExcelSourceWindow, openAccessSourceWindow, nullptr, nullptr,
    openEdbSourceWindow,      openDbfSourceWindow,
};

}  // namespace

DataSourceWindowOpener dataSourceWindowOpener(int kind) {
  if (kind < 1 || kind > int(kOpeners.size())) kind = 1;
  return kOpeners[static_cast<std::size_t>(kind - 1)];
}

}  // namespace qb::app
