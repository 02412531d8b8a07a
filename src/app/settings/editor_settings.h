#pragma once
// The view and editing settings the editor starts with, read from the
// settings file once at start-up and changed later by the settings window.
#include <QString>
#include <cstdint>

namespace qb::app {

struct GuidePen {
  int style = 3;                   // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside
  std::uint32_t colour = 8388736;  // purple
  bool operator==(const GuidePen&) const = default;
};

struct EditorSettings {
  float nudgeStep = 100;  // 0.01 mm
  GuidePen guidePen;
  int boundFieldDisplay = 2;
  bool clearClipboardOnNew = false;
  int rulerUnit = 1;  // 1 millimetres, 2 centimetres
  std::uint32_t canvasBackground = 11505518;
  std::uint32_t rulerColour = 15133397;
  std::uint32_t pageShadowColour = 7954485;
  std::uint32_t assistLineColour = 16776960;
  int assistLineStyle = 1;
  std::uint32_t rulerCursorColour = 16711680;
  int undoDepth = 10;
  bool editAfterDrawing = true;
  bool picturesLinked = false;
  float zoomFactor = 1.0f;
  int defaultPrinterDpi = 0;
};

EditorSettings& editorSettings();

// The editing settings read at every start, print mode included.
void readEditingSettings(EditorSettings& settings);
// The view settings read when the designer is shown.
void readViewSettings(EditorSettings& settings);
// The guide pen as the settings file holds it.
GuidePen readGuidePen();
// The text of the step box: nudgeStep / 100 with two decimals and " mm".
QString nudgeStepText(float nudgeStep);

}  // namespace qb::app
