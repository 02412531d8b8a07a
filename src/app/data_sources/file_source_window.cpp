#include "app/data_sources/file_source_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "platform/text.h"

namespace qb::app {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

FileSourceWindow::FileSourceWindow(const FileSourceProfile& profile, document::LabelDocument& document,
                                   QWidget* parent)
    : SourceWindow(*profile.name, document, parent), profile_(profile) {}

void FileSourceWindow::start() {
  build();
  translateNewWindow(this);
  const document::DataSourceDef* edited = editedSourceDefinition(document_);
  if (!edited) return;
  // A copy: restoring reads the file again and may store on the way.
  if (edited->kind == profile_.kind) restore(document::DataSourceDef(*edited));
  fileName_->setToolTip(relativePathTooltip(profile_.example));
}

std::string FileSourceWindow::typedName() const {
  return trimmedName(platform::fromQString(fileName_->text()));
}

std::optional<std::string> FileSourceWindow::typedStatement() const {
  const QString typed = parts_.range->statementText();
  if (QString(typed).remove(u(" ")).isEmpty()) return std::nullopt;
  return platform::fromQString(typed);
}

void FileSourceWindow::browse() {
  const std::optional<QString> chosen = chooseSourceFile(profile_.fileKind, profile_.patterns);
  if (!chosen) return;
  fileName_->setText(*chosen);
  fileChosen(*chosen);
}

void FileSourceWindow::confirm() {
  const std::string name = typedName();
  switch (beforeStore(name)) {
    case StoreStep::Stay:
      return;
    case StoreStep::Cancel:
      reject();
      return;
    case StoreStep::Withdraw:
      withdrawSourceKind(document_);
      accept();
      return;
    case StoreStep::Store:
      break;
  }
  if (name.empty() || !sourceFileExists(openedPath(document_, name))) {
    withdrawSourceKind(document_);
    accept();
    return;
  }
  document::DataSourceDef& def = workingSourceDefinition();
  def.kind = profile_.kind;
  store(def, name);
  storeWorkingDefinition(document_);
  afterStore();
  accept();
}

void FileSourceWindow::showCountedStatement(data::db::DbConnection& connection,
                                            data::db::DbRecordset& recordset, const std::string& statement,
                                            std::int32_t& count) {
  count = countStatement(connection, recordset, statement);
  if (count <= 0) return;
  if (!listStatementRows(parts_.preview, connection, statement, profile_.previewRows)) {
    showMessage("执行Sql语句错误！", platform::MessageIcon::Stop);
    return;
  }
  parts_.status->setMessage(u(" 连接表共有") + QString::number(parts_.preview->columnCount()) +
                            u("个字段！"));
  parts_.range->setCountText(translateText(u("共有")) + QString::number(count) +
                             translateText(u("条数据！")));
}

}  // namespace qb::app
