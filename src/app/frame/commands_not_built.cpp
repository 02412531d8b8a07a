// The declared commands whose windows are not built yet, each with the window
// that will register it. Running one logs it once and does nothing; the
// command test checks that each of them is still unregistered, so a line
// goes when its window comes.
#include "app/frame/command_names.h"

namespace qb::app {
namespace {

constexpr CommandNotBuilt kNotBuilt[] = {
    {cmd::exportSelectedBarcodeImage, "导出选中条码图片 export, issue 55"},
    {cmd::openBatchBarcodeExportWindow, "批量导出条码图片 window, issue 55"},
    {cmd::openPictureFileNameTool, "图片文件名整理工具 window, issue 55"},
};

}  // namespace

std::span<const CommandNotBuilt> commandsNotBuilt() { return kNotBuilt; }

}  // namespace qb::app
