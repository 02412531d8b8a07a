#include "document/input_prompt.h"

#include "document/content_modes.h"

namespace qb::document {

namespace {

template <typename Mode>
bool isMode(std::int32_t mode, Mode inputMode) {
  return mode == static_cast<std::int32_t>(inputMode);
}

// Const or not as the object is.
template <typename Object>
auto promptOf(Object& object) -> decltype(&object.text().inputPrompt) {
  switch (object.objectType()) {
    case ObjectType::Text:
      return isMode(object.text().contentMode, TextContentMode::InputAtPrint) ? &object.text().inputPrompt
                                                                              : nullptr;
    case ObjectType::Barcode:
      return isMode(object.barcode().contentMode, BarcodeContentMode::InputAtPrint)
                 ? &object.barcode().inputPrompt
                 : nullptr;
    case ObjectType::Paragraph:
      return isMode(object.paragraph().contentMode, ParagraphContentMode::InputAtPrint)
                 ? &object.paragraph().inputPrompt
                 : nullptr;
    case ObjectType::Code2D:
      return isMode(object.code2d().contentMode, Code2DContentMode::InputAtPrint)
                 ? &object.code2d().inputPrompt
                 : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

const InputPromptSettings* inputPromptOf(const LabelObject& object) { return promptOf(object); }
InputPromptSettings* inputPromptOf(LabelObject& object) { return promptOf(object); }

}  // namespace qb::document
