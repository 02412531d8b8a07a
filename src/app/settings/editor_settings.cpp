#include "app/settings/editor_settings.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/settings_table.h"

namespace qb::app {

namespace key = platform::setting;
using platform::settingColour;
using platform::settingNumber;
using platform::settingText;

EditorSettings& editorSettings() {
  static EditorSettings settings;
  return settings;
}

GuidePen readGuidePen() {
  GuidePen pen;
  pen.style = static_cast<int>(settingNumber(key::kGuidePenStyle));
  pen.colour = settingColour(key::kGuidePenColour);
  return pen;
}

void readEditingSettings(EditorSettings& settings) {
  settings.boundFieldDisplay = static_cast<int>(settingNumber(key::kBoundFieldDisplay));
  settings.clearClipboardOnNew = settingFlag(key::kClearClipboardOnNew);
  settings.guidePen = readGuidePen();
  settings.nudgeStep = static_cast<float>(settingNumber(key::kNudgeStep));
}

void readViewSettings(EditorSettings& settings) {
  settings.zoomFactor = 1.0f;
  settings.rulerUnit = static_cast<int>(settingNumber(key::kRulerUnit));
  settings.rulerColour = settingColour(key::kRulerColour);
  settings.canvasBackground = settingColour(key::kCanvasBackground);
  settings.pageShadowColour = settingColour(key::kPageShadowColour);
  settings.assistLineColour = settingColour(key::kAssistLineColour);
  settings.assistLineStyle = static_cast<int>(settingNumber(key::kAssistLineStyle));
  settings.rulerCursorColour = settingColour(key::kRulerCursorColour);
  settings.undoDepth = static_cast<int>(settingNumber(key::kUndoDepth));
  settings.picturesLinked = settingFlag(key::kPicturesLinked);
  settings.editAfterDrawing = std::fabs(settingNumber(key::kEditAfterDrawing) - 1.0) <= 1e-7;
}

QString nudgeStepText(float nudgeStep) { return QString::number(nudgeStep / 100.0, 'f', 2) + " mm"; }

}  // namespace qb::app
