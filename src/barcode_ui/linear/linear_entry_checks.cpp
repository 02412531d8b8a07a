#include "barcode_ui/linear/linear_entry_checks.h"

#include <algorithm>

#include "barcode/linear/check_digits.h"
#include "barcode/linear/data_check.h"
#include "barcode/symbology_table.h"
#include "barcode_ui/linear/current_barcode.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/text.h"
#include "platform/ui/control_events.h"
#include "render/barcode/barcode_painter.h"
#include "text/translation_hook.h"

namespace qb::barcode_ui {
namespace {

using platform::MessageIcon;

bool isAbcd(char ch) { return ch >= 'A' && ch <= 'D'; }

std::string lengthsText(const std::vector<int>& lengths) {
  std::string text = " ";
  for (size_t i = 0; i < lengths.size(); ++i) text += (i ? "," : "") + std::to_string(lengths[i]);
  return text;
}

bool lengthIn(size_t length, const std::vector<int>& lengths) {
  return std::find(lengths.begin(), lengths.end(), int(length)) != lengths.end();
}

bool refuse(const std::string& message, MessageIcon icon = MessageIcon::Exclamation) {
  editor::showComposedMessage(message, icon);
  return false;
}

// The symbology's rule on the typed text; false (after the message) when it
// refuses. The zero of Code 128 C goes into the box.
bool passesEntryRule(editor::PanelControls& c, const barcode::SymbologyInfo& info, const std::string& full) {
  const std::string data = editor::toGbk(c.text(editor::panel::条码数字编辑框));
  if (info.entryRule == barcode::EntryRule::PrependZeroWhenOdd && data.size() % 2 == 1)
    c.setText(editor::panel::条码数字编辑框, editor::fromGbk("0" + data));
  // The box's own limit: with an EAN/UPC add-on it counts the add-on's digits.
  if (std::optional<EntryProblem> problem =
          entryRuleProblem(info, data, full, c.editRules(editor::panel::条码数字编辑框).maxLength))
    return refuse(problem->message, problem->icon);
  return true;
}

// Data the symbol's rule cuts (an EAN-13 of 14 digits without an add-on,
// GS1-128 past its layout) is kept as typed; the user is told what will not
// print.
void sayDroppedData(const document::BarcodeSettings& b, const std::string& full) {
  constexpr int kTwoDigits = 2, kFiveDigits = 5;
  const document::EanUpcOptions& e = b.options.eanUpc;
  const int addOn = e.addOnOn == 1 ? (e.addOnLength == 1 ? kFiveDigits : kTwoDigits) : 0;
  const std::string dropped = barcode::droppedLinearData(b.symbology, full, addOn);
  if (!dropped.empty())
    editor::showComposedMessage(barcode::droppedDataMessage(dropped), MessageIcon::Information);
}

}  // namespace

std::string messagePiece(const char* utf8) { return text::translated(platform::gbk(utf8)); }

std::optional<EntryProblem> entryRuleProblem(const barcode::SymbologyInfo& info, const std::string& typed,
                                             const std::string& full, int maxLength) {
  auto problem = [](std::string message, MessageIcon icon = MessageIcon::Exclamation) {
    return std::optional<EntryProblem>(EntryProblem{std::move(message), icon});
  };
  switch (info.entryRule) {
    case barcode::EntryRule::PrependZeroWhenOdd:
      return std::nullopt;
    case barcode::EntryRule::CodabarEnds:
      if (full.empty() || !isAbcd(full.front()))
        return problem(messagePiece("起始符号无效，应是A、B、C、D组合"));
      if (!isAbcd(full.back())) return problem(messagePiece("终止符号无效，应是A、B、C、D组合"));
      // A start or stop character inside ends the symbol there for a reader.
      if (full.size() < 2 || std::any_of(full.begin() + 1, full.end() - 1, isAbcd))
        return problem(messagePiece("起始符号和终止符号（A、B、C、D）只能在条码的两端"));
      return std::nullopt;
    case barcode::EntryRule::Code11Characters:
      if (!std::all_of(full.begin(), full.end(),
                       [](char ch) { return (ch >= '0' && ch <= '9') || ch == '-'; }))
        return problem(messagePiece("条码字符是") + " 0~9,-");
      return std::nullopt;
    case barcode::EntryRule::FullTextLengths:
    case barcode::EntryRule::DataLengths: {
      const size_t length = info.entryRule == barcode::EntryRule::DataLengths ? typed.size() : full.size();
      if (!lengthIn(length, info.entryLengths))
        return problem(messagePiece("条码长度应该是") + lengthsText(info.entryLengths));
      return std::nullopt;
    }
    case barcode::EntryRule::MaxLength:
      if (maxLength != 0 && int(full.size()) != maxLength)
        return problem(
            messagePiece("条码数目错误！应该是 ") + std::to_string(maxLength) + messagePiece(" 个条码数字！"),
            MessageIcon::Stop);
      return std::nullopt;
  }
  return std::nullopt;
}

void commitBarcodeData(editor::CanvasEditor& editor, int key) {
  document::LabelDocument& doc = editor.document();
  document::LayerEntry* entry = currentEntry(doc);
  if (key != kEnterKey || !entry) return;
  editor::PanelControls& c = editor.controls();
  const document::BarcodeSettings& b = entry->object.barcode();
  const bool affixes = b.affixOn == 1;
  const std::string full = (affixes ? b.prefix : "") + editor::toGbk(c.text(editor::panel::条码数字编辑框)) +
                           (affixes ? b.suffix : "");
  const barcode::Symbology typed = barcode::symbologyOfCode(
      c.itemValue(editor::panel::条码类型组合框, c.currentIndex(editor::panel::条码类型组合框)));
  if (const barcode::SymbologyInfo* info = barcode::findSymbology(typed))
    if (!passesEntryRule(c, *info, full)) return;
  const std::string text = editor::toGbk(c.text(editor::panel::条码数字编辑框));
  entry->object.barcode().data =
      entry->object.barcode().symbology == barcode::Symbology::Supervision ? "21" + text : text;
  render::barcodePainter().encodeObject(doc, doc.currentObject);
  sayDroppedData(entry->object.barcode(), full);
  if (!offerCheckDigitFix(editor, doc.currentObject)) {
    editor.documentViews().documentChanged();
    editor.documentViews().documentEdited();
  }
  editor.documentViews().sizeChanged();
}

bool offerCheckDigitFix(editor::CanvasEditor& editor, int objectIndex) {
  document::LabelDocument& doc = editor.document();
  if (objectIndex < 1 || objectIndex > int(doc.objectList.size())) return false;
  document::BarcodeSettings& b = doc.objectList[size_t(objectIndex - 1)].object.barcode();
  const bool affixes = b.affixOn == 1;
  const std::string prefix = affixes ? b.prefix : "";
  const std::string suffix = affixes ? b.suffix : "";
  std::string full = prefix + b.data + suffix;
  const size_t at = barcode::checkDigitPosition(b.symbology, full.size());
  if (at == 0 || full.size() < at) return false;
  const std::string digit =
      barcode::computeCheckDigit(b.symbology, std::string_view(full).substr(0, at - 1), 0);
  if (digit.empty() || digit == full.substr(at - 1, 1)) return false;
  const std::string question = barcode::checkDigitQuestion(full, digit);
  if (editor::showComposedMessage(question, MessageIcon::Question, platform::MessageButtons::YesNo) ==
      platform::MessageAnswer::Yes) {
    full.replace(at - 1, 1, digit);
    if (affixes) {
      b.prefix = full.substr(0, prefix.size());
      b.suffix = full.substr(full.size() - suffix.size());
      b.data = full.substr(prefix.size(), full.size() - prefix.size() - suffix.size());
    } else {
      b.data = full;
    }
    platform::SuppressControlEvents quiet;
    editor.controls().setText(editor::panel::条码数字编辑框, editor::fromGbk(b.data));
  }
  editor.documentViews().documentChanged();
  editor.documentViews().documentEdited();
  return true;
}

void showFixedDataLength(editor::PanelControls& c) {
  const int index = c.currentIndex(editor::panel::条码类型组合框);
  if (index < 0) return;
  platform::SuppressControlEvents quiet;
  c.setText(editor::panel::条码_限制长度文字框, QStringLiteral("0"));
  c.setEnabled(editor::panel::条码_限制长度文字框, false);
  const barcode::SymbologyInfo* info =
      barcode::findSymbology(barcode::symbologyOfCode(c.itemValue(editor::panel::条码类型组合框, index)));
  if (info && info->fixedInputLength != 0)
    c.setText(editor::panel::条码_限制长度文字框, editor::intText(info->fixedInputLength));
  else
    c.setEnabled(editor::panel::条码_限制长度文字框, true);
}

}  // namespace qb::barcode_ui
