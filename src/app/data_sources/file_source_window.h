#pragma once
// What the windows of the file kinds share (text, Excel, Access, DBF and EDB
// files), as the database kinds share theirs: the file box and its browse,
// the start that shows a stored definition of the kind, a typed statement
// shown with its count, and OK, which stores the kind's definition when the
// named file exists and withdraws the kind otherwise. A kind says what
// differs in its profile and in the steps of its own: its file group, what a
// chosen file sets off, how OK may end before it stores, and what it stores.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "app/data_sources/source_window.h"
#include "app/data_sources/source_window_parts.h"
#include "data/db/db_connection.h"
#include "data/db/db_recordset.h"
#include "document/data_source_def.h"
#include "platform/ui/window_names.h"

class QLineEdit;
class QPushButton;

namespace qb::app {

struct FileSourceProfile {
  std::int32_t kind = 0;
  const platform::WindowName* name = nullptr;  // set by every kind
  SourcePartsProfile parts;
  // The open-file dialog: the kind of file and its patterns ("*.mdb *.accdb").
  const char* fileKind = "";
  const char* patterns = "";
  // The file box's tooltip of a stored definition: the example name ("data.mdb").
  const char* example = "";
  int previewRows = 20;
};

// How OK goes on after the kind's first look.
enum class StoreStep {
  Store,     // the named file's definition is stored when the file exists
  Withdraw,  // the object goes back to no source, and the window closes
  Stay,      // nothing happens: the window stays open
  Cancel,    // the window closes as by 取消
};

class FileSourceWindow : public SourceWindow {
  Q_OBJECT

 public:
  // 浏览...: the open-file dialog of the kind, then the kind's own step.
  void browse();
  void confirm();

 protected:
  FileSourceWindow(const FileSourceProfile& profile, document::LabelDocument& document, QWidget* parent);
  // Run by the kind's constructor: the controls, their translation, and a
  // stored definition of the kind shown as it was stored.
  void start();

  // Builds the controls, setting fileName_ and browse_.
  virtual void build() = 0;
  virtual void restore(const document::DataSourceDef& stored) = 0;
  // After a file was chosen and written into the file box.
  virtual void fileChosen(const QString& /*path*/) {}
  // OK's first look at the typed name (trimmed, as stored).
  virtual StoreStep beforeStore(const std::string& /*name*/) { return StoreStep::Store; }
  // The kind's members of the definition (`def.kind` is set); `name` as typed.
  virtual void store(document::DataSourceDef& def, const std::string& name) = 0;
  // After the definition was stored, before the window closes.
  virtual void afterStore() {}

  // The file box's name, trimmed as stored.
  std::string typedName() const;
  // The record range's statement, nothing when it holds only blanks.
  std::optional<std::string> typedStatement() const;
  // A statement's rows in the preview with the count it gives in `count`;
  // nothing shown when it counts no row, a message when it does not run.
  void showCountedStatement(data::db::DbConnection& connection, data::db::DbRecordset& recordset,
                            const std::string& statement, std::int32_t& count);

  const FileSourceProfile profile_;
  QLineEdit* fileName_ = nullptr;
  QPushButton* browse_ = nullptr;
};

// Runs a window of the kind modally for the current data-source object of
// `document`.
template <typename Window>
void runFileSourceWindow(document::LabelDocument& document, QWidget* owner) {
  Window window(document, owner);
  window.exec();
}

}  // namespace qb::app
