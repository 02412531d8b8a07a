#include "app/paste_button_look.h"

#include "app/command_registry.h"
#include "app/document_views.h"
#include "app/frame.h"
#include "app/main_window.h"

namespace qb::app {

void registerPasteButtonLooks() {
  CommandRegistry& r = commands();
  r.registerCommand(QStringLiteral("showPasteButtonEnabled"), [](int) {
    if (MainWindow* w = mainWindow()) w->documentViews().showPasteButtonLook(true);
  });
  r.registerCommand(QStringLiteral("showPasteButtonDisabled"), [](int) {
    if (MainWindow* w = mainWindow()) w->documentViews().showPasteButtonLook(false);
  });
}

}  // namespace qb::app
