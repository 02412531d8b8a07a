/*
 * Each answer is looked up afresh in the window registry, by the WindowName column passed to it.
 */
#include "app/frame/blocking_windows.h"

#include "platform/ui/window_registry.h"

namespace qb::app {

bool keysBlockedByWindow() { return platform::anyWindowExists(&platform::WindowName::blocksKeys); }
bool dropsBlockedByWindow() { return platform::anyWindowExists(&platform::WindowName::blocksDrops); }

}  // namespace qb::app
