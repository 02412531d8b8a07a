#pragma once
// Input at print time: the objects that take their content when printing,
// the state of the input-and-print loop, and the input-and-print window's
// logic without its widgets (its boxes' values, Enter from box to box, print
// and end).

#include <string>
#include <vector>

#include "document/label_document.h"

namespace qb::print {

// One object that takes input at print time, in object-list order.
struct InputPrompt {
  int objectIndex = 0;  // 0-based in the object list
  std::string prompt;   // GBK
  int limit = 0;        // the longest value, 0 without a limit
  // Where the typed value goes: the object's own prompt record, in the
  // label or in the run's page-header file.
  document::InputPromptSettings* record = nullptr;
};

// A text, barcode, two-dimensional code or paragraph whose content is typed
// in at print time.
bool takesInputAtPrint(const document::LabelObject& object);

// The prompts of every such object, in object-list order, then those of the
// run's page-header file (its objects are asked for like the label's).
std::vector<InputPrompt> collectInputObjects(document::LabelDocument& document,
                                             document::LabelDocument* headerFile = nullptr);

// The value typed for the object (the one the printer draws); the object
// must take input at print time.
std::string& inputValueOf(document::LabelObject& object);

// The loop's state, kept between the cycles of one print command.
struct InputPrintState {
  bool repeat = false;           // 打印后继续显示 was ticked at the last print
  bool cancelled = false;        // the window was ended without printing
  bool clearAfterPrint = false;  // 打印后清除输入 was ticked at the last print
  int copyCount = 0;             // 数量内容框 at the last print; kept, not used
};

InputPrintState& inputPrintState();

// The job's side of the loop: shows the window for one cycle.
class InputAtPrint {
 public:
  virtual ~InputAtPrint() = default;
  // False when the window was ended without printing.
  virtual bool askForInput(document::LabelDocument& document, const std::vector<InputPrompt>& prompts) = 0;
  virtual InputPrintState& state() = 0;
};

// What the window's controls hold when it prints (texts GBK).
struct InputPrintFields {
  std::vector<std::string> values;  // box 0 first
  bool keepShowing = false;         // 打印后继续显示
  bool clearAfterPrint = false;     // 打印后清除输入
  std::string copyCountText;        // 数量内容框
};

// Where Enter in a box leads.
enum class EnterStep { Print, NextBox, PrintButton };

class InputPrintController {
 public:
  InputPrintController(document::LabelDocument& document, std::vector<InputPrompt> prompts,
                       InputPrintState& state)
      : document_(document), prompts_(std::move(prompts)), state_(state) {}

  const std::vector<InputPrompt>& prompts() const { return prompts_; }
  // The boxes' values when the window opens: the objects' current values,
  // or empty boxes after a print that cleared them.
  std::vector<std::string> initialValues() const;
  bool clearTicked() const { return state_.clearAfterPrint; }
  // 输入后回车打印: ticked unless `[Print] enter` is "0" (missing counts as "0").
  static bool enterPrintsSetting();
  static void storeEnterPrints(bool ticked);

  EnterStep enterPressed(int box, bool enterPrints) const;
  // The values go to their objects; the job goes on.
  void print(const InputPrintFields& fields);
  // Ends without printing: every typed value is emptied.
  void end();

 private:
  document::InputPromptSettings* recordOf(const InputPrompt& prompt) const;

  document::LabelDocument& document_;
  std::vector<InputPrompt> prompts_;
  InputPrintState& state_;
};

}  // namespace qb::print
