// The faces labels name, with the installed families that stand in for them.

#include "platform/gdi/font_aliases.h"

namespace qb::platform::gdi {

const std::vector<FontAlias>& fontAliases() {
  // Character set 134 is the simplified Chinese set, 0 the western one;
  // pitch and family: 0x02 variable pitch, 0x01 fixed, family in the high
  // nibble (0x10 roman, 0x20 swiss, 0x30 modern).
  static const std::vector<FontAlias> table = {
      {"宋体", {"Noto Serif CJK SC", "Noto Sans CJK SC"}, 134, 0x02},
      {"新宋体", {"Noto Serif CJK SC", "Noto Sans Mono CJK SC"}, 134, 0x31},
      {"黑体", {"Noto Sans CJK SC"}, 134, 0x02},
      {"楷体", {"AR PL UKai CN", "Noto Serif CJK SC"}, 134, 0x31},
      {"楷体_GB2312", {"AR PL UKai CN", "Noto Serif CJK SC"}, 134, 0x31},
      {"仿宋", {"Noto Serif CJK SC"}, 134, 0x31},
      {"仿宋_GB2312", {"Noto Serif CJK SC"}, 134, 0x31},
      {"微软雅黑", {"Noto Sans CJK SC"}, 134, 0x22},
      {"幼圆", {"Noto Sans CJK SC"}, 134, 0x31},
      {"隶书", {"Noto Serif CJK SC"}, 134, 0x31},
      {"Arial", {"Liberation Sans", "DejaVu Sans"}, 0, 0x22},
      {"Arial Black", {"DejaVu Sans", "Liberation Sans"}, 0, 0x22},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans"}, 0, 0x22},
      {"Verdana", {"DejaVu Sans"}, 0, 0x22},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}, 0, 0x12},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}, 0, 0x31},
      {"OCR-B 10 BT", {"OCR-B 10 BT", "OCRB", "DejaVu Sans Mono"}, 0, 0x31},
      {"OCR-A BT", {"OCR-A BT", "OCRA", "DejaVu Sans Mono"}, 0, 0x31},
      {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, 0, 0x22},
  };
  return table;
}

}  // namespace qb::platform::gdi
