#include "installer/setup_font.h"

#include "platform/gdi/fonts/font_aliases.h"
#include "platform/text.h"

namespace qb::installer {

QFont songti(int pixels, bool bold, bool italic) {
  QFont font(platform::gdi::installedFamilyFor(platform::gbk("宋体")));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace qb::installer
