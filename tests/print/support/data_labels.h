#pragma once
// Labels whose codes come from data sources: a Code 128 from field 2 of a
// CSV file and a QR Code from an SQLite table, with the files they read.

#include <functional>
#include <string>

#include "document/label_document.h"

namespace qb::print::test {

// The Code 128's box inside the label, 0.01 mm.
inline constexpr float kCodeX1 = 300, kCodeY1 = 1000, kCodeX2 = 3500, kCodeY2 = 2700;

document::LayerEntry code128Object();

// The sample label's frame and text, the sources 数据源1 (CSV at `csv`) and
// 数据源2 (table items of the SQLite file at `db`), the Code 128 bound to
// field 2 of the CSV and the QR Code to the table's url column.
document::LabelDocument csvAndSqliteLabel(const std::string& csv, const std::string& db, int records);

// The two-label sample with a source 数据源1 of `kind` (filled by `fill`)
// and a Code 128 bound to its field `firstField`.
document::LabelDocument labelWithSource(document::DataSourceKind kind,
                                        const std::function<void(document::DataSourceDef&)>& fill,
                                        int firstField);

// Table items(id, url) with rows 1..rows, url "https://quilbar.example/item/<id>".
void writeItemsDatabase(const std::string& path, int rows);

// The CSV source `source` (at `csv`) gone while the run holds it: its store
// is dropped, as a share that went away would be, and the file is removed,
// so that the next record the run reads has to open it again and cannot.
void dropCsvSource(const std::string& source, const std::string& csv);

}  // namespace qb::print::test
