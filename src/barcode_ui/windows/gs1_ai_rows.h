#pragma once
// GS1 data entered as rows, each an application identifier chosen from the
// AI table and the data typed after it. The rows compose the data (AI, data
// and, where the AI has one, its mod-10 check digit, run together) and its
// segment layout ("2-14,2-6,…"); a stored data text and layout rebuild the
// rows. Both GS1 input windows keep their rows in these terms.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"

namespace qb::barcode_ui {

// One row: the 1-based row of the AI table chosen in its combo (0 for the
// empty item) and the typed data (GBK).
struct Gs1Row {
  int aiRow = 0;
  std::string text;
  bool operator==(const Gs1Row&) const = default;
};

// The items of an AI combo: the empty item, then every row of the AI table.
std::vector<std::string> gs1AiComboItems();

// applyGs1AiChoice's length: the most characters the row's data box takes
// for the chosen AI (0, no limit, for none); an AI with a check digit takes
// one less, the digit being computed.
int gs1RowMaxLength(int aiRow);

// The check digit the row will add to what its box holds: the mod-10 digit
// once the box holds an identifier's whole fixed length less that digit;
// empty for an identifier without one or while the box is not yet full.
std::string gs1RowCheckDigit(const Gs1Row& row);

// A row or a composition that was refused: the message (GBK, in the UI
// language) and where the window puts the focus.
struct Gs1RowProblem {
  int row = 0;  // 0-based
  std::string message;
  bool onCombo = false;     // the AI combo rather than the data box
  bool selectText = false;  // the data box's text selected
};

// validateGs1AiRow: the row's AI and check digit, or its problem: a length
// the AI does not take, or data GS1's rules for the AI refuse. A row without
// an AI passes here; composing decides what it may hold.
struct Gs1RowCheck {
  bool ok = true;
  std::string ai;
  std::string checkDigit;
  Gs1RowProblem problem;
};
Gs1RowCheck validateGs1AiRow(const Gs1Row& row, int index = 0);

struct Gs1Composition {
  bool ok = false;
  std::string data;
  std::string layout;
  Gs1RowProblem problem;
};

// What GS1 finds wrong with a row as a label file stored it, naming the AI:
// a field longer, shorter or of other characters than the AI takes, an AI
// GS1 withdrew or never defined, data beyond the window's last row.
struct Gs1StoredFault {
  std::string message;  // GBK, in the UI language; empty: GS1 takes the row
  // 完成 refuses the row while it is still as stored. A check digit the
  // window computes is put right by 完成 instead.
  bool keepsRow = false;
  bool onCombo = false;  // the AI is what must change
};

// The rows stored data and layout rebuild, and each one's fault.
struct Gs1StoredRows {
  std::vector<Gs1Row> rows;
  std::vector<Gs1StoredFault> faults;
};

// The rows in order. Every row that holds data needs an AI (data without one
// would run into the element before it), and the first row needs one in any
// case; empty rows leave no trace. A row still as `stored` holds it and
// faulty is refused with its stored fault.
Gs1Composition composeGs1Rows(const std::vector<Gs1Row>& rows, const Gs1StoredRows& stored = {});

// rebuildGs1AiRows: `rowCount` rows from stored data and layout, every
// character of the data shown. An AI the table does not know leaves its
// row's combo empty with the data still shown; text after the last element
// goes into the next row when there is one, else at the end of the last row.
Gs1StoredRows readStoredGs1Rows(std::string_view data, std::string_view layout, int rowCount);
std::vector<Gs1Row> rebuildGs1AiRows(std::string_view data, std::string_view layout, int rowCount);

// What the window says when it opens on faulty stored rows, row by row;
// empty when every row is as GS1 takes it.
std::string storedGs1Faults(const Gs1StoredRows& stored);

}  // namespace qb::barcode_ui
