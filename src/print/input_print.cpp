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

// Calls `visit(prompt record, n)` for the n-th input-at-print object.
template <typename Visit>
void forEachInputObject(document::LabelDocument& document, Visit visit) {
  int n = 0;
  for (auto& entry : document.objectList)
    if (document::InputPromptSettings* prompt = promptOf(entry.object)) visit(*prompt, n++);
}

}  // namespace

bool takesInputAtPrint(const document::LabelObject& object) { return promptOf(object) != nullptr; }

std::vector<InputPrompt> collectInputObjects(const document::LabelDocument& document) {
  std::vector<InputPrompt> prompts;
  for (size_t i = 0; i < document.objectList.size(); ++i) {
    if (const document::InputPromptSettings* prompt = promptOf(document.objectList[i].object))
      prompts.push_back({static_cast<int>(i), prompt->prompt, prompt->maxLength});
  }
  return prompts;
}

std::string& inputValueOf(document::LabelObject& object) { return promptOf(object)->typedValue; }

InputPrintState& inputPrintState() {
  static InputPrintState state;
  return state;
}

std::vector<std::string> InputPrintController::initialValues() const {
  std::vector<std::string> values(prompts_.size());
  if (state_.clearAfterPrint) return values;
  for (size_t i = 0; i < prompts_.size(); ++i) {
    const auto index = static_cast<size_t>(prompts_[i].objectIndex);
    if (index < document_.objectList.size()) values[i] = inputValueOf(document_.objectList[index].object);
  }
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
  forEachInputObject(document_, [&](document::InputPromptSettings& prompt, int n) {
    prompt.typedValue =
        static_cast<size_t>(n) < fields.values.size() ? fields.values[static_cast<size_t>(n)] : std::string();
  });
}

void InputPrintController::end() {
  state_.cancelled = true;
  forEachInputObject(document_,
                     [](document::InputPromptSettings& prompt, int) { prompt.typedValue.clear(); });
}

}  // namespace qb::print
