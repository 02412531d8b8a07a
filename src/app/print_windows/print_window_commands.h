#pragma once
// The commands of the print windows: 打印设置, 打印预览, 打印到图片, 拼版再制
// and the 打印 menu's printer entries.

#include "app/frame/frame_window.h"
#include "print/run/print_run.h"
#include "render/design_context.h"

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

class Designer;

// Opens the print settings window over the main window; afterwards the
// settings' driver is checked, or the preview or the print it asked for runs.
// `run` is the designer's, which counts the window's pages.
void openPrintSettingsWindow(render::DesignContext& design, print::PrintRun& run,
                             const FrameWindowSource& frame);

// The print settings window over the preview; true when 确定 stored them.
bool openPrintSettingsFromPreview(render::DesignContext& design, print::PrintRun& run, QWidget* owner,
                                  const FrameWindowSource& frame);

// Prepares the preview's run again from the label's settings: the layout,
// the page count, the run reset, the data sources and the cut lines.
void preparePreviewRun(render::DesignContext& design, print::PrintRun& run);

// 工具条_拼版再制: the imposition window over the main window for the current
// object or the multi-selection; "未选择图形！" when nothing is selected.
void openImpositionWindow(FrameWindow* frame);

void registerPrintWindowCommands(Designer& designer, const FrameWindowSource& frame);

}  // namespace qb::app
