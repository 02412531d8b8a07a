#pragma once
// What the export windows do to every control they make: UTF-8 captions,
// and the control's name as its object name, by which tests and the
// translation of windows find it.

#include <QString>
#include <QWidget>

namespace qb::exporting {

inline QString u(const char* utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(u(name));
  return widget;
}

}  // namespace qb::exporting
