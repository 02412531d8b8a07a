#include "document/label_document.h"

namespace qb::document {

LabelDocument& labelDocument() {
  static LabelDocument document;
  return document;
}

}  // namespace qb::document
