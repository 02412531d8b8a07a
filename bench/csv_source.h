#pragma once
// The data source the print benchmarks bind their labels to: a CSV file
// of `count` records, comma-separated, named as a new label names its first.
#include <string>

#include "document/label_document.h"
#include "platform/text.h"

namespace qb::bench {

inline constexpr char kCsvSourceName[] = "数据源1";

inline document::LayerEntry csvSource(const std::string& path, int count) {
  document::LayerEntry entry;
  entry.name = platform::gbk(kCsvSourceName);
  entry.object.setKind(document::ObjectType::DataSource);
  auto& def = entry.object.dataSource();
  def.kind = static_cast<int>(document::DataSourceKind::TextFile);
  def.textFile.path = path;
  def.textFile.separator = ",";
  def.textFile.separatorCode = 3;
  def.recordCount = count;
  return entry;
}

}  // namespace qb::bench
