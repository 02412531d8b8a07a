#include "data/db/reader_reasons.h"

#include "platform/text.h"

namespace qb::data::db {

std::string readerReason(const char* utf8) { return platform::gbk(utf8); }

std::string engineWords(std::string_view engine, std::string_view utf8Words) {
  return std::string(engine) + platform::gbk(" 报告：“") + platform::utf8ToGbk(utf8Words) +
         platform::gbk("”");
}

}  // namespace qb::data::db
