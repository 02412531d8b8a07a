#pragma once
// The row readers of a run: each loads one record of one source into the
// source's cache entry, opening the store on the run's first read and
// keeping it open until the run ends.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/db/text_records.h"
#include "data/run/source_cache.h"
#include "document/data_source_def.h"

namespace qb::data {

enum class RowAnswer {
  ReadOk,  // rowValues holds record r (empty when the source has no such line);
           // an SQLite source's record set holds its whole result instead
  Skip,    // the source is open but has no record r, or its statement gave nothing
  Stop,    // the store did not open, or its statement was refused, stopped
           // by its limits or failed at the engine
};

// Reads record r (from 1, the range's offset already added) of the source.
// A database result is moved one step when r follows or (except MySQL)
// precedes the record it stands on, else to r directly; `report` shows the
// DBF reader's own message when the file does not open.
RowAnswer readSourceRow(const document::DataSourceDef& def, std::int32_t record, SourceCacheEntry& entry,
                        std::string_view labelFilePath, const StopMessageSink& report = {});

// A value of the record set's current row as the run's text of it (a NULL
// of a numeric column "0" where the kind reads it so).
std::string valueText(const KindTraits& traits, const db::DbRecordset& recordset, int column);

// Puts the record set on record r (from 1) from the record it stands on:
// the next row when r follows it (from the second record on), the row
// before when r precedes it and the result can step back, else r itself.
bool positionOnRecord(db::DbRecordset& recordset, std::int32_t record, std::int32_t lastPosition,
                      bool stepsBack);

// Cuts a GBK text at a separator, stepping over two-byte characters whole:
// two separators in a row give an empty value between them, an empty
// remainder after the last separator gives no value, an empty separator
// gives the whole text, an empty text no values.
std::vector<std::string> splitAtSeparator(std::string_view text, std::string_view separator);

// How a text source's records are cut: its separator code and separator.
db::TextCut textCutOf(const document::TextFileSource& source);

// A record of a text source cut into its values by the source's separator
// code (fixed widths for code 5; quoted fields as spreadsheets write them).
std::vector<std::string> splitTextLine(const document::TextFileSource& source, std::string_view line);

}  // namespace qb::data
