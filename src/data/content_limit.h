#pragma once
// The bound on one content value of a run: a field's value, a combined
// result, a processed text. A label from anywhere can ask for a rule or a
// combination that grows without end, so each value is checked against the
// bound while it grows, and a label whose value passes it is refused, with
// a message naming the object, instead of being printed with part of it.

#include <cstddef>
#include <string>

#include "document/label_document.h"

namespace qb::data {

// `[Database] TextLineLimit` in bytes (kilobytes in the settings file,
// default 1024): the bound a text source's lines keep, and so its fields.
std::size_t contentLimit();

// Why object i (1-based) is not printed (GBK, in the UI language):
// "对象“文本1”的内容超过 1024 KB，标签不能打印！".
std::string contentRefusalText(const document::LabelDocument& document, int index, std::size_t limit);

}  // namespace qb::data
