#include "editor/panel/serial_alphabet.h"

#include "data/serial_style.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_text.h"
#include "platform/ui/control_events.h"

namespace qb::editor {

void showSerialAlphabet(PanelControls& c, platform::ControlName box, int style) {
  platform::SuppressControlEvents guard;
  c.setEnabled(box, false);
  if (const char* alphabet = data::alphabetOfSerialStyle(style)) {
    c.setText(box, QString::fromLatin1(alphabet));
  } else if (style == data::kCustomSerialStyle) {
    c.setEnabled(box, true);
  }
}

void fillSerialControls(PanelControls& c, const SerialNames& n, const document::SerialSettings& s) {
  c.setCurrentIndex(n.style, s.style);
  c.setChecked(n.up, false);
  c.setChecked(n.down, false);
  c.setChecked(n.thresholdOn, s.thresholdOn != 0);
  c.setText(n.threshold, intText(s.threshold <= 2 ? 2 : s.threshold));
  c.setEnabled(n.threshold, s.thresholdOn != 0);
  c.setChecked(n.updateAfterPrint, s.updateAfterPrint != 0);
  c.setChecked(s.decrement == 0 ? n.up : n.down, true);
  c.setText(n.step, intText(s.step));
  showSerialAlphabet(c, n.alphabet, s.style);
  if (s.style == data::kCustomSerialStyle) c.setText(n.alphabet, fromGbk(s.alphabet));
}

}  // namespace qb::editor
