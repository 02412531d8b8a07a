#include "print/input_print.h"

#include "document/content_modes.h"
#include "platform/ini.h"
#include "platform/numbers.h"

namespace qb::print {

using document::ObjectType;

namespace {

template <typename Mode>
bool isMode(std::int32_t mode, Mode inputMode) {
  return mode == static_cast<std::int32_t>(inputMode);
}

// The prompt record of an object that takes input at print time, else null
// (const or not as the object is).
template <typename Object>
auto promptOf(Object& object) -> decltype(&object.text.inputPrompt) {
  switch (static_cast<ObjectType>(object.objectType)) {
    case ObjectType::Text:
      return isMode(object.text.contentMode, document::TextContentMode::InputAtPrint)
                 ? &object.text.inputPrompt
                 : nullptr;
    case ObjectType::Barcode:
      return isMode(object.barcode.contentMode, document::BarcodeContentMode::InputAtPrint)
                 ? &object.barcode.inputPrompt
                 : nullptr;
    case ObjectType::Paragraph:
      return isMode(object.paragraph.contentMode, document::ParagraphContentMode::InputAtPrint)
                 ? &object.paragraph.inputPrompt
                 : nullptr;
    case ObjectType::Code2D:
      return isMode(object.code2d.contentMode, document::Code2DContentMode::InputAtPrint)
                 ? &object.code2d.inputPrompt
                 : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

bool takesInputAtPrint(const document::LabelObject& object) { return promptOf(object) != nullptr; }

std::vector<InputPrompt> collectInputObjects(document::LabelDocument& document,
                                             document::LabelDocument* headerFile) {
  std::vector<InputPrompt> prompts;
  for (document::LabelDocument* from : {&document, headerFile}) {
    if (from == nullptr) continue;
    for (size_t i = 0; i < from->objectList.size(); ++i) {
      if (document::InputPromptSettings* prompt = promptOf(from->objectList[i].object))
        prompts.push_back({static_cast<int>(i), prompt->prompt, prompt->maxLength, prompt});
    }
  }
  return prompts;
}

std::string& inputValueOf(document::LabelObject& object) { return promptOf(object)->typedValue; }

InputPrintState& inputPrintState() {
  static InputPrintState state;
  return state;
}

document::InputPromptSettings* InputPrintController::recordOf(const InputPrompt& prompt) const {
  if (prompt.record) return prompt.record;
  const auto index = static_cast<size_t>(prompt.objectIndex);
  return index < document_.objectList.size() ? promptOf(document_.objectList[index].object) : nullptr;
}

std::vector<std::string> InputPrintController::initialValues() const {
  std::vector<std::string> values(prompts_.size());
  if (state_.clearAfterPrint) return values;
  for (size_t i = 0; i < prompts_.size(); ++i)
    if (const document::InputPromptSettings* record = recordOf(prompts_[i])) values[i] = record->typedValue;
  return values;
}

bool InputPrintController::enterPrintsSetting() {
  return platform::readSetting("Print", "enter", "0") != "0";
}

void InputPrintController::storeEnterPrints(bool ticked) {
  platform::writeSetting("Print", "enter", ticked ? "1" : "0");
}

EnterStep InputPrintController::enterPressed(int box, bool enterPrints) const {
  // The boxes after the first are counted as the window's list of copies.
  const int further = static_cast<int>(prompts_.size()) - 1;
  if (enterPrints && box == further) return EnterStep::Print;
  if (box < further) return EnterStep::NextBox;
  return EnterStep::PrintButton;
}

void InputPrintController::print(const InputPrintFields& fields) {
  state_.repeat = fields.keepShowing;
  state_.clearAfterPrint = fields.clearAfterPrint;
  state_.copyCount = platform::leadingInteger(fields.copyCountText);
  state_.cancelled = false;
  for (size_t i = 0; i < prompts_.size(); ++i)
    if (document::InputPromptSettings* record = recordOf(prompts_[i]))
      record->typedValue = i < fields.values.size() ? fields.values[i] : std::string();
}

void InputPrintController::end() {
  state_.cancelled = true;
  for (const InputPrompt& prompt : prompts_)
    if (document::InputPromptSettings* record = recordOf(prompt)) record->typedValue.clear();
}

}  // namespace qb::print
