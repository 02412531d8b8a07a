#pragma once
// The sources of one run (a print job, a preview, printing to images, a
// barcode image export): one entry per data-source object, opened by its
// row reader on the run's first read of it and held open until the run's
// end, with the values of the record read last.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/barcode_rules.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/db/text_file_table.h"
#include "data/edb/edb_database.h"
#include "data/serial_seeding.h"
#include "data/sources/kind_table.h"
#include "document/label_document.h"

namespace qb::data {

struct SourceCacheEntry {
  std::string name;  // the data-source object's name, the key of lookups
  SourceEngine engine = SourceEngine::Database;
  std::int32_t fieldCount = 0;
  db::DbConnection connection;
  db::DbRecordset recordset;
  db::TextFileTable textTable;
  edb::EdbDatabase edbFile;  // an EDB source's file, open for the run
  // The values of record currentRecord, in field order; an SQLite source's
  // whole result, fieldCount values to a record, for the whole run.
  std::vector<std::string> rowValues;
  std::int32_t currentRecord = 0;    // 0: none
  std::int32_t lastRowPosition = 0;  // the row of the result it stands on; 0 after connecting
  // Why the source's statement failed at the engine, for the run's one
  // message about it; a statement that failed is not sent again in the run.
  std::string statementFailure;
  // The statement was stopped by its deadline or its result ceiling, or a
  // text file by its line bound: the run stops, since the labels would
  // print with whatever part of the data had come.
  bool stoppedByLimits = false;
  // The store did not connect when the run's sources were counted: the run
  // reads it as a source that does not connect, without trying again.
  bool unreachable = false;
};

// The message of a source whose statement failed or was stopped (GBK, in
// the UI language): the source's name and the engine's or our reason.
std::string sourceFailureText(const std::string& sourceName, const std::string& why);
// The message of a source that did not open (GBK, in the UI language): the
// kind's own, and the loader's reason below it when a client library the
// kind needs is missing.
std::string connectFailureText(const KindTraits& traits, const db::DbConnection& connection);

// Shows a message (GBK, already in the UI language) with the stop icon under
// the program's caption.
using StopMessageSink = std::function<void(const std::string& text)>;

class SourceCache {
 public:
  std::vector<SourceCacheEntry>& entries() { return entries_; }
  const std::vector<SourceCacheEntry>& entries() const { return entries_; }
  // The first entry of that name; null when there is none.
  SourceCacheEntry* find(std::string_view name);

  // Where the run's messages go; without a sink they are dropped.
  void setMessageSink(StopMessageSink sink) { sink_ = std::move(sink); }
  // Shows a message the first time it comes up in a run: a source that
  // fails fails for every object and label, and one message says so.
  void reportOnce(const std::string& text);
  // What the run has reported so far, in the order it came up: the job that
  // ends on a stop marker tells the user why.
  const std::vector<std::string>& reported() const { return reported_; }

  void clear();
  // Marks the entries of these sources unreachable (SourceCacheEntry).
  void markUnreachable(const std::vector<std::string>& names);

 private:
  std::vector<SourceCacheEntry> entries_;
  std::set<std::string> shown_;
  std::vector<std::string> reported_;
  StopMessageSink sink_;
};

// The program's one cache, empty between runs.
SourceCache& runSourceCache();

// The objects of type 9 in the object list.
std::int32_t countDataSourceObjects(const document::LabelDocument& document);

// Starts a run: one unopened entry per data-source object, in list order,
// and the serial counters of every other object seeded. Opens no store.
std::vector<SerialSeedFailure> openSourcesForRun(document::LabelDocument& document, SourceCache& cache,
                                                 const BarcodeRules& rules);

// The same for a second document of the run (a page-header file's objects,
// whose names differ from the label's): its entries join the cache's.
std::vector<SerialSeedFailure> addSourcesForRun(document::LabelDocument& document, SourceCache& cache,
                                                const BarcodeRules& rules);

// Ends a run: closes every entry's store and empties the cache.
void closeSourceCache(SourceCache& cache);

}  // namespace qb::data
