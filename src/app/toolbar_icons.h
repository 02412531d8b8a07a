#pragma once
// Pictures of the toolbar buttons: the style's standard picture where it has
// one for the command, else the first characters of the caption drawn small.
#include <QIcon>
#include <QString>

namespace qb::app {

QIcon toolbarIcon(const QString& buttonName, const QString& caption);

}  // namespace qb::app
