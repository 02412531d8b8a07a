#pragma once
// Lengths as the main window's geometry boxes show and read them: millimetres
// with two decimals, the status boxes adding " mm"; typed text read without
// its spaces and lower-case "m", by its leading number.
#include <QString>

namespace qb::editor {

// The typed length in millimetres: every space and every "m" removed, then
// the leading number (0 when there is none). "12,5 mm" reads as 12.
double readTypedMillimetres(const QString& text);
// A length in 0.01 mm as the status boxes show it: "12.50 mm".
QString millimetreText(double units);

}  // namespace qb::editor
