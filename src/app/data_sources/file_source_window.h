#pragma once
// The one window of the file kinds (text, Excel, Access, EDB and DBF
// files): the file box and its browse, the kind's controls beside it, the
// table and field lists, the preview and the record range, built and run
// from the kind's profile (file_source_profile.h). It shows a stored
// definition of the kind, reads the file as the profile says, and on OK
// stores the kind's definition when the named file exists and withdraws
// the kind otherwise.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/data_sources/file_source_profile.h"
#include "app/data_sources/source_window.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "data/edb/edb_database.h"
#include "document/data_source_def.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qb::app {

class TextCutGroup;

// How OK goes on after its first look at what the window holds.
enum class StoreStep {
  Store,     // the named file's definition is stored when the file exists
  Withdraw,  // the object goes back to no source, and the window closes
  Stay,      // nothing happens: the window stays open
  Cancel,    // the window closes as by 取消
};

// What the window holds while it is open, the open store with it: it
// closes with the window, so that no opening sees an earlier one's file.
struct FileWindowState {
  data::db::DbConnection connection;  // a database file's (Excel, Access, DBF)
  data::db::DbRecordset recordset;
  data::edb::EdbDatabase database;  // an EDB file's
  std::string openPath;             // the resolved path the EDB file is open under
  // The file and password of the last connect (DBF, EDB): GBK, as typed.
  std::string filePath;
  std::string password;
  bool connected = false;  // a workbook analysed in this opening (Excel)
  std::string sheet;       // GBK, as the workbook lists it ("Sheet1$")
  std::int32_t columnCount = 0;
  std::int32_t rowCount = 0;
  std::int32_t recordCount = 0;
  std::int32_t rangeLimit = 0;  // the stored table's records (Excel, Access)
  // A text file's last read: OK reads again when the file or the cut changed since.
  bool readingFile = false;
  std::string separator;                // GBK
  std::vector<std::string> fieldNames;  // GBK
  std::string readPath;
  std::int32_t readCode = -1;
  std::string readRefusal;  // why the last read listed nothing (GBK); "" when it read
};

class FileSourceWindow : public SourceWindow {
  Q_OBJECT

 public:
  FileSourceWindow(const FileSourceProfile& profile, document::LabelDocument& document,
                   QWidget* parent = nullptr);
  ~FileSourceWindow() override;

  // The window's handlers, also run by the tests.
  void browse();
  void confirm();
  void cancel();
  void connectSource();  // 连接 (Access, DBF, EDB)
  void readFromEdit();   // 读入 and Enter in the file box (text)
  void refresh();        // 刷新 (Excel)
  void selectTable();
  void selectField();
  void runStatement();

  // What the window holds while it is open (read by the tests).
  const FileWindowState& state() const { return state_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // file_source_window.cpp: the controls, a stored definition, OK.
  void build();
  QWidget* buildFileGroup();
  void connectControls();
  void restore(const document::DataSourceDef& stored);
  void restoreLists(const FileChoice& stored, std::int32_t storedCount);
  StoreStep beforeStore(const std::string& name);
  void store(document::DataSourceDef& def, const std::string& name);
  void storeFields(document::DataSourceDef& def, FileChoice& choice);
  void showNothingListed();
  std::string typedName() const;
  std::string typedPassword() const;
  std::optional<std::string> typedStatement() const;
  void enableLists(bool enabled);
  void showStatus(const QString& message, const QString& reason = {});

  // file_source_reading.cpp: connecting, listing and previewing the file.
  void fileChosen(const QString& path);
  bool openDatabase(data::db::DbConnection& connection, const std::string& path, QString* reason) const;
  std::vector<std::string> listFields(const std::string& table);
  std::int32_t countRecords(const std::string& table);
  bool recount();
  void connectListedTables();
  void connectFileTable();
  bool ensureConnection();
  bool fileTooLong(const std::string& path) const;
  std::string currentTable() const;
  std::string quotedTable() const;
  bool listTableFields(const std::string& table);
  bool listFileFields();
  void showFieldValues(int field);
  void showEdbValues(int field);
  void showCountedStatement(const std::string& statement);
  // The fields of the first record of the choice's range (GBK).
  std::vector<std::string> sampleRow(const FileChoice& choice);

  // file_source_workbook.cpp: the sheet of a workbook (Excel).
  void analyseChosen(const std::string& path);
  bool analyse(const std::string& path);
  void showAnalysis(const std::string& path);
  bool showSheetValues(const std::string& path);
  std::int32_t sheetNumber() const;

  // file_source_lines.cpp: a text file's lines.
  void loadLines(const std::string& gbkName);
  void restoreCut(const FileChoice& stored);
  bool previewIsOf(const std::string& path) const;
  bool readBeforeStore(const std::string& gbkName);
  void storeLines(document::DataSourceDef& def, FileChoice& choice);

  const FileSourceProfile& profile_;
  QLineEdit* fileName_ = nullptr;
  QPushButton* browse_ = nullptr;
  QLineEdit* password_ = nullptr;
  QPushButton* connect_ = nullptr;
  QComboBox* driver_ = nullptr;
  QLineEdit* sheetNumber_ = nullptr;
  TextCutGroup* cut_ = nullptr;
  FileWindowState state_;
};

// A file kind's window by its kind, as the tests and the window table name
// it: it only chooses the profile.
template <document::DataSourceKind Kind>
class FileKindWindow : public FileSourceWindow {
 public:
  explicit FileKindWindow(document::LabelDocument& document, QWidget* parent = nullptr)
      : FileSourceWindow(fileSourceProfile(Kind), document, parent) {}
};

using TextFileSourceWindow = FileKindWindow<document::DataSourceKind::TextFile>;
using ExcelSourceWindow = FileKindWindow<document::DataSourceKind::Excel>;
using AccessSourceWindow = FileKindWindow<document::DataSourceKind::Access>;
using EdbSourceWindow = FileKindWindow<document::DataSourceKind::Edb>;
using DbfSourceWindow = FileKindWindow<document::DataSourceKind::Dbf>;

// Runs the window of a file kind modally for the current data-source
// object of `document`.
void openFileSourceWindow(document::DataSourceKind kind, document::LabelDocument& document, QWidget* owner);

}  // namespace qb::app
