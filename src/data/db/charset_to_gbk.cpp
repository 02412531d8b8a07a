#include "data/db/charset_to_gbk.h"

#include <iconv.h>

namespace qb::data::db {

std::string charsetToGbk(std::string_view bytes, const std::string& charset) {
  if (charset == "GBK" || bytes.empty()) return std::string(bytes);
  iconv_t converter = iconv_open("GBK//TRANSLIT", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
  std::string out;
  std::string input(bytes);
  char* in = input.data();
  std::size_t left = input.size();
  char buffer[256];
  while (left > 0) {
    char* to = buffer;
    std::size_t room = sizeof buffer;
    const std::size_t result = iconv(converter, &in, &left, &to, &room);
    out.append(buffer, static_cast<std::size_t>(to - buffer));
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A byte the source set cannot read or GBK cannot hold.
      out += '?';
      ++in;
      --left;
    }
  }
  iconv_close(converter);
  return out;
}

}  // namespace qb::data::db
