// The declared commands whose windows are not built yet, each with the window
// that will register it. Running one logs it once and does nothing; the
// command test checks that each of them is still unregistered, so a line
// goes when its window comes.
#include "app/frame/command_names.h"

namespace qb::app {
namespace {

constexpr CommandNotBuilt kNotBuilt[] = {
    {cmd::openBatchCompileWindow, "条码批量编制 window, issue 53"},
    {cmd::openImpositionWindow, "拼版再制 window, issue 54"},
    {cmd::loadHeaderFileIfNeeded, "header files read at start-up, issue 52"},
    {cmd::openGs1IdentifierWindow, "GS1应用标识符设置 window of 2D codes, issue 50"},
    {cmd::openMaxiCodeWindow, "MaxiCode属性设置 window, issue 50"},
    {cmd::openCode2DInputAssistant, "二维码辅助输入 window, issue 50"},
};

}  // namespace

std::span<const CommandNotBuilt> commandsNotBuilt() { return kNotBuilt; }

}  // namespace qb::app
