#pragma once
// Qt's font engines belong to the thread that made them, and each thread's
// cost megabytes (a CJK face some 7 MB) and, to make, a font match and a
// face opened. Whatever needs an engine only to find values (a font's
// size and metrics, which font has a character, its glyph and advance, a
// glyph's outline) is found on one thread of the process that keeps them;
// every other thread reads the values, so that page workers place text
// without fonts of their own. The thread starts when first asked and ends
// with the application object, taking its engines with it.

#include <functional>

namespace qb::platform::gdi {

class FontEngines;

// Runs `task` on the font thread with that thread's engines and returns
// once it ran; on the font thread itself it runs at once. A task must not
// wait for another thread that may be asking the font thread.
void onFontThread(const std::function<void(FontEngines&)>& task);

}  // namespace qb::platform::gdi
