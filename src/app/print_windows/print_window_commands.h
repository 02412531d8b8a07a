#pragma once
// The frame's commands of the print windows: 打印设置 and 打印预览.

class QWidget;

namespace qb::document {
struct LabelDocument;
}

namespace qb::app {

// Opens the print settings window over the main window; afterwards the
// settings' driver is checked, or the preview or the print it asked for runs.
void openPrintSettingsWindow();

// The print settings window over the preview; true when 确定 stored them.
bool openPrintSettingsFromPreview(QWidget* owner);

// Prepares the preview's run again from the label's settings: the layout,
// the page count, the run reset, the data sources and the cut lines.
void preparePreviewRun(document::LabelDocument& document);

void registerPrintWindowCommands();

}  // namespace qb::app
