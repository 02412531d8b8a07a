#include "barcode_ui/code_2d/code_2d_record_edits.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "barcode_ui/code_2d/code_2d_current.h"
#include "document/document_views.h"
#include "document/serial_settings.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"

namespace qb::barcode_ui {
namespace {

constexpr platform::ControlName kThresholdBox = editor::panel::二维条码阈值框;
constexpr platform::ControlName kAlphabetBox = editor::panel::二维条码码表编辑框;

// The typed number truncated toward zero to 64 bits, its low 32 bits kept;
// a text without a number, or one beyond 64 bits, gives 0.
std::int32_t thresholdOf(const QString& text) {
  const double value = std::trunc(editor::numberOf(text));
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(value)));
}

}  // namespace

void changeCode2DPrompt(editor::CanvasEditor& editor) {
  if (platform::controlEventsSuppressed()) return;
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  object->code2d().inputPrompt.prompt =
      editor::toGbk(editor.controls().text(editor::panel::二维_条码_提示说明文字框));
  editor.documentViews().documentEdited();
}

void changeCode2DSerialAlphabet(editor::CanvasEditor& editor) {
  if (platform::controlEventsSuppressed() || !editor.attached()) return;
  editor::PanelControls& c = editor.controls();
  const QString text = c.text(kAlphabetBox);
  if (QString(text).remove(QLatin1Char(' ')).isEmpty()) {
    c.setFocus(kAlphabetBox);
    return;
  }
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  object->code2d().serial.style = int(document::SerialStyle::Custom);
  object->code2d().serial.alphabet = editor::toGbk(text);
  editor.documentViews().documentEdited();
}

void changeCode2DThreshold(editor::CanvasEditor& editor) {
  if (platform::controlEventsSuppressed()) return;
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  object->code2d().serial.threshold = thresholdOf(editor.controls().text(kThresholdBox));
  editor.documentViews().documentEdited();
}

void toggleCode2DThreshold(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  editor::PanelControls& c = editor.controls();
  const bool on = c.checked(editor::panel::二维条码_阈值选择框);
  c.setEnabled(kThresholdBox, on);
  document::LabelObject* object = currentObject(editor);
  if (!object) return;
  object->code2d().serial.thresholdOn = on ? 1 : 0;
  object->code2d().serial.threshold = thresholdOf(c.text(kThresholdBox));
  editor.documentViews().documentEdited();
}

void toggleCode2DAffixes(editor::CanvasEditor& editor) {
  if (!editor.attached()) return;
  editor::PanelControls& c = editor.controls();
  const bool on = c.checked(editor::panel::二维条码_是否附加字符选择框);
  c.setEnabled(editor::panel::二维条码_是否附加字符按钮, on);
  document::LabelObject* object = currentCode(editor);
  if (!object) return;
  object->code2d().affixOn = on ? 1 : 0;
  // The next redraw encodes the code again, with or without its affixes.
  object->code2d().lastData.clear();
  editor.documentViews().documentChanged();
  editor.documentViews().sizeChanged();
  // A change the user can take back like any other.
  editor.documentViews().documentEdited();
}

}  // namespace qb::barcode_ui
