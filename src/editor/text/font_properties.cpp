#include "editor/text/font_properties.h"

#include "data/serial_style.h"
#include "document/content_modes.h"
#include "document/document_views.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/canvas/editor_views.h"
#include "editor/dialogs/editor_messages.h"
#include "editor/panel/panel_text.h"
#include "editor/text/processing_and_grouping.h"
#include "platform/clock.h"
#include "text/date_time_format.h"

namespace qb::editor {
namespace {

using Mode = document::TextContentMode;

text::Moment now() {
  const QDateTime t = platform::activeClock().now();
  return {t.date().year(), t.date().month(),  t.date().day(),
          t.time().hour(), t.time().minute(), t.time().second()};
}

}  // namespace

std::string fontPropertiesContent(const document::TextSettings& t) {
  switch (static_cast<Mode>(t.contentMode)) {
    case Mode::Date:
      return text::formatDateWithOffset(t.date.style, t.date.dayOffset, now());
    case Mode::Time:
      return text::formatTimeWithOffset(t.time.style, t.time.minuteOffset, now());
    default:
      return t.text;
  }
}

bool fontPropertiesContentEditable(const document::TextSettings& t) {
  const Mode mode = static_cast<Mode>(t.contentMode);
  return mode != Mode::Date && mode != Mode::Time && mode != Mode::SourceField && mode != Mode::Combined;
}

bool applyFontProperties(CanvasEditor& editor, const FontPropertiesChoice& choice) {
  document::LayerEntry* entry = currentLayerEntry(editor.document());
  // A locked text keeps what it has, as in the panel.
  if (!entry || entry->locked == 1) return true;
  document::TextSettings t = entry->object.text();
  if (auto problem = data::serialCharacterProblem(choice.content, t.contentMode, t.serial.style)) {
    showEditorMessage(fromGbk(*problem).toUtf8().constData(), platform::MessageIcon::Exclamation);
    return false;
  }
  bool changed = false, sizeChanged = false;
  if (!choice.face.empty() && choice.face != t.font.face) {
    t.font.face = choice.face;
    changed = true;
  }
  t.textColour = choice.textColour;
  t.backgroundColour = choice.backgroundColour;
  t.text = choice.content;
  if (float(choice.size) != t.fontSize) {
    changed = sizeChanged = true;
    t.fontSize = float(choice.size);
    t.font.size = choice.size;
  }
  choice.styles.applyTo(t.font);
  entry->object.text() = t;
  document::DocumentViews& views = editor.documentViews();
  if (changed) editor.views().relayoutTextObject(editor.document().currentObject, sizeChanged ? 1 : 0);
  views.documentChanged();
  views.documentEdited();
  editor.fillPropertyPanel(10);
  views.sizeChanged();
  return true;
}

}  // namespace qb::editor
