#include "support/data_labels.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "data/run/source_cache.h"
#include "platform/text.h"
#include "support/sample_labels.h"

namespace qb::print::test {

document::LayerEntry code128Object() {
  document::LayerEntry entry = eanSerialObject("", kCodeX1, kCodeY1, kCodeX2, kCodeY2);
  entry.object.barcode().symbology = barcode::Symbology::Code128B;  // Code 128 B
  entry.object.barcode().options.moduleWidth = 12;
  return entry;
}

document::LabelDocument csvAndSqliteLabel(const std::string& csv, const std::string& db, int records) {
  document::LabelDocument doc = sampleSheetLabel(records);
  doc.labelSettings.printPageNumbers = 0;
  doc.objectList.resize(2);  // the frame and the text
  doc.objectList.push_back(csvSourceObject(platform::gbk("数据源1"), csv, records));
  doc.objectList.push_back(sqliteSourceObject(platform::gbk("数据源2"), db, "items", records));
  document::LayerEntry code = code128Object();
  bindToField(code, platform::gbk("数据源1"), 2);
  doc.objectList.push_back(code);
  document::LayerEntry qr = qrObject("", kQrX1, kQrY1, kQrX2, kQrY2);
  bindToField(qr, platform::gbk("数据源2"), 1);  // SQLite fields count from 0
  doc.objectList.push_back(qr);
  return doc;
}

document::LabelDocument labelWithSource(document::DataSourceKind kind,
                                        const std::function<void(document::DataSourceDef&)>& fill,
                                        int firstField) {
  document::LabelDocument doc = sampleSheetLabel(2);
  doc.labelSettings.printPageNumbers = 0;
  document::LayerEntry source;
  source.name = platform::gbk("数据源1");
  source.object.setKind(document::ObjectType::DataSource);
  source.object.dataSource().kind = static_cast<int>(kind);
  source.object.dataSource().recordCount = 2;
  fill(source.object.dataSource());
  doc.objectList.push_back(source);
  document::LayerEntry code = code128Object();
  bindToField(code, platform::gbk("数据源1"), firstField);
  doc.objectList.push_back(code);
  return doc;
}

void writeItemsDatabase(const std::string& path, int rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE items(id INTEGER, url TEXT);";
  for (int n = 1; n <= rows; ++n)
    sql += "INSERT INTO items VALUES(" + std::to_string(n) + ", 'https://quilbar.example/item/" +
           std::to_string(n) + "');";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

void dropCsvSource(const std::string& source, const std::string& csv) {
  if (data::SourceCacheEntry* entry = data::runSourceCache().find(source)) entry->textTable.close();
  std::filesystem::remove(csv);
}

}  // namespace qb::print::test
