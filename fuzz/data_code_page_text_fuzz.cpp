// A value in any code page a store can name, read into the model: the
// input's first line names the code page as a DBF does (its ".cpg" text or
// "LDID/<n>" for its language driver byte), the rest is the value; every
// input is also read in a CSV's own encodings (UTF-8, UTF-16 in either
// byte order). The value is read from a buffer of exactly its bytes, so
// that a read past it is a finding; what comes out is whole model text,
// growing by no more than one character a byte. Nothing crashes, reaches
// undefined behaviour, hangs or takes memory without bound.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/db/dbf_code_pages.h"
#include "data/db/text_encoding.h"
#include "platform/text.h"

namespace {

// The longest code page name a ".cpg" holds here.
constexpr std::size_t kNameBytes = 32;
// A character of the model takes four bytes at most, U+FFFD among them.
constexpr std::size_t kModelBytesPerByte = 4;

void checkModelText(const std::string& text, std::size_t valueBytes) {
  if (text.size() > kModelBytesPerByte * valueBytes || !qb::platform::isWholeModelText(text))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = input.substr(0, kNameBytes).find('\n');
  const std::string_view name =
      lineEnd == std::string_view::npos ? std::string_view() : input.substr(0, lineEnd);
  const std::string_view rest = lineEnd == std::string_view::npos ? input : input.substr(lineEnd + 1);
  const auto bytes = std::make_unique<char[]>(rest.size());
  rest.copy(bytes.get(), rest.size());
  const std::string_view value(bytes.get(), rest.size());

  const std::string charset = qb::data::db::dbfCharset(std::string(name));
  const std::string read = qb::platform::charsetToGbk(value, charset);
  // GBK is the model's own: its bytes stay as they are.
  if (charset == "GBK" && read != value) __builtin_trap();
  if (charset != "GBK") checkModelText(read, value.size());
  for (const char* codePage : {"65001", "1200", "1201"})
    checkModelText(qb::data::db::decodeUnmarkedToGbk(value, codePage), value.size());
  return 0;
}
