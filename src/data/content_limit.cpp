#include "data/content_limit.h"

#include "data/db/text_file_table.h"
#include "document/object_names.h"
#include "platform/text.h"
#include "text/translation_hook.h"

namespace qb::data {

std::size_t contentLimit() { return db::textLineLimit(); }

std::string contentRefusalText(const document::LabelDocument& document, int index, std::size_t limit) {
  const bool known = index >= 1 && index <= static_cast<int>(document.objectList.size());
  const std::string name =
      known ? document::objectDisplayName(document.objectList[index - 1]) : std::string();
  return text::translated(platform::gbk("对象“") + name + platform::gbk("”的内容超过 ") +
                          std::to_string(limit / 1024) + platform::gbk(" KB，标签不能打印！"));
}

}  // namespace qb::data
