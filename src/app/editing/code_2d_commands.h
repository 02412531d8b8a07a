#pragma once
// The frame's commands of the two-dimensional code page.
namespace qb::app {

// "stepCode2DModuleSize" (argument: the direction): the module-size
// spinner's step, also taken by the size spinners for a code with the pixel
// driver.
void registerCode2DCommands();

}  // namespace qb::app
