#pragma once
// Making and finding a window's controls by their names: a control takes its
// ControlName as its objectName, by which the window, its handlers, the
// translation of windows and the tests find it again.
#include <QObject>

#include "platform/ui/control_names.h"

namespace qb::platform {

// Gives `control` its name; returns it, so that a control is made and named
// in one expression.
template <typename W>
W* named(W* control, ControlName name) {
  control->setObjectName(name.text());
  return control;
}

// The control of that name below `parent` (at any depth), as a T; nullptr
// when there is none or it is not a T.
template <typename T>
T* findControl(const QObject& parent, ControlName name) {
  return parent.findChild<T*>(name.text());
}

}  // namespace qb::platform
