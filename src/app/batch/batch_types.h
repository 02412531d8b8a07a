#pragma once
// The types of the batch compilation window's type list 类型组合框: seven
// serial alphabets (1000 to 1006) and the linear symbologies (their
// symbology codes), with what each type asks of the start value box, the
// self-check box and the affixes, and the hint shown for it.

#include <QString>
#include <initializer_list>
#include <optional>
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

// How the check character beside the start value is worked out for a type,
// when it is shown at all.
enum class CheckedValue { Whole, DigitsOnly };  // head + start + tail, or the start value alone
struct BatchCheckPreview {
  bool needsSelfCheck = true;  // shown only while 自校验 is ticked
  CheckedValue value = CheckedValue::Whole;
  std::initializer_list<int> lengths;  // the checked value's lengths it is shown for; empty: any
  bool oddLength = false;              // an even-length value is checked with "0" in front
  // The chosen check method (these are the types whose method group shows),
  // otherwise method 0.
  bool usesMethod = false;
};
std::optional<BatchCheckPreview> batchCheckPreview(int type);

// The hint text of the type (before translation), lines joined by "\r\n".
QString batchTypeHint(int type);

}  // namespace qb::app
