#include "app/shell/paste_button_look.h"

#include "app/frame/command_names.h"
#include "app/frame/command_registry.h"
#include "app/frame/frame.h"
#include "app/shell/document_views.h"
#include "app/shell/main_window.h"

namespace qb::app {

void registerPasteButtonLooks() {
  CommandRegistry& r = commands();
  r.registerCommand(cmd::showPasteButtonEnabled, [](int) {
    if (MainWindow* w = mainWindow()) w->documentViews().showPasteButtonLook(true);
  });
  r.registerCommand(cmd::showPasteButtonDisabled, [](int) {
    if (MainWindow* w = mainWindow()) w->documentViews().showPasteButtonLook(false);
  });
}

}  // namespace qb::app
