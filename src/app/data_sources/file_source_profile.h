#pragma once
// What the window of one file kind is (text, Excel, Access, EDB and DBF
// files), as data: its controls and their names, how its file is read and
// which of its tables the source is, its messages, the sub-record of the
// definition it shows and stores, and what OK needs before it stores. The
// one file-source window (file_source_window.h) builds and runs every kind
// from its profile.

#include <cstdint>
#include <string>
#include <vector>

#include "app/data_sources/source_window_parts.h"
#include "document/data_source_def.h"
#include "platform/ui/control_names.h"
#include "platform/ui/window_names.h"

namespace qb::app {

// What a kind's file is read with.
enum class FileEngine {
  Lines,     // a text file, each line a record (text)
  Database,  // the kind's database backend through a connection (Excel, Access, DBF)
  Edb,       // the program's own database file (EDB)
};

// Which table of the file the source reads.
enum class FileTable {
  Lines,     // the lines themselves (text)
  Numbered,  // the sheet at the number typed beside the file (Excel)
  Listed,    // the table chosen in the window's table list (Access)
  TheFile,   // the file is the one table (DBF, EDB)
};

// What a file chosen in the open-file dialog starts.
enum class OnChosen {
  Read,     // it is read at once (text)
  Analyse,  // its sheet is analysed at once (Excel)
  Connect,  // it is connected at once (DBF, EDB)
  Shown,    // it is only shown: the user connects with 连接 (Access)
};

// What OK needs before it stores the definition of a file that exists.
enum class StoreNeeds {
  ReadFile,          // no read under way and a name without a dot (text): else OK waits
  AnalysedWorkbook,  // the workbook analysed in this opening (Excel): else the kind is withdrawn
  ListedTables,      // tables listed for the file (Access): else it connects and says why not
  OpenConnection,    // the connection made in this opening (DBF): else OK cancels
  ConnectedFile,     // the file typed is the one connected (EDB): else OK cancels
};

// The password OK stores.
enum class KeptPassword {
  None,       // the kind has none (text, Excel)
  Typed,      // as the box holds it, trimmed (Access)
  Connected,  // the one of the last connect (DBF, EDB)
};

// What the count label shows for a restored definition of all records.
enum class RestoredCount {
  Listing,  // what reading the file wrote (text, Access)
  Total,    // the stored table's records as counted now (Excel)
  Stored,   // the stored count (DBF, EDB)
};

// The order a typed statement is run in.
enum class StatementOrder {
  CountFirst,  // counted first: a statement of no row changes nothing (Access, DBF)
  ListFirst,   // listed first, then counted (Excel)
};

// The members of a kind's sub-record every file window shows and stores,
// in one shape for all kinds.
struct FileChoice {
  std::string path;                 // as typed (GBK); relative to the label's folder or absolute
  std::string password;             // GBK
  std::vector<std::string> tables;  // the listed tables (Access)
  std::int32_t tableNumber = 0;     // 1-based in tables (Access)
  std::string sheetNumber;          // as typed (Excel)
  std::string sheet;                // as the workbook names it, "Sheet1$" (Excel)
  std::int32_t driver = 0;          // the driver list's index (DBF)
  std::int32_t separatorCode = 0;   // the cut of a line (text)
  std::string separator;
  std::vector<std::string> allFields;
  std::vector<std::int32_t> checkedFields;  // 0-based positions in allFields
  std::string range;                        // "", "a-b" or "sql|" and the statement
  std::int32_t totalRecords = 0;            // the sheet's rows (Excel)
};

// The file group above the lists: the file box, and the controls of the
// kind beside it.
struct FileGroupProfile {
  const char* caption = "";
  platform::ControlName group;
  platform::ControlName fileLabel;  // "文件名:"
  platform::ControlName fileBox;
  platform::ControlName browse;
  bool connection = false;  // 密码编辑框 and 连接按钮 below the file box
  // The driver list beside the password (DBF); none when empty.
  platform::ControlName driverLabel;
  platform::ControlName driverList;
  const char* const* drivers = nullptr;
  int driverCount = 0;
  // The sheet number beside the file box (Excel); none when empty.
  platform::ControlName sheetLabel;
  platform::ControlName sheetNumber;
  bool lineCut = false;  // the group 分割选项 below the file group (text)
};

// The status texts of reading a file, each shown in the status bar.
struct FileMessages {
  const char* askForFile = nullptr;  // a connect with no file: a message box
  const char* missingFile = "";      // the file is not there
  const char* openFailed = "";       // a message box when the store does not open (EDB, DBF)
  const char* nameTooLong = "";      // a message box when the file's name is too long (DBF)
  const char* connected = "";
  const char* failed = "";
  const char* fieldsFailed = "";   // the table's fields do not list (Access)
  const char* analysing = "";      // while a workbook is read (Excel)
  const char* chosenFailed = "";   // a chosen workbook that does not analyse (Excel)
  const char* refreshFailed = "";  // a refreshed one (Excel)
};

// How a field's values are shown when the field is selected.
struct ValuePreview {
  bool titled = true;  // the column takes the field's name (not EDB)
  int columnWidth = 50;
  bool recounts = true;  // the table is counted again and the label written (not EDB)
  // "当前字段" + n + "个记录！" after every listing (Access); else, for an empty
  // table only, `emptyStatus` (Excel, DBF), nothing when null.
  bool countStatus = false;
  const char* emptyStatus = nullptr;
};

struct FileSourceProfile {
  document::DataSourceKind kind = document::DataSourceKind::None;
  const platform::WindowName* name = nullptr;
  SourcePartsProfile parts;
  FileGroupProfile file;
  // The open-file dialog: the kind of file and its patterns ("*.mdb *.accdb").
  const char* fileKind = "";
  const char* patterns = "";
  // The file box's tooltip of a stored definition: the example name ("data.mdb").
  const char* example = "";
  // Notes above the file group and above the buttons; none when null.
  const char* note = nullptr;
  platform::ControlName noteName;
  const char* footNote = nullptr;
  platform::ControlName footNoteName;
  bool wrapFootNote = false;
  int width = 640, height = 560;

  FileEngine engine = FileEngine::Database;
  FileTable table = FileTable::TheFile;
  OnChosen onChosen = OnChosen::Connect;
  StoreNeeds storeNeeds = StoreNeeds::OpenConnection;
  KeptPassword password = KeptPassword::None;
  RestoredCount restoredCount = RestoredCount::Stored;
  StatementOrder statementOrder = StatementOrder::CountFirst;
  // A file name without its extension longer than this many bytes does not
  // connect (DBF); 0 when any length does.
  std::size_t longestBaseName = 0;
  // The connection stays open after OK stored (not Access).
  bool keepsConnection = true;
  FileMessages messages;
  ValuePreview values;
  int previewRows = 20;
  int statementRows = 20;

  // The kind's sub-record as a file choice, and back.
  FileChoice (*read)(const document::DataSourceDef&) = nullptr;
  void (*write)(const FileChoice&, document::DataSourceDef&) = nullptr;
};

// The profile of a file kind: text, Excel, Access, EDB or DBF.
const FileSourceProfile& fileSourceProfile(document::DataSourceKind kind);

}  // namespace qb::app
