#include "render/scratch_bitmap.h"

#include "platform/gdi/pictures/dib.h"

namespace qb::render {

int surfaceDepthOf(const RasterSurface& surface) {
  const platform::gdi::Dib* bitmap = surface.bitmapHandle();
  if (!bitmap) return 24;
  return bitmap->isGrey() ? platform::gdi::kDepthGrey : bitmap->bitsPerPixel();
}

bool drawThroughScratch(RasterSurface& page, const ScratchPlacement& p,
                        const std::function<void(RasterSurface& scratch)>& draw) {
  if (p.naturalWidth <= 0 || p.naturalHeight <= 0 || !page.dc()) return false;
  RasterSurface scratch;
  const int dpi = page.outputResolution().dpi;
  if (!scratch.create(p.naturalWidth, p.naturalHeight,
                      {.background = 0xFFFFFF, .depth = surfaceDepthOf(page), .dpiX = dpi, .dpiY = dpi}))
    return false;
  scratch.setOutputResolution(page.outputResolution());
  scratch.applyDrawStyle({});
  constexpr int kCopy = 1;
  page.blitSurface({0, 0, p.naturalWidth, p.naturalHeight}, &scratch, {p.x, p.y, p.width, p.height}, kCopy);
  draw(scratch);
  scratch.blitSurface({p.x, p.y, p.width, p.height}, &page, {0, 0, p.naturalWidth, p.naturalHeight}, kCopy);
  scratch.clearArea(0, 0);
  scratch.release();
  return true;
}

}  // namespace qb::render
