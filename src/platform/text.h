#pragma once
// Conversions between the model's GBK (code page 936) byte texts and Unicode.
// Everything inside the model is GBK; these functions are the only boundary.

#include <QString>
#include <string>
#include <string_view>

namespace qb::platform {

// UTF-8 → GBK. Characters GBK cannot hold become '?'.
std::string utf8ToGbk(std::string_view utf8);
// GBK → UTF-8. Invalid bytes become U+FFFD.
std::string gbkToUtf8(std::string_view gbk);

// The helper for literals in source files (which are UTF-8): gbk("宋体").
inline std::string gbk(std::string_view utf8Literal) { return utf8ToGbk(utf8Literal); }

// UTF-16 (host byte order) ↔ GBK, with the same replacements.
std::string utf16ToGbk(std::u16string_view utf16);
std::u16string gbkToUtf16(std::string_view gbk);

// The widget/file-system boundary.
QString toQString(std::string_view gbk);
std::string fromQString(const QString& text);

}  // namespace qb::platform
