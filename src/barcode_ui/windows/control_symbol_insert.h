#pragma once
// Control symbols are typed as their tokens ("<GS>", "<CRLF>", …): the
// control-symbol windows offer the 38 rows of the control-symbol table in a
// list and put the chosen row's token into their text box at the caret.
#include <QString>

class QComboBox;

namespace qb::barcode_ui {

// The text with the token of `row` put in front of position `caret` (a
// selection starting there stays after the token). A separator row, or a row
// outside the table, leaves the text as it is.
QString insertControlSymbolToken(const QString& text, int caret, int row);

// The 38 rows in table order, the first current.
void fillControlSymbolList(QComboBox* list);

}  // namespace qb::barcode_ui
