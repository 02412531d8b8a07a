#include "barcode_ui/code_2d/code_2d_module_size.h"

#include <cmath>

#include "barcode_ui/code_2d/code_2d_apply.h"
#include "barcode_ui/code_2d/code_2d_current.h"
#include "editor/canvas/canvas_editor.h"
#include "editor/panel/panel_controls.h"
#include "editor/panel/panel_names.h"
#include "editor/panel/panel_text.h"
#include "platform/numbers.h"
#include "print/run/driver_resolution.h"
#include "render/barcode/output_units.h"

namespace qb::barcode_ui {
namespace {

constexpr platform::ControlName kBox = editor::panel::二维条码窄单元值;
constexpr double kSlack = 1e-7;
constexpr double kSmallestMils = 2.0;

void applyBoxSize(editor::CanvasEditor& editor) {
  Code2DChange change;
  change.moduleSize = float(editor::numberOf(editor.controls().text(kBox)));
  applyCode2DChange(editor, editor.document().currentObject, change);
}

}  // namespace

void stepCode2DModuleSize(editor::CanvasEditor& editor, int direction) {
  if (!currentObject(editor)) return;
  editor::PanelControls& c = editor.controls();
  const double v = editor::numberOf(c.text(kBox));
  const int step = direction == -1 ? -1 : 1;
  if (editor.document().labelSettings.pixelDriver != 0) {
    const double dot = print::getPrinterDotSizeInMils(editor.design().resolution());
    const long long n = llround(platform::roundHalfAway(v / dot, 0)) + step;
    const double size = (v + dot > 0.1 + kSlack && n != 0) ? double(n) * dot : dot;
    c.setText(kBox, editor::fixedText(size, 2));
  } else if (v + step > kSmallestMils + kSlack) {
    c.setText(kBox, editor::intText(platform::truncToInt(v) + step));
  } else {
    c.setText(kBox, QStringLiteral("2"));
  }
  applyBoxSize(editor);
}

void commitCode2DModuleSize(editor::CanvasEditor& editor) {
  if (!currentObject(editor)) return;
  editor::PanelControls& c = editor.controls();
  const float snapped = render::snapModuleWidthToPrinterDots(editor.design().resolution(),
                                                             float(editor::numberOf(c.text(kBox))));
  if (editor.document().labelSettings.pixelDriver == 1) c.setText(kBox, editor::fixedText(snapped, 2));
  applyBoxSize(editor);
}

}  // namespace qb::barcode_ui
