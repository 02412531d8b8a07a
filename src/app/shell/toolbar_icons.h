#pragma once
// Pictures of the toolbar buttons: the desktop's icon theme by the
// freedesktop name of the command where one exists, else the program's own
// small pictures (barcodes, codes, shapes, alignments). The caption stays
// the button's tooltip and accessible name.
#include <QIcon>
#include <QString>

#include "platform/ui/control_names.h"

namespace qb::app {

// Picks the freedesktop theme the program ships with when the desktop has
// set none (an offscreen or bare X session); a desktop's own theme stays.
void ensureIconTheme();

QIcon toolbarIcon(platform::ControlName buttonName, const QString& caption);

}  // namespace qb::app
