#pragma once
// The types of the batch compilation window's type list 类型组合框: seven
// serial alphabets (1000 to 1006) and the linear symbologies (their
// symbology codes), with what each type asks of the start value box, the
// self-check box and the affixes, and the hint shown for it.

#include <QString>
#include <span>

namespace qb::app {

struct BatchTypeItem {
  const char* caption;  // UTF-8
  int value;
};
// The 44 items in list order; the last three only in the stored language.
std::span<const BatchTypeItem> batchTypeItems();
inline constexpr int kBatchTypesOnlyInStoredLanguage = 3;

enum class SelfCheck { On, Free, Off };  // ticked and disabled, enabled and cleared, cleared and disabled

struct BatchTypeInput {
  bool digitsOnly = false;
  bool capitals = false;
  int maxLength = 0;  // 0: no limit
  SelfCheck selfCheck = SelfCheck::Off;
  const char* head = "";
  const char* tail = "";
};
BatchTypeInput batchTypeInput(int type);

// Types whose check-method group 算法外形框 shows.
bool batchTypeShowsCheckMethods(int type);

// The hint text of the type (before translation), lines joined by "\r\n".
QString batchTypeHint(int type);

}  // namespace qb::app
