#include "print/run/data_stop.h"

#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::print {

std::string runDataMessages(const data::SourceCache& cache) {
  std::string text;
  for (const std::string& message : cache.reported()) {
    if (!text.empty()) text += "\r\n";
    text += message;
  }
  return text;
}

std::string dataStopText(std::string messages) {
  if (messages.empty()) return text::translated(platform::gbk("数据源读取失败，任务已停止！"));
  return messages;
}

bool reportObjectStops(const data::LabelTexts& texts, data::SourceCache& cache) {
  bool refused = false;
  for (const data::ContentValue& value : texts) {
    if (!value.isStop() || value.text.empty()) continue;
    cache.reportOnce(value.text);
    refused = true;
  }
  return refused;
}

}  // namespace qb::print
