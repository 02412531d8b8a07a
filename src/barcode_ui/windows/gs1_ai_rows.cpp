#include "barcode_ui/windows/gs1_ai_rows.h"

#include <algorithm>

#include "barcode/gs1/ai_table.h"
#include "barcode/gs1/element_check.h"
#include "barcode/gs1/element_strings.h"
#include "barcode/linear/check_digits.h"
#include "barcode/linear/data_check.h"
#include "barcode/text_split.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "platform/numbers.h"

namespace qb::barcode_ui {
namespace {

const barcode::Gs1AiRow* tableRow(int aiRow) {
  const auto& table = barcode::gs1AiTable();
  return aiRow >= 1 && aiRow <= int(table.size()) ? &table[size_t(aiRow - 1)] : nullptr;
}

int number(std::string_view text) {
  const double value = platform::leadingNumber(text);
  return value > 0 ? platform::truncToInt(value) : 0;
}

Gs1RowCheck refused(int index, std::string message, bool selectText = false) {
  Gs1RowCheck check;
  check.ok = false;
  check.problem = {index, std::move(message), false, selectText};
  return check;
}

std::string lengthMessage(const std::string& expected) {
  return messagePiece("条码字符长度输入错误！应为 ") + expected;
}

// The stored field of an AI the table holds, as GS1 judges it.
Gs1StoredFault fieldFault(const std::string& ai, std::string_view field) {
  const auto fault = barcode::checkGs1Field(ai, field);
  if (!fault) return {};
  const bool computed = fault->kind == barcode::Gs1FaultKind::CheckDigit && barcode::aiHasCheckDigit(ai) == 1;
  return {barcode::gs1FaultReason(*fault), !computed, false};
}

// An AI of a stored layout that the table does not hold.
Gs1StoredFault unknownAiFault(const std::string& ai) {
  barcode::Gs1Fault unknown;
  unknown.ai = ai;
  return {barcode::gs1FaultReason(unknown) + messagePiece("，请选择其他应用标识符"), true, true};
}

// Stored data that finds no row of its own, shown at the end of the last.
Gs1StoredFault overflowFault(int rowCount, std::string_view rest) {
  return {messagePiece("存储的数据多于 ") + std::to_string(rowCount) + messagePiece(" 行，其余的“") +
              barcode::shownBarcodeData(rest) + messagePiece("”已放在本行末尾"),
          true, false};
}

}  // namespace

std::vector<std::string> gs1AiComboItems() {
  std::vector<std::string> items = {""};
  for (const barcode::Gs1AiRow& row : barcode::gs1AiTable()) items.push_back(barcode::gs1AiItemText(row));
  return items;
}

int gs1RowMaxLength(int aiRow) {
  const barcode::Gs1AiRow* row = tableRow(aiRow);
  if (!row) return 0;
  const size_t dash = row->length.find('-');
  if (dash != std::string::npos) return number(std::string_view(row->length).substr(dash + 1));
  return number(row->length) - (barcode::aiHasCheckDigit(row->code) ? 1 : 0);
}

std::string gs1RowCheckDigit(const Gs1Row& row) {
  const barcode::Gs1AiRow* ai = tableRow(row.aiRow);
  if (!ai || ai->length.find('-') != std::string::npos || barcode::aiHasCheckDigit(ai->code) != 1) return {};
  if (int(row.text.size()) != number(ai->length) - 1) return {};
  return barcode::computeMod10CheckDigit(row.text);
}

Gs1RowCheck validateGs1AiRow(const Gs1Row& row, int index) {
  Gs1RowCheck check;
  const barcode::Gs1AiRow* ai = tableRow(row.aiRow);
  if (!ai) return check;
  const int length = int(row.text.size());
  const std::string& spec = ai->length;
  const size_t dash = spec.find('-');
  if (dash == std::string::npos) {
    const bool withDigit = barcode::aiHasCheckDigit(ai->code) == 1;
    const int expected = number(spec) - (withDigit ? 1 : 0);
    if (length != expected) return refused(index, lengthMessage(std::to_string(expected)), withDigit);
    if (withDigit) check.checkDigit = gs1RowCheckDigit(row);
  } else {
    const int low = number(std::string_view(spec).substr(0, dash));
    const int high = number(std::string_view(spec).substr(dash + 1));
    if (length < low || length > high) return refused(index, lengthMessage(spec) + messagePiece(" 之间。"));
  }
  // The length fits: the rest of GS1's rules for the AI's data (its
  // character set, dates, codes, check characters).
  if (const auto fault = barcode::checkGs1Field(ai->code, row.text + check.checkDigit))
    return refused(index, barcode::gs1FaultReason(*fault) + messagePiece("！"), true);
  check.ai = ai->code;
  return check;
}

Gs1Composition composeGs1Rows(const std::vector<Gs1Row>& rows, const Gs1StoredRows& stored) {
  Gs1Composition result;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Gs1Row& row = rows[i];
    const int index = int(i);
    // Only the user's change takes what the file stored away.
    if (i < stored.rows.size() && i < stored.faults.size() && row == stored.rows[i]) {
      const Gs1StoredFault& fault = stored.faults[i];
      if (fault.keepsRow && !fault.message.empty()) {
        result.problem = {index, fault.message + messagePiece("！"), fault.onCombo, !fault.onCombo};
        return result;
      }
    }
    if (row.aiRow == 0) {
      if (i > 0 && row.text.empty()) continue;
      result.problem = {index, messagePiece("请选择AI应用标识符！"), true, false};
      return result;
    }
    const Gs1RowCheck check = validateGs1AiRow(row, index);
    if (!check.ok) {
      result.problem = check.problem;
      return result;
    }
    result.data += check.ai + row.text + check.checkDigit;
    if (!result.layout.empty()) result.layout += ",";
    result.layout +=
        std::to_string(check.ai.size()) + "-" + std::to_string(row.text.size() + check.checkDigit.size());
  }
  result.ok = !rows.empty();
  return result;
}

Gs1StoredRows readStoredGs1Rows(std::string_view data, std::string_view layout, int rowCount) {
  const size_t count = size_t(std::max(rowCount, 0));
  Gs1StoredRows stored;
  stored.rows.resize(count);
  stored.faults.resize(count);
  std::string_view rest = data;
  auto take = [&rest](size_t n) {
    std::string_view front = rest.substr(0, std::min(n, rest.size()));
    rest.remove_prefix(front.size());
    return front;
  };
  size_t used = 0;
  std::string lastField;  // the last filled row's field as stored, its check digit included
  if (!layout.empty()) {
    for (std::string_view element : barcode::splitText(layout, ',')) {
      if (used == count) break;
      const std::vector<std::string_view> parts = barcode::splitText(element, '-');
      const std::string ai(take(size_t(number(parts[0]))));
      std::string field(take(parts.size() > 1 ? size_t(number(parts[1])) : 0));
      int variable = 0, aiRow = 0;
      Gs1Row& row = stored.rows[used];
      Gs1StoredFault& fault = stored.faults[used++];
      if (parts.size() > 1 && barcode::lookupGs1AiLength(ai, variable, aiRow) >= 0) {
        row.aiRow = aiRow;
        fault = fieldFault(ai, field);
      } else {
        // Not an identifier of the table: its characters stay in the box.
        if (parts.size() > 1) fault = unknownAiFault(ai);
        field = ai + field;
      }
      lastField = field;
      if (row.aiRow != 0 && barcode::aiHasCheckDigit(ai) == 1 && !field.empty()) field.pop_back();
      row.text = field;
    }
  }
  if (!rest.empty() && used < count) {
    stored.rows[used].text = std::string(rest);
  } else if (!rest.empty() && count > 0) {
    // No row of its own: the last row shows it after its field, digit and all.
    stored.rows[count - 1].text = lastField + std::string(rest);
    stored.faults[count - 1] = overflowFault(int(count), rest);
  }
  return stored;
}

std::vector<Gs1Row> rebuildGs1AiRows(std::string_view data, std::string_view layout, int rowCount) {
  return readStoredGs1Rows(data, layout, rowCount).rows;
}

std::string storedGs1Faults(const Gs1StoredRows& stored) {
  std::string said;
  for (size_t i = 0; i < stored.faults.size(); ++i)
    if (!stored.faults[i].message.empty())
      said += "\n" + messagePiece("第 ") + std::to_string(i + 1) + messagePiece(" 行：") +
              stored.faults[i].message;
  return said.empty() ? said : messagePiece("标签中存储的 GS1 数据有误，请修改后再按“完成”：") + said;
}

}  // namespace qb::barcode_ui
