/*
 * Makes and reads object names of the form prefix plus number, where numbers count separately
 * within each type. Prefixes come from the shared table, pass through the caller's translator, and
 * are stripped again to find the highest number in use. The free functions scan a whole list on
 * each call, while the index keeps one running maximum per type and so has to be told of every
 * entry through add.
 */
#include "document/object_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "document/object_name_prefixes.h"
#include "platform/numbers.h"

namespace qb::document {

namespace {

// Where a known type's prefix and running number are kept.
std::size_t slotOf(ObjectType objectType) { return static_cast<std::size_t>(typeCode(objectType)); }

std::string translatedPrefix(ObjectType objectType, const TextTranslator& translate) {
  // An empty std::function throws when called, so a missing translator leaves the prefix as it is.
  const std::string& prefix = objectTypePrefix(objectType);
  return translate ? translate(prefix) : prefix;
}

// The number an existing name carries after its type's prefix.
std::int32_t numberInName(const std::string& name, const std::string& prefix) {
  // Works on a copy and takes the prefix out wherever it first occurs, not just at the front. An
  // empty prefix leaves the name whole.
  std::string rest = name;
  if (const auto at = rest.find(prefix); !prefix.empty() && at != std::string::npos) {
    rest.erase(at, prefix.size());
  }
  return platform::truncToInt(platform::leadingNumber(rest));
}

}  // namespace

const std::string& objectTypePrefix(ObjectType objectType) {
  // The known-type check has to come before slotOf, whose result is used as an array index
  // unchecked.
  const auto& table = objectNamePrefixTable();
  return isKnownObjectType(objectType) ? table[slotOf(objectType)] : table[0];
}

std::string makeObjectName(ObjectType objectType, const std::string& name, const TextTranslator& translate) {
  if (!isKnownObjectType(objectType)) return {};
  // Zeros before the first digit 1..9 are lost with the old prefix: "Line007" keeps "7". A name
  // without such a digit becomes the bare prefix.
  const auto digit = std::find_if(name.begin(), name.end(), [](char c) { return c >= '1' && c <= '9'; });
  return translatedPrefix(objectType, translate) + std::string(digit, name.end());
}

std::string makeUniqueObjectName(const std::vector<LayerEntry>& objects, ObjectType objectType,
                                 const std::string& proposed, const TextTranslator& translate) {
  if (!isKnownObjectType(objectType)) return {};
  if (!proposed.empty()) {
    const bool taken = std::any_of(objects.begin(), objects.end(), [&](const LayerEntry& entry) {
      return entry.object.objectType() == objectType && entry.name == proposed;
    });
    if (!taken) return proposed;
  }
  const std::string prefix = translatedPrefix(objectType, translate);
  // Lets the first number found replace the initial 0 rather than be compared with it.
  bool any = false;
  std::int32_t highest = 0;
  for (const LayerEntry& entry : objects) {
    if (entry.object.objectType() != objectType) continue;
    const std::int32_t number = numberInName(entry.name, prefix);
    highest = any ? std::max(highest, number) : number;
    any = true;
  }
  // One above the highest, so gaps are not refilled: 1 and 3 in use give 4. The sum is formed in
  // 64 bits because the highest may be the largest 32-bit value.
  return prefix + std::to_string(static_cast<std::int64_t>(highest) + 1);
}

ObjectNameIndex::ObjectNameIndex(TextTranslator translate) : translate_(std::move(translate)) {
  // Reads the member translate_, since the parameter has been moved from. Prefixes are translated
  // once here, so a later change of language does not reach an existing index.
  for (std::int32_t code = 1; code <= kObjectTypeCount; ++code)
    prefixes_[static_cast<std::size_t>(code)] = translatedPrefix(objectTypeOf(code), translate_);
}

void ObjectNameIndex::add(const LayerEntry& entry) {
  const ObjectType type = entry.object.objectType();
  if (!isKnownObjectType(type)) return;
  const std::size_t at = slotOf(type);
  const std::int32_t number = numberInName(entry.name, prefixes_[at]);
  // The maximum only rises; an entry renamed or removed after being added still counts under its
  // old number.
  highest_[at] = highest_[at] ? std::max(*highest_[at], number) : number;
}

std::string ObjectNameIndex::freshName(ObjectType objectType) const {
  if (!isKnownObjectType(objectType)) return {};
  const std::size_t at = slotOf(objectType);
  // The number is not reserved: two calls with no add between them return the same name. A type
  // with no entries yet starts at 1.
  return prefixes_[at] + std::to_string(static_cast<std::int64_t>(highest_[at].value_or(0)) + 1);
}

void renumberObjectNames(std::vector<LayerEntry>& objects, const TextTranslator& translate) {
  std::array<std::int64_t, 15> counters{};
  for (LayerEntry& entry : objects) {
    const ObjectType type = entry.object.objectType();
    if (!isKnownObjectType(type) || type == ObjectType::DataSource) continue;
    // Line, circle, line become numbers 1, 1 and 2 under their own prefixes. Objects of unknown
    // type keep their names.
    entry.name = translatedPrefix(type, translate) + std::to_string(++counters[slotOf(type)]);
  }
}

std::int32_t objectNameNumber(const std::string& name, ObjectType objectType,
                              const TextTranslator& translate) {
  // For an unknown type no prefix is removed, so the number has to lead the name itself.
  return numberInName(
      name, isKnownObjectType(objectType) ? translatedPrefix(objectType, translate) : std::string());
}

std::string objectDisplayName(const LayerEntry& entry) {
  const std::string& alias = entry.object.alias;
  if (alias.empty() || alias == entry.name) return entry.name;
  return entry.name + "(" + alias + ")";
}

}  // namespace qb::document
