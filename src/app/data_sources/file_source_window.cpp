// The file-source window's controls as its kind's profile names them, a
// stored definition of the kind shown as it was stored, and OK.
#include "app/data_sources/file_source_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/data_sources/record_range_controls.h"
#include "app/data_sources/source_definition_store.h"
#include "app/data_sources/source_window_frame.h"
#include "app/data_sources/source_window_lists.h"
#include "app/data_sources/text_cut_group.h"
#include "app/frame/frame.h"
#include "app/language/translation.h"
#include "data/sources/range_rules.h"
#include "platform/text.h"
#include "platform/ui/named_controls.h"

namespace qb::app {

using platform::named;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// A file box on one row: the label, the box and its browse button, and
// the sheet number beside them where the kind has one.
QGroupBox* plainFileGroup(const FileGroupProfile& f, QWidget* parent, QLineEdit*& fileName,
                          QPushButton*& browse, QLineEdit*& sheetNumber) {
  auto* group = named(new QGroupBox(u(f.caption), parent), f.group);
  fileName = named(new QLineEdit(group), f.fileBox);
  browse = named(new QPushButton(u("浏览..."), group), f.browse);
  auto* row = new QHBoxLayout(group);
  row->addWidget(named(new QLabel(u("文件名:"), group), f.fileLabel));
  row->addWidget(fileName, 1);
  row->addWidget(browse);
  if (!f.sheetNumber.empty()) {
    sheetNumber = named(new QLineEdit(u("1"), group), f.sheetNumber);
    sheetNumber->setFixedWidth(48);
    row->addWidget(named(new QLabel(u("表格序号:"), group), f.sheetLabel));
    row->addWidget(sheetNumber);
  }
  return group;
}

// The name without its folder and extension holds a dot (data.2024.txt).
bool baseNameHasDot(const std::string& path) {
  return QFileInfo(platform::toQString(path)).completeBaseName().contains(u("."));
}

}  // namespace

FileSourceWindow::FileSourceWindow(const FileSourceProfile& profile, document::LabelDocument& document,
                                   QWidget* parent)
    : SourceWindow(*profile.name, document, parent), profile_(profile) {
  build();
  translateNewWindow(this);
  const document::DataSourceDef* edited = editedSourceDefinition(document_);
  if (!edited) return;
  // A copy: restoring reads the file again and may store on the way.
  if (edited->kind == std::int32_t(profile_.kind)) restore(document::DataSourceDef(*edited));
  fileName_->setToolTip(relativePathTooltip(profile_.example));
}

FileSourceWindow::~FileSourceWindow() {
  if (state_.connection.isOpen()) state_.connection.close();
  state_.database.close();
}

QWidget* FileSourceWindow::buildFileGroup() {
  const FileGroupProfile& f = profile_.file;
  if (!f.connection) {
    QGroupBox* group = plainFileGroup(f, this, fileName_, browse_, sheetNumber_);
    browseOnDoubleClick(fileName_, [this] { browse(); });
    connect(browse_, &QPushButton::clicked, this, [this] { browse(); });
    return group;
  }
  const FileBox file = fileBox({f.caption, f.fileLabel, f.browse}, this, [this] { browse(); });
  fileName_ = file.fileName;
  browse_ = file.browse;
  password_ = file.password;
  connect_ = file.connect;
  if (!f.driverList.empty()) {
    // The password lies under the driver list: read and stored, never shown.
    password_->hide();
    file.passwordLabel->hide();
    driver_ = named(new QComboBox(file.group), f.driverList);
    for (int i = 0; i < f.driverCount; ++i) driver_->addItem(u(f.drivers[i]));
    // The longest driver text would widen the window past the screen.
    driver_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    driver_->setMinimumContentsLength(32);
    file.grid->addWidget(named(new QLabel(u("驱动:"), file.group), f.driverLabel), 1, 0);
    file.grid->addWidget(driver_, 1, 1);
  }
  return file.group;
}

void FileSourceWindow::build() {
  QWidget* fileGroup = buildFileGroup();
  if (profile_.file.lineCut) cut_ = new TextCutGroup(this, [this] { readFromEdit(); });
  RecordRangeHooks hooks;
  hooks.recordCount = &state_.recordCount;
  if (profile_.table == FileTable::Numbered || profile_.table == FileTable::Listed)
    hooks.recordTotal = &state_.rangeLimit;
  if (!profile_.parts.fieldGroup.empty()) hooks.enableLists = [this](bool on) { enableLists(on); };
  if (profile_.table == FileTable::Listed || profile_.table == FileTable::TheFile)
    hooks.recount = [this] { return recount(); };
  if (!profile_.parts.range.statement.empty()) hooks.execute = [this] { runStatement(); };
  buildParts(profile_.parts, hooks);
  if (cut_) {
    // A text file has no field list and no status bar: its lines are the preview.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup);
    layout->addWidget(cut_);
    layout->addWidget(parts_.preview, 1);
    layout->addWidget(parts_.range);
    layout->addLayout(parts_.buttons.row);
  } else {
    SourceWindowParts parts{nullptr,      fileGroup, parts_.lists,       parts_.preview,
                            parts_.range, nullptr,   parts_.buttons.row, parts_.status};
    if (profile_.note) parts.note = named(new QLabel(u(profile_.note), this), profile_.noteName);
    if (profile_.footNote) {
      auto* foot = named(new QLabel(u(profile_.footNote), this), profile_.footNoteName);
      foot->setWordWrap(profile_.wrapFootNote);
      parts.footNote = foot;
    }
    layOutSourceWindow(this, parts);
  }
  resize(profile_.width, profile_.height);
  connectControls();
}

void FileSourceWindow::connectControls() {
  if (profile_.engine == FileEngine::Lines)
    // A typed path is read at once, as 读入 reads it.
    runOnEnter(fileName_, [this] { readFromEdit(); });
  if (connect_) connect(connect_, &QPushButton::clicked, this, [this] { connectSource(); });
  if (parts_.tables) connect(parts_.tables, &QListWidget::itemClicked, this, [this] { selectTable(); });
  if (parts_.fields) connect(parts_.fields, &QListWidget::currentRowChanged, this, [this] { selectField(); });
  if (parts_.fieldButton) connect(parts_.fieldButton, &QPushButton::clicked, this, [this] { refresh(); });
  connect(parts_.buttons.ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(parts_.buttons.cancel, &QPushButton::clicked, this, [this] { cancel(); });
}

void FileSourceWindow::enableLists(bool enabled) {
  for (QWidget* list : {static_cast<QWidget*>(parts_.tables), static_cast<QWidget*>(parts_.fields),
                        static_cast<QWidget*>(parts_.fieldButton)})
    if (list) list->setEnabled(enabled);
}

void FileSourceWindow::showStatus(const QString& message, const QString& reason) {
  if (parts_.status) parts_.status->setMessage(message, reason);
}

std::string FileSourceWindow::typedName() const {
  return trimmedName(platform::fromQString(fileName_->text()));
}

std::string FileSourceWindow::typedPassword() const {
  return password_ ? platform::fromQString(password_->text()) : std::string();
}

std::optional<std::string> FileSourceWindow::typedStatement() const {
  const QString typed = parts_.range->statementText();
  if (QString(typed).remove(u(" ")).isEmpty()) return std::nullopt;
  return platform::fromQString(typed);
}

void FileSourceWindow::restore(const document::DataSourceDef& stored) {
  const FileChoice choice = profile_.read(stored);
  // The lines of a text file read as the user reads them; the other kinds
  // show what was stored without their handlers reacting.
  std::optional<SuppressControlEvents> quiet;
  if (profile_.engine != FileEngine::Lines) quiet.emplace();
  fileName_->setText(platform::toQString(choice.path));
  if (password_) password_->setText(platform::toQString(choice.password));
  state_.filePath = choice.path;
  state_.password = choice.password;
  if (driver_) driver_->setCurrentIndex(choice.driver);
  if (sheetNumber_) sheetNumber_->setText(platform::toQString(choice.sheetNumber));
  if (cut_) restoreCut(choice);
  restoreLists(choice, stored.recordCount);
  if (profile_.table == FileTable::Numbered && !state_.connected) return;
  const QString listed = parts_.range->countText();
  parts_.range->restore(choice.range);
  if (parts_.range->mode() == RangeMode::Statement) {
    runStatement();
  } else if (parts_.range->mode() == RangeMode::All) {
    if (profile_.restoredCount == RestoredCount::Listing) parts_.range->setCountText(listed);
    if (profile_.restoredCount == RestoredCount::Total) parts_.range->setCountLabel(state_.rangeLimit);
    if (profile_.restoredCount == RestoredCount::Stored) parts_.range->setCountLabel(state_.recordCount);
  }
}

// The lists of a stored definition: read again from the file where the
// kind lists them from it, else as they were stored.
void FileSourceWindow::restoreLists(const FileChoice& stored, std::int32_t storedCount) {
  switch (profile_.table) {
    case FileTable::Lines:
      readFromEdit();
      return;
    case FileTable::Numbered:
      refresh();
      if (!state_.connected) return;
      state_.columnCount = std::int32_t(stored.allFields.size());
      state_.rowCount = state_.recordCount = storedCount;
      state_.sheet = stored.sheet;
      state_.rangeLimit = countRecords(quotedTable());
      break;
    case FileTable::Listed: {
      QStringList tables;
      for (const std::string& table : stored.tables) tables << platform::toQString(table);
      fillFieldList(parts_.tables, tables);
      const int chosen = stored.tableNumber - 1;
      if (chosen >= 0 && chosen < parts_.tables->count()) {
        checkField(parts_.tables, chosen);
        parts_.tables->setCurrentRow(chosen);
      }
      selectTable();
      state_.recordCount = storedCount;
      state_.rangeLimit = countRecords(quotedTable());
      break;
    }
    case FileTable::TheFile:
      state_.recordCount = storedCount;
      restoreFieldList(parts_.fields, stored.allFields, {});
      break;
  }
  for (std::int32_t position : stored.checkedFields) checkField(parts_.fields, position);
}

// OK's first look at the typed name (trimmed, as stored), by what the
// kind needs before it stores.
StoreStep FileSourceWindow::beforeStore(const std::string& name) {
  const std::string path = openedPath(document_, name);
  const bool exists = !name.empty() && sourceFileExists(path);
  switch (profile_.storeNeeds) {
    case StoreNeeds::ReadFile:
      // OK waits for a read under way, and a name with a dot in it is
      // refused (the browse has said so). A file the reader refuses is
      // stored as nothing: the window stays, the refusal shown, until the
      // user names a file that reads or cancels.
      if (state_.readingFile || baseNameHasDot(path)) return StoreStep::Stay;
      return exists && !readBeforeStore(name) ? StoreStep::Stay : StoreStep::Store;
    case StoreNeeds::AnalysedWorkbook: {
      const bool connected = state_.connected;
      state_.connected = false;
      return connected ? StoreStep::Store : StoreStep::Withdraw;
    }
    case StoreNeeds::ListedTables:
      if (!exists || parts_.tables->count() > 0) return StoreStep::Store;
      // A file never connected is connected now, and the window shows what
      // it found: the tables to choose from, or why there are none.
      connectSource();
      if (parts_.tables->count() == 0) showNothingListed();
      return StoreStep::Stay;
    case StoreNeeds::OpenConnection:
      return state_.connection.isOpen() ? StoreStep::Store : StoreStep::Cancel;
    case StoreNeeds::ConnectedFile:
      return exists && state_.openPath != path ? StoreStep::Cancel : StoreStep::Store;
  }
  return StoreStep::Store;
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
  def.kind = std::int32_t(profile_.kind);
  store(def, name);
  storeWorkingDefinition(document_);
  if (!profile_.keepsConnection) state_.connection.close();
  accept();
}

void FileSourceWindow::store(document::DataSourceDef& def, const std::string& name) {
  // What the window does not show stays as the working definition has it.
  FileChoice choice = profile_.read(def);
  choice.path = name;
  if (profile_.password == KeptPassword::Typed) choice.password = trimmedName(typedPassword());
  if (profile_.password == KeptPassword::Connected) choice.password = state_.password;
  if (driver_) choice.driver = driver_->currentIndex();
  if (sheetNumber_) {
    choice.sheetNumber = platform::fromQString(sheetNumber_->text());
    choice.sheet = state_.sheet;
  }
  if (profile_.engine == FileEngine::Lines) {
    storeLines(def, choice);
    return;
  }
  storeFields(def, choice);
  choice.range = parts_.range->rangeText();
  choice.totalRecords = state_.recordCount;
  def.recordCount = parts_.range->chosenCount();
  profile_.write(choice, def);
  def.sampleValues = sampleRow(choice);
}

// The tables, the fields and the chosen ones, as the lists hold them.
void FileSourceWindow::storeFields(document::DataSourceDef& def, FileChoice& choice) {
  if (parts_.tables) {
    choice.tables.clear();
    choice.tableNumber = 0;
    for (int i = 0; i < parts_.tables->count(); ++i) {
      choice.tables.push_back(platform::fromQString(parts_.tables->item(i)->text()));
      if (parts_.tables->item(i)->checkState() == Qt::Checked) choice.tableNumber = i + 1;
    }
  }
  const ChosenFields fields =
      chosenFields(parts_.fields, parts_.preview, parts_.range->mode() == RangeMode::Statement);
  choice.allFields = fields.all;
  choice.checkedFields.assign(fields.positions.begin(), fields.positions.end());
  def.fieldNames = fields.names;
}

void FileSourceWindow::cancel() {
  if (!state_.readingFile) reject();
}

void FileSourceWindow::closeEvent(QCloseEvent* event) {
  if (state_.readingFile)
    event->ignore();
  else
    QDialog::closeEvent(event);
}

void openFileSourceWindow(document::DataSourceKind kind, document::LabelDocument& document, QWidget* owner) {
  FileSourceWindow window(fileSourceProfile(kind), document, owner);
  window.exec();
}

}  // namespace qb::app
