#include "document/object_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "document/object_name_prefixes.h"
#include "platform/numbers.h"

namespace qb::document {

namespace {

bool isKnownType(std::int32_t objectType) { return isObjectTypeCode(objectType); }

std::string translatedPrefix(std::int32_t objectType, const TextTranslator& translate) {
  const std::string& prefix = objectTypePrefix(objectType);
  return translate ? translate(prefix) : prefix;
}

// The number an existing name carries after its type's prefix.
std::int32_t numberInName(const std::string& name, const std::string& prefix) {
  std::string rest = name;
  if (const auto at = rest.find(prefix); !prefix.empty() && at != std::string::npos) {
    rest.erase(at, prefix.size());
  }
  return platform::truncToInt(platform::leadingNumber(rest));
}

}  // namespace

const std::string& objectTypePrefix(std::int32_t objectType) {
  const auto& table = objectNamePrefixTable();
  return isKnownType(objectType) ? table[static_cast<std::size_t>(objectType)] : table[0];
}

std::string makeObjectName(std::int32_t objectType, const std::string& name,
                           const TextTranslator& translate) {
  if (!isKnownType(objectType)) return {};
  const auto digit = std::find_if(name.begin(), name.end(), [](char c) { return c >= '1' && c <= '9'; });
  return translatedPrefix(objectType, translate) + std::string(digit, name.end());
}

std::string makeUniqueObjectName(const std::vector<LayerEntry>& objects, std::int32_t objectType,
                                 const std::string& proposed, const TextTranslator& translate) {
  if (!isKnownType(objectType)) return {};
  if (!proposed.empty()) {
    const bool taken = std::any_of(objects.begin(), objects.end(), [&](const LayerEntry& entry) {
      return entry.object.objectType == objectType && entry.name == proposed;
    });
    if (!taken) return proposed;
  }
  const std::string prefix = translatedPrefix(objectType, translate);
  bool any = false;
  std::int32_t highest = 0;
  for (const LayerEntry& entry : objects) {
    if (entry.object.objectType != objectType) continue;
    const std::int32_t number = numberInName(entry.name, prefix);
    highest = any ? std::max(highest, number) : number;
    any = true;
  }
  return prefix + std::to_string(static_cast<std::int64_t>(highest) + 1);
}

ObjectNameIndex::ObjectNameIndex(TextTranslator translate) : translate_(std::move(translate)) {
  for (std::int32_t type = 1; type <= kObjectTypeCount; ++type)
    prefixes_[static_cast<std::size_t>(type)] = translatedPrefix(type, translate_);
}

void ObjectNameIndex::add(const LayerEntry& entry) {
  const std::int32_t type = entry.object.objectType;
  if (!isKnownType(type)) return;
  const auto at = static_cast<std::size_t>(type);
  const std::int32_t number = numberInName(entry.name, prefixes_[at]);
  highest_[at] = highest_[at] ? std::max(*highest_[at], number) : number;
}

std::string ObjectNameIndex::freshName(std::int32_t objectType) const {
  if (!isKnownType(objectType)) return {};
  const auto at = static_cast<std::size_t>(objectType);
  return prefixes_[at] + std::to_string(static_cast<std::int64_t>(highest_[at].value_or(0)) + 1);
}

void renumberObjectNames(std::vector<LayerEntry>& objects, const TextTranslator& translate) {
  std::array<std::int64_t, 15> counters{};
  for (LayerEntry& entry : objects) {
    const std::int32_t type = entry.object.objectType;
    if (!isKnownType(type) || type == typeCode(ObjectType::DataSource)) continue;
    entry.name = translatedPrefix(type, translate) + std::to_string(++counters[std::size_t(type)]);
  }
}

std::int32_t objectNameNumber(const std::string& name, std::int32_t objectType,
                              const TextTranslator& translate) {
  return numberInName(name,
                      isKnownType(objectType) ? translatedPrefix(objectType, translate) : std::string());
}

std::string objectDisplayName(const LayerEntry& entry) {
  const std::string& alias = entry.object.alias;
  if (alias.empty() || alias == entry.name) return entry.name;
  return entry.name + "(" + alias + ")";
}

}  // namespace qb::document
