#pragma once
// Texts the panel shows and reads: fixed decimals, plain decimal numbers,
// GBK texts of the records, and the run time's reading of a typed number.
#include <QString>
#include <string>
#include <string_view>

namespace qb::editor {

// The value with exactly `decimals` decimals, halves away from zero.
QString fixedText(double value, int decimals);
// At most 7 significant digits, no trailing zeros or point: 2.0 → "2", 2.5 → "2.5".
QString plainNumber(double value);
QString intText(long long value);
// A record's GBK text for a control, and a control's text for a record.
QString fromGbk(const std::string& gbk);
std::string toGbk(const QString& text);
// A multi-line box's text for a record, whose lines end with CR LF, and a
// record's lines for such a box.
std::string toGbkLines(const QString& text);
// A record's text with each line ending in CR LF, however it was ended.
std::string crLfLines(std::string gbk);
QString fromGbkLines(const std::string& gbk);
// The run time's text-to-number conversion: the leading number, 0 when none.
double numberOf(const QString& text);
// A box's leading whole number: "2.7" is 2, no number 0.
int wholeNumberOf(const QString& text);

}  // namespace qb::editor
