#pragma once
// The GUI application object that fonts, printers and painting need. Each
// program makes its own at start: the designer a QApplication (its
// start-up), the test programs theirs in the test main, and the programs
// that draw without a window (benchmarks, fuzz targets) one of these.
#include <QGuiApplication>
#include <memory>

namespace qb::platform::gdi {

// Before a program makes its application object: on a machine without a
// display (no DISPLAY, no WAYLAND_DISPLAY), and with no platform asked for in
// QT_QPA_PLATFORM, Qt is told to use its offscreen platform; and the font
// engines are told to leave made bold and italic to the text layout
// (font_synthesis.h).
void useOffscreenWithoutDisplay();

// A QGuiApplication for a program without windows; on a machine without a
// display it uses Qt's offscreen platform.
std::unique_ptr<QGuiApplication> makeWindowlessApplication();

// Code that needs the application object asks here first: a program that
// made none is a fault of that program, reported as a programming error
// instead of Qt's abort deep inside a font look-up.
void requireGuiApplication();

}  // namespace qb::platform::gdi
