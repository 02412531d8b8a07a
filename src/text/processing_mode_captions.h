#pragma once
// The caption of each special data processing mode, as the window that
// chooses the rule offers it and as a rule is named where it is listed.

#include "text/data_processing_rule.h"

namespace qb::text {

// Each mode's caption as the special-processing window offers it (UTF-8),
// in mode order.
inline constexpr const char* kProcessingModeCaptions[kProcessReplace + 1] = {
    "默认",           "小数点保留位数:", "取左边长度字符:", "字母小写到大写",  "字母大写到小写",
    "数值到大写繁体", "数值到大写简体",  "数值到金额繁体",  "数值到金额简体",  "删“尾部”空格",
    "删“首尾”空格",   "删“全部”空格",    "取右边长度字符:", "取中间长度字符:", "日期格式化为:",
    "时间格式化为:",  "中间字符替换:",
};

}  // namespace qb::text
