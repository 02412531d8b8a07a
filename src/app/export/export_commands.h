#pragma once
// The image export's commands: 导出选中条码图片, 批量导出条码图片 and the
// picture file-name tool (from the tools menu and from the picture panel's
// 图片目录到数据源, which binds the picture to the new source itself).

#include "app/frame/frame_window.h"

namespace qb::app {

class Designer;

// Who opens the picture file-name tool: the argument of its command.
enum class PictureToolCaller { Menu = 0, PicturePanel = 1 };

void registerExportCommands(Designer& designer, const FrameWindowSource& frame);

}  // namespace qb::app
