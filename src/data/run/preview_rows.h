#pragma once
// The preview row a data source keeps for the design canvas, read again
// from its store when a label is opened: the row was read when the source
// was defined, and the file it came from changes after that (a list
// exported anew each day) or came from elsewhere, so the canvas would show
// other data, and codes of other widths, than the first label prints.

#include "document/label_document.h"

namespace qb::data {

// Sets the preview row of every data-source object whose store is a file
// (a text file, workbook, Access, EDB, DBF or SQLite file) to the values of
// the first record a print run reads from it, found as the run finds it.
// A source whose file does not open, or that has no first record, keeps
// the row it has; the database servers are not reached (an unreachable one
// would hold the window up), and keep theirs. True when a row changed.
bool refreshPreviewRows(document::LabelDocument& document);

}  // namespace qb::data
