#include "print/run/input_print.h"

#include "document/input_prompt.h"
#include "platform/numbers.h"
#include "platform/settings_table.h"

namespace qb::print {

bool takesInputAtPrint(const document::LabelObject& object) {
  return document::inputPromptOf(object) != nullptr;
}

std::vector<InputPrompt> collectInputObjects(document::LabelDocument& document,
                                             document::LabelDocument* headerFile) {
  std::vector<InputPrompt> prompts;
  for (document::LabelDocument* from : {&document, headerFile}) {
    if (from == nullptr) continue;
    for (size_t i = 0; i < from->objectList.size(); ++i) {
      if (document::InputPromptSettings* prompt = document::inputPromptOf(from->objectList[i].object))
        prompts.push_back({static_cast<int>(i), prompt->prompt, prompt->maxLength, prompt});
    }
  }
  return prompts;
}

std::string& inputValueOf(document::LabelObject& object) {
  return document::inputPromptOf(object)->typedValue;
}

InputPrintState& inputPrintState() {
  static InputPrintState state;
  return state;
}

document::InputPromptSettings* InputPrintController::recordOf(const InputPrompt& prompt) const {
  if (prompt.record) return prompt.record;
  const auto index = static_cast<size_t>(prompt.objectIndex);
  return index < document_.objectList.size() ? document::inputPromptOf(document_.objectList[index].object)
                                             : nullptr;
}

std::vector<std::string> InputPrintController::initialValues() const {
  std::vector<std::string> values(prompts_.size());
  if (state_.clearAfterPrint) return values;
  for (size_t i = 0; i < prompts_.size(); ++i)
    if (const document::InputPromptSettings* record = recordOf(prompts_[i])) values[i] = record->typedValue;
  return values;
}

bool InputPrintController::enterPrintsSetting() {
  return platform::settingFlag(platform::setting::kAskInputAtPrint);
}

void InputPrintController::storeEnterPrints(bool ticked) {
  platform::storeSettingFlag(platform::setting::kAskInputAtPrint, ticked);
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
