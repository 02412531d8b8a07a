// The file-source window on a workbook: the sheet at the number typed
// beside the file, its first row's names as the fields, its rows counted,
// and a field's values.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "app/common/small_dialogs.h"
#include "app/data_sources/file_source_window.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_listing.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/db/source_browse.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace qb::app {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }
QString number(std::int32_t n) { return QString::number(n); }

}  // namespace

std::int32_t FileSourceWindow::sheetNumber() const {
  return platform::truncToInt(platform::leadingNumber(platform::fromQString(sheetNumber_->text())));
}

// Opens the workbook at `path` (resolved) and lists the fields of the sheet
// at the number typed; false when either is not there.
bool FileSourceWindow::analyse(const std::string& path) {
  if (state_.connection.isOpen()) state_.connection.close();
  if (!openDatabase(state_.connection, path, nullptr)) return false;
  const std::vector<std::string> sheets = state_.connection.listTables(true);
  const std::int32_t n = sheetNumber();
  if (n < 1 || n > std::int32_t(sheets.size())) {
    state_.connection.close();
    return false;
  }
  state_.sheet = sheets[std::size_t(n - 1)];
  const std::vector<std::string> names =
      data::listFieldNames(state_.connection, "select top 1 * from " + quotedTable());
  QStringList texts;
  for (const std::string& name : names) texts << platform::toQString(name);
  fillFieldList(parts_.fields, texts);
  state_.columnCount = std::int32_t(names.size());
  state_.rowCount = countRecords(quotedTable());
  return true;
}

void FileSourceWindow::showAnalysis(const std::string& path) {
  state_.connected = true;
  showStatus(u("该文件有 ") + number(state_.columnCount) + u(" 列×") + number(state_.rowCount) +
             u(" 行数据！"));
  if (parts_.fields->count() > 0) {
    QSignalBlocker quiet(parts_.fields);
    parts_.fields->setCurrentRow(0);
  }
  showSheetValues(path);
}

// A workbook chosen in the open-file dialog: analysed at once, all its
// rows the records.
void FileSourceWindow::analyseChosen(const std::string& path) {
  showStatus(u(profile_.messages.analysing));
  state_.connected = false;
  {
    BusyButtons busy{browse_, parts_.fieldButton};
    pumpPendingMessages();
  }
  if (!analyse(path)) {
    showStatus(u(profile_.messages.chosenFailed));
  } else {
    state_.recordCount = state_.rowCount;
    showAnalysis(path);
  }
  parts_.range->resetToAll();
  parts_.range->clickAll();
}

void FileSourceWindow::refresh() {
  if (fileName_->text().remove(u(" ")).isEmpty()) return;
  showStatus(u(profile_.messages.analysing));
  {
    BusyButtons busy{browse_, parts_.fieldButton};
    pumpPendingMessages();
  }
  const std::string path = openedPath(document_, platform::fromQString(fileName_->text()));
  state_.connected = false;
  if (analyse(path))
    showAnalysis(path);
  else
    showStatus(u(profile_.messages.refreshFailed));
}

// The current field's values of the sheet, the workbook opened again when
// it was closed.
bool FileSourceWindow::showSheetValues(const std::string& path) {
  const QListWidgetItem* current = parts_.fields->currentItem();
  if (!current) return false;
  const QString title = current->text();
  if (!state_.connection.isOpen() && !openDatabase(state_.connection, path, nullptr)) {
    clearPreview(parts_.preview);
    addPreviewColumn(parts_.preview, title, profile_.values.columnWidth);
    showStatus(u("打开文件") + translateText(u("“")) + platform::toQString(path) + translateText(u("”")) +
               translateText(u("失败！")));
    return false;
  }
  const std::int32_t count = countRecords(quotedTable());
  parts_.range->setCountLabel(count);
  listFieldValues(parts_.preview, state_.connection, quotedTable(), parts_.fields->currentRow(), title,
                  profile_.previewRows, profile_.values.columnWidth);
  if (count == 0 && profile_.values.emptyStatus) showStatus(u(profile_.values.emptyStatus));
  state_.recordCount = count;
  return true;
}

}  // namespace qb::app
