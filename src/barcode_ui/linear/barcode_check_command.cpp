#include "barcode_ui/linear/barcode_check_command.h"

#include "barcode/linear/check_digits.h"
#include "barcode/linear/data_check.h"
#include "barcode/symbology_table.h"
#include "barcode_ui/linear/current_barcode.h"
#include "barcode_ui/linear/linear_entry_checks.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {
namespace {

enum class Verdict { Correct, Corrected, Declined };

Verdict verify(editor::CanvasEditor& editor, int index, document::BarcodeSettings& b) {
  const bool affixes = b.affixOn == 1;
  const std::string prefix = affixes ? b.prefix : "";
  const std::string suffix = affixes ? b.suffix : "";
  std::string text = prefix + b.data + suffix;
  const size_t at = barcode::checkDigitPosition(b.symbology, text.size());
  if (at == 0) return Verdict::Correct;
  const std::string checked = text.substr(0, std::min(text.size(), at - 1));
  const std::string digit = barcode::computeCheckDigit(b.symbology, checked, 0);
  const std::string shown = text.size() >= at ? text.substr(at - 1, 1) : std::string();
  if (digit.empty() || digit == shown) return Verdict::Correct;
  if (editor::showComposedMessage(barcode::checkDigitQuestion(text, digit), platform::MessageIcon::Question,
                                  platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
    return Verdict::Declined;
  if (text.size() >= at)
    text.replace(at - 1, 1, digit);
  else
    text += digit;
  if (affixes) {
    b.prefix = text.substr(0, prefix.size());
    b.suffix = text.substr(text.size() - std::min(text.size(), suffix.size()));
    b.data = text.substr(prefix.size(), text.size() - prefix.size() - b.suffix.size());
  } else {
    b.data = text;
  }
  if (index == editor.document().currentObject) {
    platform::SuppressControlEvents quiet;
    editor.controls().setText(editor::panel::条码数字编辑框, editor::fromGbk(b.data));
  }
  return Verdict::Corrected;
}

}  // namespace

void verifyBarcodesCommand(editor::CanvasEditor& editor) {
  document::LabelDocument& doc = editor.document();
  int corrected = 0;
  bool declined = false;
  for (size_t i = 0; i < doc.objectList.size() && !declined; ++i) {
    document::LabelObject& object = doc.objectList[i].object;
    if (object.objectType() != document::ObjectType::Barcode) continue;
    const Verdict verdict = verify(editor, int(i) + 1, object.barcode());
    declined = verdict == Verdict::Declined;
    if (verdict == Verdict::Corrected) ++corrected;
  }
  // No ends the walk; the corrections accepted before it are still shown
  // and recorded, so that they can be undone.
  if (corrected > 0) {
    editor.documentViews().documentChanged();
    editor.documentViews().documentEdited();
  } else if (!declined) {
    editor::showComposedMessage(messagePiece("没有发现错误！"), platform::MessageIcon::Information);
  }
}

}  // namespace qb::barcode_ui
