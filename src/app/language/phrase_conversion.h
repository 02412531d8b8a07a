#pragma once
// Simplified to traditional Chinese by phrases, with OpenCC's standard
// conversion (s2t): a character whose traditional form depends on its word
// takes the word's (标签 → 標籤, 复制 → 複製, 再制 → 再製, 发送 → 發送,
// 头发 → 頭髮), which no character-by-character map can give.
#include <QString>

namespace qb::app {

// The traditional form of a simplified text; the text as it is when
// OpenCC's dictionaries cannot be opened (said once on standard error).
QString simplifiedToTraditional(const QString& text);

}  // namespace qb::app
