// The type prefixes of object names, indexed by object type 1..14.
#include "document/object_name_prefixes.h"

#include "platform/text.h"

namespace qb::document {

// Builds the prefix table on the first call and hands out the same one afterwards, so references
// into it stay valid. The position is the object type's code, so reordering entries would give
// types each other's prefixes.
const std::array<std::string, 15>& objectNamePrefixTable() {
  static const std::array<std::string, 15> table = {
      std::string(),
      platform::gbk("＼直线"),
      platform::gbk("○圆形"),
      platform::gbk("□矩形"),
      platform::gbk("■填充矩形"),
      platform::gbk("◇菱形"),
      platform::gbk("Ｔ段落"),
      platform::gbk("※图片"),
      platform::gbk("＃条码"),
      platform::gbk("＠数据源"),
      platform::gbk("Ｔ文字"),
      platform::gbk("≡表格"),
      platform::gbk("§曲线"),
      platform::gbk("☆多边形"),
      platform::gbk("◎二维条码"),
  };
  return table;
}

}  // namespace qb::document
