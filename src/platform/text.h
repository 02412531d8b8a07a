#pragma once
// Conversions between the model's byte texts and Unicode; these functions are
// the only boundary.
//
// The model holds GB18030: every character GBK holds keeps its GBK bytes (one
// byte for ASCII, two for the rest), so that a GBK text is a model text byte
// for byte, and every other Unicode character (ß, 한, ¥, emoji …) takes the
// four bytes GB18030 gives it. No character is ever replaced on the way in or
// out. The byte 0x80, which code page 936 writes for "€", reads as "€" too;
// "€" itself is written as GB18030's two bytes A2 E3.

#include <QString>
#include <string>
#include <string_view>

namespace qb::platform {

// UTF-8 → model text. A byte that is no part of valid UTF-8 becomes U+FFFD.
std::string utf8ToGbk(std::string_view utf8);
// Model text → UTF-8. Bytes that are no character become U+FFFD.
std::string gbkToUtf8(std::string_view gbk);

// The helper for literals in source files (which are UTF-8): gbk("宋体").
inline std::string gbk(std::string_view utf8Literal) { return utf8ToGbk(utf8Literal); }

// UTF-16 (host byte order) ↔ model text, with the same replacements.
std::string utf16ToGbk(std::u16string_view utf16);
std::u16string gbkToUtf16(std::string_view gbk);

// The widget/file-system boundary.
QString toQString(std::string_view gbk);
std::string fromQString(const QString& text);

// Text in the iconv character set `charset` (a store's code page) as model
// text; a byte the set cannot read becomes U+FFFD. A set iconv does not know
// leaves the bytes as they are.
std::string charsetToGbk(std::string_view bytes, const std::string& charset);

// True when every byte of `bytes` belongs to a character of the model's
// encoding (no byte decodes to U+FFFD).
bool isWholeModelText(std::string_view bytes);

// True when `bytes` are valid UTF-8.
bool isValidUtf8(std::string_view bytes);

// The first character of a model text that GBK cannot hold (a four-byte
// GB18030 character), as model bytes; empty when GBK holds them all.
std::string firstCharacterOutsideGbk(std::string_view gbk);

// Bytes written by this program (model text) or by a Linux editor (UTF-8),
// as model text: UTF-8 when they are valid UTF-8 and not a whole model text,
// or when both readings are whole but the model reading needs characters
// outside GB2312's rows (UTF-8 read as GBK almost always does, GBK a user
// typed almost never); the bytes as they are otherwise.
std::string textFromGbkOrUtf8(std::string_view bytes);

}  // namespace qb::platform
