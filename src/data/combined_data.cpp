#include "data/combined_data.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "barcode/linear/control_symbols.h"
#include "data/combined_tables.h"
#include "data/object_content.h"
#include "document/object_names.h"
#include "platform/text.h"
#include "text/date_time_format.h"
#include "text/processing_mode_captions.h"
#include "text/translation_hook.h"

namespace qb::data {

using document::CombinedElement;
using document::CombinedElementKind;
using document::LabelDocument;

namespace {

constexpr std::int32_t kindCode(CombinedElementKind kind) { return static_cast<std::int32_t>(kind); }

bool isObjectValue(const CombinedElement& e) { return e.kind == kindCode(CombinedElementKind::ObjectValue); }

bool validIndex(const LabelDocument& doc, int i) {
  return i >= 1 && i <= static_cast<int>(doc.objectList.size());
}

// Calls visit(objectIndex, element) for every ObjectValue element of every
// object in combined mode, in array and list order; stops when visit says so.
template <typename Visit>
void forEachReference(const LabelDocument& doc, Visit visit) {
  for (int i = 1; i <= static_cast<int>(doc.objectList.size()); ++i) {
    const document::LabelObject& o = doc.objectList[i - 1].object;
    if (!isCombinedObject(o)) continue;
    for (const CombinedElement& e : *combinedList(o))
      if (isObjectValue(e) && !visit(i, e)) return;
  }
}

// The special processing of a data-source element, as the list shows it
// after the field: its mode's caption.
std::string processingNote(const document::DataProcessingRule& rule) {
  if (rule.mode <= text::kProcessNone || rule.mode > text::kProcessReplace) return {};
  std::string caption = platform::gbk(text::kProcessingModeCaptions[rule.mode]);
  if (caption.ends_with(':')) caption.pop_back();
  return text::translated(platform::gbk("（特殊处理：")) + text::translated(caption) +
         text::translated(platform::gbk("）"));
}

std::string elementValueText(const LabelDocument& doc, const CombinedElement& e, const text::Moment& now) {
  switch (static_cast<CombinedElementKind>(e.kind)) {
    case CombinedElementKind::ObjectValue:
      return validIndex(doc, e.objectIndex) ? document::objectDisplayName(doc.objectList[e.objectIndex - 1])
                                            : "";
    case CombinedElementKind::FixedText:
      return e.fixedText;
    case CombinedElementKind::SerialValue:
      return e.serial.startText;
    case CombinedElementKind::SourceField:
      return e.source.sourceName + "," + e.source.fieldName + processingNote(e.source.processing);
    case CombinedElementKind::DateValue:
      return text::formatDate(e.date.style, now);
    case CombinedElementKind::TimeValue:
      return text::formatTime(e.time.style, now);
    case CombinedElementKind::CheckDigit:
      return checkMethodName(e.checkMethod);
    case CombinedElementKind::ControlSymbol:
      return controlSymbolToken(e.controlSymbol);
    default:
      return {};
  }
}

}  // namespace

bool combinesOtherObjects(const LabelDocument& doc, int index) {
  if (!validIndex(doc, index)) return false;
  const document::LabelObject& o = doc.objectList[index - 1].object;
  if (!isCombinedObject(o)) return false;
  const document::CombinedElementList& list = *combinedList(o);
  return std::any_of(list.begin(), list.end(), isObjectValue);
}

bool isReferencedByCombinedData(const LabelDocument& doc, int index) {
  bool found = false;
  forEachReference(doc, [&](int, const CombinedElement& e) {
    found = e.objectIndex == index;
    return !found;
  });
  return found;
}

bool mayReferTo(const LabelDocument& doc, int a, int b) {
  if (!validIndex(doc, a) || !validIndex(doc, b) || a == b) return false;
  const document::LabelObject& target = doc.objectList[b - 1].object;
  if (!combinedList(target)) return false;
  return !combinesOtherObjects(doc, b) && !isReferencedByCombinedData(doc, a);
}

std::vector<int> objectsReferringTo(const LabelDocument& doc, const std::vector<int>& indices) {
  std::vector<int> referring;
  forEachReference(doc, [&](int i, const CombinedElement& e) {
    bool named = std::find(indices.begin(), indices.end(), e.objectIndex) != indices.end();
    if (named && (referring.empty() || referring.back() != i)) referring.push_back(i);
    return true;
  });
  return referring;
}

void detachCombinedObjects(LabelDocument& doc, const std::vector<int>& indices) {
  for (int i : indices)
    if (validIndex(doc, i)) makeFixedContent(doc.objectList[i - 1].object);
}

void rebindCombinedReferences(LabelDocument& doc) {
  std::vector<std::string> names;
  for (const document::LayerEntry& entry : doc.objectList)
    names.push_back(document::objectDisplayName(entry));
  for (document::LayerEntry& entry : doc.objectList) {
    if (!isCombinedObject(entry.object)) continue;
    document::CombinedElementList& list = *combinedList(entry.object);
    for (CombinedElement& e : list) {
      if (!isObjectValue(e)) continue;
      for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == e.objectName) e.objectIndex = static_cast<std::int32_t>(k + 1);
    }
    // An element left pointing past the list refers to nothing any more.
    std::erase_if(list, [&doc](const CombinedElement& e) {
      return isObjectValue(e) && !validIndex(doc, e.objectIndex);
    });
  }
}

std::string combinedElementDisplayText(const LabelDocument& doc, const CombinedElement& e,
                                       const text::Moment& now) {
  std::string prefix;
  if (!e.alias.empty())
    prefix = e.alias + ":";
  else if (e.kind >= 0 && e.kind < kCombinedKindCount)
    prefix = text::translated(platform::gbk(kCombinedKindCaptions[e.kind]));
  return prefix + elementValueText(doc, e, now);
}

std::string controlSymbolToken(int row) {
  const std::vector<std::string>& tokens = barcode::controlSymbolPickerList();
  return row >= 0 && row < static_cast<int>(tokens.size()) ? tokens[row] : "";
}

std::string controlSymbolListText(int row) {
  return row >= 0 && row < kControlSymbolCount ? platform::gbk(kControlSymbolListTexts[row]) : "";
}

std::string checkMethodName(int method) {
  const std::vector<std::string>& names = barcode::genericCheckMethodNames();
  return method >= 0 && method < static_cast<int>(names.size()) ? names[method] : "";
}

std::optional<std::string> newElementProblem(int kind, const NewElementInput& in) {
  using Kind = CombinedElementKind;
  switch (static_cast<Kind>(kind)) {
    case Kind::ObjectValue:
      if (in.objectRow <= 0) return platform::gbk("请选择有效的图形对象！");
      break;
    case Kind::FixedText:
      if (in.fixedText.empty()) return platform::gbk("请输入文本内容！");
      break;
    case Kind::SerialValue:
      if (in.startText.empty()) return platform::gbk("请输入起始号！");
      break;
    case Kind::SourceField:
      if (in.sourceRow <= 0 || !in.fieldChosen) return platform::gbk("数据源或字段选择无效！");
      break;
    case Kind::ControlSymbol:
      if (controlSymbolToken(in.controlSymbolRow).empty()) return platform::gbk("控制符选择无效！");
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace qb::data
