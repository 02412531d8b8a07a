#pragma once
// Controls of the program's windows keep their names as object names, so
// that translateWindow and the tests find them.

#include <QString>

namespace qb::app {

template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromUtf8(name));
  return widget;
}

}  // namespace qb::app
