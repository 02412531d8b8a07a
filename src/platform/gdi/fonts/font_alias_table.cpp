// The faces labels name, with the installed families that stand in for them
// and the look of the Chinese font that draws what those lack.

#include "platform/gdi/fonts/font_aliases.h"

namespace qb::platform::gdi {

const std::vector<FontAlias>& fontAliases() {
  // Character set 134 is the simplified Chinese set, 0 the western one;
  // pitch and family: 0x02 variable pitch, 0x01 fixed, family in the high
  // nibble (0x10 roman, 0x20 swiss, 0x30 modern). The first face is the
  // default of a face that is not installed.
  using enum CjkStyle;
  static const std::vector<FontAlias> table = {
      {"宋体", {"Noto Serif CJK SC", "Noto Sans CJK SC"}, Serif, 134, 0x02},
      {"新宋体", {"Noto Serif CJK SC", "Noto Sans Mono CJK SC"}, Serif, 134, 0x31},
      {"黑体", {"Noto Sans CJK SC"}, Sans, 134, 0x02},
      {"楷体", {"AR PL UKai CN", "Noto Serif CJK SC"}, Serif, 134, 0x31},
      {"楷体_GB2312", {"AR PL UKai CN", "Noto Serif CJK SC"}, Serif, 134, 0x31},
      {"仿宋", {"Noto Serif CJK SC"}, Serif, 134, 0x31},
      {"仿宋_GB2312", {"Noto Serif CJK SC"}, Serif, 134, 0x31},
      {"微软雅黑", {"Noto Sans CJK SC"}, Sans, 134, 0x22},
      {"幼圆", {"Noto Sans CJK SC"}, Sans, 134, 0x31},
      {"隶书", {"Noto Serif CJK SC"}, Serif, 134, 0x31},
      {"Arial", {"Liberation Sans", "DejaVu Sans"}, Sans, 0, 0x22},
      {"Arial Black", {"DejaVu Sans", "Liberation Sans"}, Sans, 0, 0x22},
      {"Tahoma", {"DejaVu Sans", "Liberation Sans"}, Sans, 0, 0x22},
      {"Verdana", {"DejaVu Sans"}, Sans, 0, 0x22},
      {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}, Serif, 0, 0x12},
      {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}, Sans, 0, 0x31},
      // Debian's fonts-ocr-b names its OCR-B "OCR B".
      {"OCR-B 10 BT", {"OCR B", "OCR-B 10 BT", "OCRB", "DejaVu Sans Mono"}, Sans, 0, 0x31},
      {"OCR-A BT", {"OCR-A BT", "OCRA", "DejaVu Sans Mono"}, Sans, 0, 0x31},
      {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}, Sans, 0, 0x22},
  };
  return table;
}

const std::vector<FallbackFamilies>& fallbackFamilies() {
  // Noto CJK in the script asked for first; the other look, then the other
  // script, rather than a Japanese or Korean form.
  using enum CjkStyle;
  using enum FallbackScript;
  static const std::vector<FallbackFamilies> table = {
      {Sans, Simplified, {"Noto Sans CJK SC", "Noto Serif CJK SC", "Noto Sans CJK TC"}},
      {Serif, Simplified, {"Noto Serif CJK SC", "Noto Sans CJK SC", "Noto Serif CJK TC"}},
      {Sans, Traditional, {"Noto Sans CJK TC", "Noto Serif CJK TC", "Noto Sans CJK SC"}},
      {Serif, Traditional, {"Noto Serif CJK TC", "Noto Sans CJK TC", "Noto Serif CJK SC"}},
  };
  return table;
}

}  // namespace qb::platform::gdi
