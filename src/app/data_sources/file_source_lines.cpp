// The file-source window on a text file: its lines cut into fields as the
// group 分割选项 says, the first of them in the preview, and what OK stores
// of them.
#include <QLineEdit>
#include <QTableWidget>

#include "app/data_sources/file_source_window.h"
#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/text_cut_group.h"
#include "app/data_sources/text_file_preview.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "platform/text.h"

namespace qb::app {

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

void FileSourceWindow::restoreCut(const FileChoice& stored) {
  state_.separator = stored.separator;
  cut_->restore(stored.separatorCode, stored.separator);
}

void FileSourceWindow::readFromEdit() {
  const std::string name = typedName();
  if (name.empty()) return;
  if (!sourceFileExists(openedPath(document_, name))) {
    showMessage(profile_.messages.missingFile, platform::MessageIcon::Stop);
    return;
  }
  loadLines(name);
}

void FileSourceWindow::loadLines(const std::string& gbkName) {
  parts_.range->resetToAll();
  state_.readingFile = true;
  const std::int32_t code = cut_->checkedCode();
  state_.separator = cut_->separator(state_.separator);
  const std::string path = openedPath(document_, gbkName);
  const TextFilePreview read = readTextFilePreview(path, {code, state_.separator});
  if (!read.refusal.empty()) showMessage(platform::gbkToUtf8(read.refusal), platform::MessageIcon::Stop);
  state_.readRefusal = read.refusal;
  state_.recordCount = read.recordCount;
  state_.fieldNames = read.fieldNames;
  state_.readPath = path;
  state_.readCode = code;
  parts_.range->setCountLabel(read.recordCount);
  {
    PreviewUpdates quiet(parts_.preview);
    clearPreview(parts_.preview);
    addPreviewColumn(parts_.preview, translateText(u("序号")), 40);
    for (const std::string& field : read.fieldNames) {
      const std::string number = field.substr(field.find(' '));
      addPreviewColumn(parts_.preview, translateText(u("字段")) + platform::toQString(number), 80);
    }
    for (std::size_t i = 0; i < read.rows.size(); ++i) {
      QStringList cells{QString::number(i + 1)};
      for (const std::string& field : read.rows[i]) cells << platform::toQString(field);
      appendPreviewRow(parts_.preview, cells);
    }
    if (read.more) appendPreviewRow(parts_.preview, {u("..."), u(kMoreRowsMarker)});
    fitPreviewColumns(parts_.preview, 1);
  }
  state_.readingFile = false;
}

// Whether the last read was of this file with the checked cut, and listed
// it. A refused read is never the file's preview: the user may have mended
// the file since.
bool FileSourceWindow::previewIsOf(const std::string& path) const {
  return !state_.fieldNames.empty() && state_.readRefusal.empty() && state_.readPath == path &&
         state_.readCode == cut_->checkedCode();
}

// Reads the file for OK unless the preview is of it already; false when
// the reader refused it (and has said why).
bool FileSourceWindow::readBeforeStore(const std::string& gbkName) {
  if (!previewIsOf(openedPath(document_, gbkName))) loadLines(gbkName);
  return state_.readRefusal.empty();
}

void FileSourceWindow::storeLines(document::DataSourceDef& def, FileChoice& choice) {
  const std::string path = openedPath(document_, choice.path);
  // A preview of another file or another cut is not this file's: read it.
  if (!previewIsOf(path)) loadLines(choice.path);
  choice.separator = state_.separator;
  if (cut_->checkedCode() >= 0) choice.separatorCode = cut_->checkedCode();
  choice.range = parts_.range->rangeText();
  choice.allFields = state_.fieldNames;
  profile_.write(choice, def);
  if (auto sample = textFileSampleRow(path, {choice.separatorCode, choice.separator}, choice.range))
    def.sampleValues = *sample;
  def.recordCount = parts_.range->chosenCount();
}

}  // namespace qb::app
