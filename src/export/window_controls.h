#pragma once
// What the export windows do to every control they make: UTF-8 captions,
// and the control's name as its object name, by which tests and the
// translation of windows find it.

#include <QString>
#include <QWidget>

#include "platform/ui/named_controls.h"

namespace qb::exporting {

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

using platform::named;

}  // namespace qb::exporting
