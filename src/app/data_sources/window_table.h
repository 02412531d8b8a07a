#pragma once
// Which window edits which kind of data source.

class QWidget;

namespace qb::app {

// Runs a kind's window modally, owned by `owner`.
using DataSourceWindowOpener = void (*)(QWidget* owner);

// The opener of `kind`; a code outside 1 to 11 takes the text-file window's.
// Null for a kind whose window is not built.
DataSourceWindowOpener dataSourceWindowOpener(int kind);

}  // namespace qb::app
