#pragma once
// The application object that fonts and painting need, made once for the
// run of a fuzz program (reading an early label measures its texts) and
// never destroyed: Qt's font caches go with their threads before static
// destructors run, so an application destroyed at exit leaves what it held
// to be reported as leaks.
#include <QGuiApplication>

#include "platform/gdi/fonts/gui_application.h"

namespace qb::fuzz {

inline void needGuiApplication() {
  static QGuiApplication* const application = platform::gdi::makeWindowlessApplication().release();
  (void)application;
}

}  // namespace qb::fuzz
