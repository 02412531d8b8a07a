#pragma once
// The combined-data lists of text, linear barcode and two-dimensional code
// objects: which objects an element may refer to, keeping references valid
// when objects move or go, the text an element is shown by, and the rules a
// new element must meet.

#include <optional>
#include <string>
#include <vector>

#include "document/combined_element.h"
#include "document/label_document.h"
#include "text/moment.h"

namespace qb::data {

// Object i (1-based) is in combined mode and one of its elements is an
// ObjectValue element.
bool combinesOtherObjects(const document::LabelDocument& document, int index);

// Some object in combined mode has an ObjectValue element naming object i.
bool isReferencedByCombinedData(const document::LabelDocument& document, int index);

// An ObjectValue element of object a may name object b: b is a text,
// barcode or two-dimensional code, not a, refers to no other object, and no
// object refers to a.
bool mayReferTo(const document::LabelDocument& document, int a, int b);

// The objects in combined mode with an ObjectValue element naming one of
// `indices`, in array order (what a delete or cut of those objects affects).
std::vector<int> objectsReferringTo(const document::LabelDocument& document, const std::vector<int>& indices);

// Puts each of the objects back to fixed content with an empty list.
void detachCombinedObjects(document::LabelDocument& document, const std::vector<int>& indices);

// After objects were deleted, cut, pasted or reordered: every ObjectValue
// element points at the last object whose display name equals its stored
// name; an element whose name matches nothing keeps its index while that
// index is within the list, and is dropped when it is not.
void rebindCombinedReferences(document::LabelDocument& document);

// The text an element is listed by (GBK): its alias or its kind's caption,
// then its value; dates and times are shown at `now` without their offsets,
// a data-source field with its special processing when it has one.
std::string combinedElementDisplayText(const document::LabelDocument& document,
                                       const document::CombinedElement& element, const text::Moment& now);

// The token a control-symbol row contributes; empty for separator rows and
// rows outside the list.
std::string controlSymbolToken(int row);
// The list text of a control-symbol row (GBK).
std::string controlSymbolListText(int row);
// The name of a check method (GBK).
std::string checkMethodName(int method);

// What the combined-data window has chosen for a new element.
struct NewElementInput {
  int objectRow = 0;  // row of the object list; 0 is the placeholder row
  std::string fixedText;
  std::string startText;
  int sourceRow = 0;  // row of the data-source list; 0 is "＠不连接"
  bool fieldChosen = false;
  int controlSymbolRow = -1;
};

// The message (GBK, untranslated) that refuses a new element of the kind;
// nothing when it may be made.
std::optional<std::string> newElementProblem(int kind, const NewElementInput& input);

}  // namespace qb::data
