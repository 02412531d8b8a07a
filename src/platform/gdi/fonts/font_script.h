#pragma once
// The script of the fallback fonts is the interface language's, whatever
// the process locale: the program sets it at start-up and on every switch
// of the language. Whatever depends on it (device fonts and the glyphs
// found in them) is kept per generation and made again when it changes.

#include <cstdint>

#include "platform/gdi/fonts/font_aliases.h"

namespace qb::platform::gdi {

void setFallbackScript(FallbackScript script);
// The interface's own font draws its Chinese texts in the family
// fontconfig sorts first for them, leaving out the Kai faces installed for
// labels' 楷体 (their package's rules would put them first, and every
// caption would turn Kai); on the application's thread, once it has its
// application object.
void useFallbackInTheInterface(FallbackScript script);
FallbackScript fallbackScript();
// Changes whenever the script does, and when the fonts found so far are
// let go.
uint64_t fallbackGeneration();
// Lets go of every font found so far: each is made again when next asked.
void forgetFontsFound();

}  // namespace qb::platform::gdi
