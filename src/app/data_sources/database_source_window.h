#pragma once
// What the windows of the database kinds share (MySQL, SQL Server, Oracle,
// SQLite, DB2 and custom connections): below each kind's own connection
// group, the table list, the field list, the preview of values, the record
// condition and the status bar; connecting, listing tables and fields,
// previewing a field, running a statement, restoring a stored definition
// and OK. Every reading of the store runs as SourceWork, so that a slow or
// silent server leaves the window usable and 取消 closes it at once.
// A kind window says what differs: its connection controls and text, its
// sub-record, its names, its messages and count wordings.

#include <cstdint>
#include <optional>
#include <string>

#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_window.h"
#include "app/data_sources/source_window_names.h"
#include "app/data_sources/source_window_parts.h"
#include "app/data_sources/source_work.h"
#include "data/db/db_connection.h"
#include "data/db/server_browse.h"
#include "document/data_source_def.h"
#include "platform/ui/window_names.h"

class QPushButton;

namespace qb::app {

class SourceStatusBar;

// What a window holds while it is open, its connection with it: it closes
// with the window, so that no opening sees an earlier one's store.
struct DatabaseWindowState {
  data::db::DbConnection connection;
  std::int32_t recordCount = 0;
  bool connected = false;  // a connection made in this opening; OK stores only then
};

// The count texts of the windows.
enum class CountWording {
  Records,  // "共: " + n + " 条记录"
  Data,     // "共: " + n + "条数据！"
  HasData,  // "共有" + n + "条数据！"
};
QString countText(CountWording wording, std::int32_t n);

// What a typed statement that counts no row does to the window.
enum class EmptyStatement {
  Shown,             // its (empty) result is shown like any other (MySQL, Oracle)
  SilentUncounted,   // nothing changes, also when the engine refuses it: it is counted first
  SilentOnceOpened,  // a refused one is told; one that opens with no row changes nothing (SQLite)
};

inline SourcePartsProfile databaseParts() {
  SourcePartsProfile p;
  p.tableGroup = source_window::分组框2;
  p.fieldGroup = source_window::分组框3;
  p.rangeGroup = source_window::分组框4;
  return p;
}

struct DatabaseWindowProfile {
  std::int32_t kind = 0;
  const platform::WindowName* name = nullptr;  // set by every kind
  // The table choice, field list, preview, range and status bar below the
  // connection group, in groups every database window names alike.
  SourcePartsProfile parts = databaseParts();
  const char* note = nullptr;  // 说明标签 above the connection group

  const char* connecting = "";  // while the stored connection is made again
  const char* connected = "";
  const char* failed = "";
  const char* failureMessage = nullptr;  // also a message box
  bool reportListings = true;  // " 连接库共有…个表！", " 连接表共有…个字段！" and their failures
  bool reportStatementFields = true;  // " 连接表共有…个字段！" after a statement
  bool previewFailureMessage = true;  // "当前字段没有取出记录！"
  bool previewFailureCount = false;   // and 数量标签 "共有 0 条记录！" (MySQL)
  bool fieldListingCounts = true;     // listing a table's fields recounts it (not MySQL)
  bool columnPreviewCounts = true;    // a column's values recount the table (not Oracle)
  EmptyStatement emptyStatement = EmptyStatement::Shown;
  bool withdrawRefillsPickers = false;  // OK that stores nothing refills the data-source combos (SQLite)
  bool previewFirstField = false;       // a connect shows the first field's values
  bool tablesNeeded = false;            // a connect that finds no table makes no connection
  CountWording tableCount = CountWording::Data;
  CountWording previewCount = CountWording::Data;
  CountWording statementCount = CountWording::Data;
  CountWording restoredCount = CountWording::Data;
  int previewRows = 20;
  // The "......" row follows the last row the preview shows also when no
  // more rows follow (MySQL, DB2).
  bool moreRowAtLimit = false;
  // A connect whose table listing failed or found none goes on to the field
  // listing, which then fails (" 取字段列表失败！") (MySQL).
  bool listFieldsWithoutTables = false;
};

// The members of a kind's sub-record that the shared part reads and writes.
struct SourceSelection {
  std::string& table;
  document::IntList& fieldNumbers;
  std::string& range;
};

class DatabaseSourceWindow : public SourceWindow {
  Q_OBJECT

 public:
  ~DatabaseSourceWindow() override;

  // True while database work runs (the window refuses its close box then).
  bool busy() const { return work_.busy(); }

  void connectSource();
  void selectTable();
  void selectField();
  void runStatement();
  void confirm();
  void reject() override;

 protected:
  DatabaseSourceWindow(const DatabaseWindowProfile& profile, document::LabelDocument& document,
                       QWidget* parent);
  // Builds the window around the kind's connection group; the kind's
  // constructor calls it.
  void build();

 public:
  // A stored definition of the window's kind: the connection made again, the
  // table, the fields and the condition shown as they were stored. Run once
  // the window shows, so that the user sees it connect.
  virtual void restoreStored();

 protected:
  virtual QWidget* buildConnectionGroup() = 0;  // sets connectButton_
  // The text the kind's backend opens: the sub-record's connection members
  // through the one builder of connection texts.
  virtual std::string connectionText() const;
  virtual void showStoredConnection(const document::DataSourceDef& stored) = 0;
  virtual void storeConnection(document::DataSourceDef& def) const = 0;
  virtual SourceSelection selection(document::DataSourceDef& def) const = 0;
  // What else the kind stores; `listedFields` the items of the field list.
  virtual void storeListing(document::DataSourceDef& /*def*/, int /*listedFields*/) const {}
  virtual data::TableCatalogue catalogue() const { return data::TableCatalogue::Backend; }
  virtual bool bracketTables() const { return false; }
  // Whether the connect button has something to connect to.
  virtual bool readyToConnect() const { return true; }
  // Whether OK stores a definition.
  virtual bool canStore() const { return state().connected; }

  DatabaseWindowState& state() { return state_; }
  const DatabaseWindowState& state() const { return state_; }
  SourceStatusBar* status() const { return parts_.status; }
  void closeEvent(QCloseEvent* event) override;

  QPushButton* connectButton_ = nullptr;

 private:
  struct Connected {
    std::shared_ptr<data::db::DbBackend> backend;
    data::TableListing tables;
    std::optional<data::FieldListing> fields;  // of the table the connect shows
    // The loader's reason when a client library of the kind is missing.
    std::optional<std::string> missingLibrary;
    std::string error;  // the engine's message when the store did not open (GBK)
  };
  std::optional<Connected> openConnection(const QString& busyText, const std::optional<std::string>& wanted);
  bool applyConnection(const Connected& connected);
  void showConnectFailure(const QString& reason) const;
  bool moreRowShown(bool more, std::size_t shownRows) const;
  void showTables(const data::TableListing& tables, const std::optional<std::string>& wanted);
  void showFields(const data::FieldListing& fields);
  void dropConnection();
  bool recount();
  void enableGroups(bool enabled);
  void enableLists(bool enabled);
  std::string currentTable() const;
  std::shared_ptr<data::db::DbBackend> backend() const { return state().connection.backend(); }
  bool statementReady();

  DatabaseWindowProfile profile_;
  DatabaseWindowState state_;
  SourceWork work_;
  // The statement whose result the preview shows: OK stores a statement
  // only once it ran and gave a result.
  std::optional<QString> ranStatement_;
};

// Runs a window of the kind modally for the current data-source object of
// `document`. The window shows first, then connects again to a stored
// source; a window cancelled meanwhile is not run.
template <typename Window>
void runSourceWindow(document::LabelDocument& document, QWidget* owner) {
  Window window(document, owner);
  window.show();
  window.restoreStored();
  if (window.isVisible()) window.exec();
}

}  // namespace qb::app
