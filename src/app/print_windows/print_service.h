#pragma once
// The frame's print button, print menu and new-label defaults served by the
// print engine.

#include <string>

#include "app/frame/frame_window.h"

namespace qb::app {

// The printer the frame's print commands print to (GBK); empty: the default
// printer. It lasts for the session.
void setFramePrinter(const std::string& gbkName);
const std::string& framePrinter();

// Installs the print engine as the frame's print service. Called once the
// frame's commands exist.
void installPrinting(const FrameWindowSource& frame);

// The caption of the message that names the files a print from the window
// wrote on the built-in PDF printer, one a line below it.
inline constexpr const char* kPdfWrittenCaption = "标签已打印到 PDF 文件：";

}  // namespace qb::app
