#include "data/combined_tables.h"

namespace qb::data {

const char* const kCombinedKindCaptions[kCombinedKindCount] = {
    "图形对象:", "文本:", "流水号:", "数据库:", "日期:", "时间:", "校验码:", "控制符:",
};

const char* const kControlSymbolListTexts[kControlSymbolCount] = {
    "SOH  标题开始",
    "STX  文本开始",
    "ETX  文本结尾",
    "EOT  传送结束",
    "ETB  结束传送块",
    "EM   中间结尾",
    "-",
    "ENQ  询问符",
    "ACK  肯定符",
    "BEL  报警符",
    "BS   退格",
    "HT   水平制表符",
    "VT   纵向制表符",
    "FF   换页",
    "CR   回车",
    "LF   换行",
    "CRLF 完整换行符(CR+LF)",
    "-",
    "SO   移动",
    "SI   移入",
    "DLE  数据链接转义",
    "-",
    "DC1  设备控制1(XON)",
    "DC2  设备控制2",
    "DC3  设备控制3(XOFF)",
    "DC4  设备控制4",
    "-",
    "FS   文件分隔符",
    "GS   组分隔符",
    "RS   记录分隔符",
    "US   单元分隔符",
    "-",
    "NAK  否认",
    "SYN  同步空闲",
    "CAN  取消",
    "SUB  代替",
    "ESC  转义符",
    "DEL  删除",
};

}  // namespace qb::data
