#include "data/combined_tables.h"

namespace qb::data {

const char* const kCombinedKindCaptions[kCombinedKindCount] = {
    "图形对象:", "文本:", "流水号:", "数据库:", "日期:", "时间:", "校验码:", "控制符:",
};

const char* const kCheckMethodNames[kCheckMethodCount] = {
    "MOD 10",        "MOD 10_MSI",    "MOD 10_UNISON", "MOD 11", "MOD 11,2",      "MOD 11,10",
    "MOD 10&10_MSI", "MOD 11&10_MSI", "MOD 36",        "MOD 43", "MOD 34(去I,O)",
};

const ControlSymbolRow kControlSymbols[kControlSymbolCount] = {
    {"SOH  标题开始", "<SOH>"},
    {"STX  文本开始", "<STX>"},
    {"ETX  文本结尾", "<ETX>"},
    {"EOT  传送结束", "<EOT>"},
    {"ETB  结束传送块", "<ETB>"},
    {"EM   中间结尾", "<EM>"},
    {"-", ""},
    {"ENQ  询问符", "<ENQ>"},
    {"ACK  肯定符", "<ACK>"},
    {"BEL  报警符", "<BEL>"},
    {"BS   退格", "<BS>"},
    {"HT   水平制表符", "<HT>"},
    {"VT   纵向制表符", "<VT>"},
    {"FF   换页", "<FF>"},
    {"CR   回车", "<CR>"},
    {"LF   换行", "<LF>"},
    {"CRLF 完整换行符(CR+LF)", "<CRLF>"},
    {"-", ""},
    {"SO   移动", "<SO>"},
    {"SI   移入", "<SI>"},
    {"DLE  数据链接转义", "<DLE>"},
    {"-", ""},
    {"DC1  设备控制1(XON)", "<DC1>"},
    {"DC2  设备控制2", "<DC2>"},
    {"DC3  设备控制3(XOFF)", "<DC3>"},
    {"DC4  设备控制4", "<DC4>"},
    {"-", ""},
    {"FS   文件分隔符", "<FS>"},
    {"GS   组分隔符", "<GS>"},
    {"RS   记录分隔符", "<RS>"},
    {"US   单元分隔符", "<US>"},
    {"-", ""},
    {"NAK  否认", "<NAK>"},
    {"SYN  同步空闲", "<SYN>"},
    {"CAN  取消", "<CAN>"},
    {"SUB  代替", "<SUB>"},
    {"ESC  转义符", "<ESC>"},
    {"DEL  删除", "<DEL>"},
};

}  // namespace qb::data
