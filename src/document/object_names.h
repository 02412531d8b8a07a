#pragma once
// Object names: a type prefix followed by a running number, unique within
// the objects of one type. Prefixes are user-interface texts and pass
// through the UI-language translation the caller hands in.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/label_object.h"

namespace qb::document {

using TextTranslator = std::function<std::string(const std::string&)>;

// The prefix of an object type as GBK, untranslated; "" outside 1..14.
const std::string& objectTypePrefix(ObjectType objectType);

// Rebuilds a stored name under the current prefix of its type: the prefix,
// then everything from the name's first digit 1..9 on. "" outside 1..14.
std::string makeObjectName(ObjectType objectType, const std::string& name,
                           const TextTranslator& translate = {});

// A name for an entry about to join the list: the proposal when no object
// of that type bears it, else the prefix and one above the highest number
// in use within the type. "" outside 1..14.
std::string makeUniqueObjectName(const std::vector<LayerEntry>& objects, ObjectType objectType,
                                 const std::string& proposed, const TextTranslator& translate = {});

// The names of a list that grows an entry at a time (a label being read),
// answering what makeUniqueObjectName answers by going through the list,
// in constant time: a list of 100,000 objects is named in linear time.
class ObjectNameIndex {
 public:
  explicit ObjectNameIndex(TextTranslator translate = {});
  // The entry joins the list under its current name.
  void add(const LayerEntry& entry);
  // makeUniqueObjectName(the list so far, objectType, {}, translate).
  std::string freshName(ObjectType objectType) const;

 private:
  TextTranslator translate_;
  std::array<std::string, kObjectTypeCount + 1> prefixes_;
  std::array<std::optional<std::int32_t>, kObjectTypeCount + 1> highest_;
};

// Every object but the data sources named afresh: its type's prefix and its
// place among the objects of that type in list order (1, 2, ...). Data
// sources keep their names, since bindings name them.
void renumberObjectNames(std::vector<LayerEntry>& objects, const TextTranslator& translate = {});

// The number a name carries under its type's prefix: the name with the
// first occurrence of the (translated) prefix taken out, read as a decimal
// number and cut to a whole one; 0 when no number leads what is left.
std::int32_t objectNameNumber(const std::string& name, ObjectType objectType,
                              const TextTranslator& translate = {});

// The name alone, or the name followed by "(alias)" when the alias is
// neither empty nor equal to the name.
std::string objectDisplayName(const LayerEntry& entry);

}  // namespace qb::document
