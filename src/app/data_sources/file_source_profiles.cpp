// The five file kinds' windows as data: names and captions as the forms
// give them, how each reads its file, its messages, and the sub-record of
// the definition each shows and stores.
#include <algorithm>
#include <iterator>

#include "app/data_sources/data_source_window_access_names.h"
#include "app/data_sources/data_source_window_dbf_names.h"
#include "app/data_sources/data_source_window_edb_names.h"
#include "app/data_sources/data_source_window_excel_names.h"
#include "app/data_sources/data_source_window_text_names.h"
#include "app/data_sources/file_source_profile.h"
#include "app/data_sources/source_window_names.h"
#include "data/run/row_readers.h"
#include "data/sources/kind_table.h"

namespace qb::app {
namespace {

using document::DataSourceDef;
using document::DataSourceKind;

// The drivers the DBF window's list offers, by index.
constexpr const char* kDbfDrivers[] = {
    "Microsoft.Jet.OLEDB.4.0",
    "Microsoft Visual FoxPro Driver",
    "Microsoft dBase (*.dbf);DriverId=533",
    "Microsoft dBASE Driver (*.dbf);DriverID=277",
    "Microsoft Visual FoxPro Driver ;Exclusive=No;Collate=Machine;NULL=NO;DELETED=NO;BACKGROUNDFETCH=NO",
    "Microsoft ACE OLEDB 12.0",
};

std::vector<std::int32_t> positions(const document::IntList& stored, std::int32_t from) {
  std::vector<std::int32_t> out;
  for (std::int32_t p : stored) out.push_back(p - from);
  return out;
}

// The members the sub-records of the database files share (Access, EDB,
// DBF), as a file choice and back.
template <typename Source>
FileChoice choiceOf(const Source& source) {
  FileChoice c;
  c.path = source.path;
  c.password = source.password;
  c.allFields = source.allFieldNames;
  c.checkedFields = source.fieldNumbers;
  c.range = source.range;
  return c;
}

template <typename Source>
void writeChoice(const FileChoice& c, Source& source) {
  source.path = c.path;
  source.password = c.password;
  source.allFieldNames = c.allFields;
  source.fieldNumbers.assign(c.checkedFields.begin(), c.checkedFields.end());
  source.range = c.range;
}

// A kind's window and the open-file dialog's kind of file, its patterns
// ("*.mdb *.accdb") and the example name of the file box's tooltip.
FileSourceProfile kindProfile(DataSourceKind kind, const platform::WindowName& name, const char* fileKind,
                              const char* patterns, const char* example) {
  FileSourceProfile f;
  f.kind = kind;
  f.name = &name;
  f.fileKind = fileKind;
  f.patterns = patterns;
  f.example = example;
  return f;
}

// A file group of the box and its browse button on one row.
FileGroupProfile plainFile(const char* caption, platform::ControlName group, platform::ControlName label,
                           platform::ControlName box, platform::ControlName browse) {
  FileGroupProfile f;
  f.caption = caption;
  f.group = group;
  f.fileLabel = label;
  f.fileBox = box;
  f.browse = browse;
  return f;
}

// The file group of a database file: the file box over the password and
// 连接按钮, named as every database window names them.
FileGroupProfile connectedFile(const char* caption, platform::ControlName label,
                               platform::ControlName browse) {
  FileGroupProfile f = plainFile(caption, source_window::分组框1, label, source_window::文件名编辑框, browse);
  f.connection = true;
  return f;
}

FileSourceProfile textProfile() {
  namespace names = data_source_window_text;
  FileSourceProfile f = kindProfile(DataSourceKind::TextFile, platform::window::kTextSourceWindow, "文本文件",
                                    "*.txt *.csv", "data.txt");
  f.file = plainFile("选择文本文件: ", names::分组框3, names::标签1, names::文件名编辑框, names::txt按钮1);
  f.file.lineCut = true;
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/4.htm";
  p.grid = names::超级列表框1;
  p.rangeGroup = names::分组框2;
  p.range = {names::开始txt, names::结束txt, names::全部单选框txt, names::范围单选框txt, "序号从"};
  f.width = 560;
  f.height = 600;
  f.engine = FileEngine::Lines;
  f.table = FileTable::Lines;
  f.onChosen = OnChosen::Read;
  f.storeNeeds = StoreNeeds::ReadFile;
  f.restoredCount = RestoredCount::Listing;
  f.messages.missingFile = "文件打开失败！请检查文件路径是否正确。";
  f.read = [](const DataSourceDef& d) {
    FileChoice c;
    c.path = d.textFile.path;
    c.separatorCode = d.textFile.separatorCode;
    c.separator = d.textFile.separator;
    c.allFields = d.fieldNames;
    c.range = d.textFile.range;
    return c;
  };
  f.write = [](const FileChoice& c, DataSourceDef& d) {
    d.textFile.path = c.path;
    d.textFile.separator = c.separator;
    d.textFile.separatorCode = c.separatorCode;
    d.textFile.range = c.range;
    d.fieldNames = c.allFields;
  };
  return f;
}

FileSourceProfile excelProfile() {
  namespace names = data_source_window_excel;
  FileSourceProfile f = kindProfile(DataSourceKind::Excel, platform::window::kExcelSourceWindow, "Excel文件",
                                    "*.xls *.xlsx", "data.xls");
  f.file =
      plainFile("选择 Execl 文件: ", names::分组框1, names::标签2, names::文件名编辑框, names::excel按钮1);
  f.file.sheetLabel = names::标签1;
  f.file.sheetNumber = names::表单序号编辑框2;
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/5.htm";
  p.fieldGroup = names::分组框2;
  p.fieldList = names::字段名列表框;
  p.fieldButton = names::刷新按钮;
  p.fieldButtonCaption = "刷新(&E)";
  p.grid = names::excel超级框;
  p.rangeGroup = names::分组框4;
  p.range = {names::excel开始, names::excel结束,       names::excel全部单选框, names::excel范围单选框,
             "序号从",         names::excel_sql单选框, names::excel_sql编辑框, names::excel按钮};
  p.statusBar = names::excel状态条;
  f.note = "< 注意：连接的 Execl 文件不能处于打开状态 >";
  f.noteName = names::标签3;
  f.footNote = "微软兼容驱动包下载(*.xlsx打不开时安装)";
  f.footNoteName = names::超级链接框1;
  f.table = FileTable::Numbered;
  f.onChosen = OnChosen::Analyse;
  f.storeNeeds = StoreNeeds::AnalysedWorkbook;
  f.restoredCount = RestoredCount::Total;
  f.statementOrder = StatementOrder::ListFirst;
  f.statementRows = 21;
  f.messages.analysing = "正在分析 Excel 文件 ……";
  f.messages.chosenFailed = "该文件打开失败或没有指定表格序号！";
  f.messages.refreshFailed = "该文件没有指定表格序号！";
  f.values.columnWidth = 300;
  f.values.emptyStatus = "当前字段0个记录！";
  f.read = [](const DataSourceDef& d) {
    FileChoice c;
    c.path = d.excel.path;
    c.sheetNumber = d.excel.sheetNumber;
    c.sheet = d.excel.sheet;
    c.allFields = data::splitAtSeparator(d.excel.allFieldNames, data::kExcelFieldNameSeparator);
    c.checkedFields = positions(d.excel.fieldNumbers, 1);
    c.range = d.excel.range;
    c.totalRecords = d.excel.totalRecords;
    return c;
  };
  f.write = [](const FileChoice& c, DataSourceDef& d) {
    d.excel.path = c.path;
    d.excel.sheetNumber = c.sheetNumber;
    d.excel.sheet = c.sheet;
    d.excel.fieldNumbers.clear();
    for (std::int32_t p : c.checkedFields) d.excel.fieldNumbers.push_back(p + 1);
    d.excel.allFieldNames.clear();
    for (const std::string& field : c.allFields)
      d.excel.allFieldNames += (d.excel.allFieldNames.empty() ? "" : data::kExcelFieldNameSeparator) + field;
    d.excel.range = c.range;
    d.excel.totalRecords = c.totalRecords;
  };
  return f;
}

FileSourceProfile accessProfile() {
  namespace names = data_source_window_access;
  FileSourceProfile f = kindProfile(DataSourceKind::Access, platform::window::kAccessSourceWindow,
                                    "Access 数据库文件", "*.mdb *.accdb", "data.mdb");
  f.file = connectedFile("选择 Access 数据库文件:", names::标签1, names::access按钮1);
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/6.htm";
  p.tableGroup = names::分组框2;
  p.tableList = names::表名列表框;
  p.fieldGroup = names::分组框3;
  p.fieldList = names::字段名列表框;
  p.grid = names::access超级框;
  p.rangeGroup = names::分组框4;
  p.range = {names::开始Access, names::结束Access, names::全部单选框Access, names::范围单选框Access,
             "序号从",          names::sql单选框1, names::sql编辑框,        names::access按钮};
  p.statusBar = names::ACCESS状态条;
  f.footNote = "    本连接采用ADO方式，因此请确保您的系统装有ADO 2.10.3711.9或以上版本。一般系统会自带。";
  f.footNoteName = names::说明标签;
  f.wrapFootNote = true;
  f.width = 660;
  f.height = 640;
  f.table = FileTable::Listed;
  f.onChosen = OnChosen::Shown;
  f.storeNeeds = StoreNeeds::ListedTables;
  f.password = KeptPassword::Typed;
  f.restoredCount = RestoredCount::Listing;
  f.keepsConnection = false;
  f.messages.missingFile = "Access 库文件不存在！";
  f.messages.connected = " Access 连接成功！";
  f.messages.failed = " 数据库连接失败！";
  f.messages.fieldsFailed = " 取字段列表失败！";
  f.values.countStatus = true;
  f.read = [](const DataSourceDef& d) {
    FileChoice c = choiceOf(d.access);
    c.tables = d.access.tableNames;
    c.tableNumber = d.access.tableNumber;
    return c;
  };
  f.write = [](const FileChoice& c, DataSourceDef& d) {
    writeChoice(c, d.access);
    d.access.tableNames = c.tables;
    // No table ticked keeps the number the definition had.
    if (c.tableNumber > 0) d.access.tableNumber = c.tableNumber;
  };
  return f;
}

FileSourceProfile edbProfile() {
  namespace names = data_source_window_edb;
  FileSourceProfile f =
      kindProfile(DataSourceKind::Edb, platform::window::kEdbSourceWindow, "EDB数据库", "*.edb", "data.edb");
  f.file = connectedFile("选择数据库(*.edb)文件:", names::标签4, names::edb按钮1);
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/6-1.htm";
  p.fieldGroup = names::分组框2;
  p.fieldList = names::字段列表框;
  p.grid = names::edb超级框;
  p.rangeGroup = names::分组框3;
  p.range = {names::开始edb, names::结束edb, names::全部单选框edb, names::范围单选框edb, "记录号从"};
  p.statusBar = names::edb状态条;
  f.engine = FileEngine::Edb;
  f.storeNeeds = StoreNeeds::ConnectedFile;
  f.password = KeptPassword::Connected;
  f.messages.askForFile = "请选择要打开edb数据库文件！";
  f.messages.openFailed = "数据库打开失败！";
  f.messages.connected = " 数据库连接成功！";
  f.messages.failed = " 数据库连接失败！";
  f.values.titled = false;
  f.values.recounts = false;
  f.read = [](const DataSourceDef& d) { return choiceOf(d.edb); };
  f.write = [](const FileChoice& c, DataSourceDef& d) { writeChoice(c, d.edb); };
  return f;
}

FileSourceProfile dbfProfile() {
  namespace names = data_source_window_dbf;
  FileSourceProfile f =
      kindProfile(DataSourceKind::Dbf, platform::window::kDbfSourceWindow, "DBF数据库", "*.dbf", "data.dbf");
  f.file = connectedFile("选择数据库(*.dbf)文件:", names::标签4, names::dbf按钮1);
  f.file.driverLabel = names::标签3;
  f.file.driverList = names::连接驱动组合框;
  f.file.drivers = kDbfDrivers;
  f.file.driverCount = int(std::size(kDbfDrivers));
  SourcePartsProfile& p = f.parts;
  p.helpTopic = "/code/6-2.htm";
  p.fieldGroup = names::分组框2;
  p.fieldList = names::字段列表框;
  p.grid = names::dbf超级框;
  p.rangeGroup = names::分组框3;
  p.range = {names::开始dbf, names::结束dbf,       names::全部单选框dbf,     names::范围单选框dbf,
             "记录号从",     names::sql单选框_dbf, names::dbf_sql语句编辑框, names::dbf_sql按钮};
  p.statusBar = names::dbf状态条;
  f.password = KeptPassword::Connected;
  f.longestBaseName = 16;
  f.messages.askForFile = "请选择要打开dbf数据库文件！";
  f.messages.openFailed = "打开库失败！请选择其他 驱动方式 连接，如果还不成功，请联系我们！";
  f.messages.nameTooLong = "DBF文件名的长度不能大于16！";
  f.messages.connected = " 数据库连接成功！";
  f.messages.failed = " 数据库连接失败！";
  f.values.emptyStatus = "共: 0 条记录";
  f.read = [](const DataSourceDef& d) {
    FileChoice c = choiceOf(d.dbf);
    c.driver = d.dbf.driver;
    return c;
  };
  f.write = [](const FileChoice& c, DataSourceDef& d) {
    writeChoice(c, d.dbf);
    d.dbf.driver = c.driver;
  };
  return f;
}

}  // namespace

const FileSourceProfile& fileSourceProfile(DataSourceKind kind) {
  static const FileSourceProfile profiles[] = {textProfile(), excelProfile(), accessProfile(), edbProfile(),
                                               dbfProfile()};
  for (const FileSourceProfile& profile : profiles)
    if (profile.kind == kind) return profile;
  return profiles[0];
}

}  // namespace qb::app
