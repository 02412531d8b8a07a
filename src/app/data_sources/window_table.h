#pragma once
// Which window edits which kind of data source.

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Runs a kind's window modally over the current object of `document`, owned
// by `owner`.
using DataSourceWindowOpener = void (*)(document::LabelDocument& document, QWidget* owner);

// The opener of `kind`; a code outside 1 to 11 takes the text-file window's.
// Null for a kind whose window is not built.
DataSourceWindowOpener dataSourceWindowOpener(int kind);

}  // namespace qb::app
