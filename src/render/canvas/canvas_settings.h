#pragma once
// The display settings the design canvas draws with, as the settings file
// and the settings window give them.

#include "platform/gdi/objects/color.h"

namespace qb::render {

struct CanvasSettings {
  int dataSourceDisplay = 2;  // [dbshow]: 1 field names, 2 preview values
  int guidePenStyle = 3;      // pen code of the unselected guides
  platform::gdi::Rgb guidePenColour = 0x800080;
  bool pageOutline = false;  // [Edit] PageLine other than "0"
  platform::gdi::Rgb shadowColour = 0x796035;
  platform::gdi::Rgb canvasBackground = 0xAF8F6E;
  int assistanceLineStyle = 1;  // 0 none, 1-3 the styles
  platform::gdi::Rgb assistanceLineColour = 0xFFFF00;
};

}  // namespace qb::render
