#include "app/settings/editor_settings.h"

#include <cmath>

#include "platform/ini.h"
#include "platform/numbers.h"

namespace qb::app {

using platform::readSetting;
using platform::readSettingNumber;

EditorSettings& editorSettings() {
  static EditorSettings settings;
  return settings;
}

GuidePen readGuidePen() {
  GuidePen pen;
  pen.style = static_cast<int>(readSettingNumber("f_xx", "Default", "3"));
  pen.colour = static_cast<std::uint32_t>(readSettingNumber("f_xs", "Default", "8388736"));
  return pen;
}

void readEditingSettings(EditorSettings& settings) {
  settings.boundFieldDisplay = static_cast<int>(readSettingNumber("dbshow", "Default", "2"));
  settings.clearClipboardOnNew = readSetting("Clipboard", "Default", "0") == "1";
  settings.guidePen = readGuidePen();
  settings.nudgeStep = static_cast<float>(readSettingNumber("Move_mm", "Default", "100"));
}

void readViewSettings(EditorSettings& settings) {
  auto colour = [](const char* key, const char* fallback) {
    return static_cast<std::uint32_t>(readSettingNumber("Color", key, fallback));
  };
  settings.zoomFactor = 1.0f;
  settings.rulerUnit = static_cast<int>(readSettingNumber("unit", "show", "1"));
  settings.rulerColour = colour("ruler", "15133397");
  settings.canvasBackground = colour("background", "11505518");
  settings.pageShadowColour = colour("shadow", "7954485");
  settings.assistLineColour = colour("assistance_line", "16776960");
  settings.assistLineStyle = static_cast<int>(readSettingNumber("Ssistance", "yangshi", "1"));
  settings.rulerCursorColour = colour("rulerline", "16711680");
  settings.undoDepth = static_cast<int>(readSettingNumber("Undo", "once", "10"));
  settings.picturesLinked = readSetting("Pic", "read", "0") != "0";
  settings.editAfterDrawing = std::fabs(readSettingNumber("Edit", "Always", "1") - 1.0) <= 1e-7;
}

QString nudgeStepText(float nudgeStep) { return QString::number(nudgeStep / 100.0, 'f', 2) + " mm"; }

}  // namespace qb::app
