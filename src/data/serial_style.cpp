#include "data/serial_style.h"

#include "data/radix_counter.h"
#include "platform/text.h"

namespace qb::data {

namespace {

struct SerialStyleRow {
  const char* caption;  // UTF-8 here, GBK when handed out
  int radixCode;
};

const SerialStyleRow kStyles[kSerialStyleCount] = {
    {"10进制(0～9)", 10},        {"16进制(0～9,A～F)", 16},
    {"26个字母(A～Z)", 26},      {"36进制(数字+字母)", 36},
    {"32进制(去除I,L,O,Q)", 32}, {"32进制(去除I,O,Q,U)", 320},
    {"34进制(去除I,O)", 34},     {"自定义", -1},
};

bool accepts(int style, unsigned char c) {
  const bool digit = c >= '0' && c <= '9';
  const bool capital = c >= 'A' && c <= 'Z';
  switch (style) {
    case 1:
      return digit || (c >= 'A' && c <= 'F');
    case 2:
      return capital;
    case 3:
      return digit || capital;
    default:
      return true;
  }
}

}  // namespace

int radixCodeOfSerialStyle(int style) {
  return style >= 0 && style < kSerialStyleCount ? kStyles[style].radixCode : -1;
}

const char* alphabetOfSerialStyle(int style) { return radixAlphabet(radixCodeOfSerialStyle(style)); }

std::string serialStyleCaption(int style) {
  return style >= 0 && style < kSerialStyleCount ? platform::gbk(kStyles[style].caption) : std::string();
}

std::optional<std::string> serialCharacterProblem(std::string_view text, int contentMode, int style) {
  if (contentMode != 2) return std::nullopt;
  for (char c : text) {
    if (accepts(style, static_cast<unsigned char>(c))) continue;
    switch (style) {
      case 1:
        return platform::gbk("输入数据不合法，应该在 0123456789ABCDEF 范围内！");
      case 2:
        return platform::gbk("输入数据不合法，应该在 A~Z 范围内！");
      default:
        return platform::gbk("输入数据不合法，应该在 0123456789;A~Z 范围内！");
    }
  }
  return std::nullopt;
}

}  // namespace qb::data
