// The factory's step for pictures: clip art becomes a bitmap, a plain click
// gives the picture its natural size, and the bytes join the picture pool
// that undo snapshots refer to.
#include "document/picture_pool.h"
#include "editor/factory/object_factory_steps.h"
#include "editor/properties/picture_sizes.h"
#include "platform/paths.h"
#include "render/clip_art.h"
#include "render/picture_files.h"

namespace qb::editor {
namespace {

constexpr int kClipArtDpi = 72;
// A picture whose size cannot be known (a data-source field, a missing file)
// is placed 20 mm square, large enough to be seen, picked and resized.
constexpr float kUnknownPictureSize = 2000.0f;

}  // namespace

void makePictureObject(FactoryStep& step) {
  document::LabelObject& o = step.object;
  document::PictureSettings& d = step.defaults.picture;
  const bool clipArt = render::fileExtensionLower(d.path) == "qbm";
  int width = 0, height = 0;
  if (clipArt) {
    render::SizedBitmap bitmap =
        render::pictureBytesToBitmapSized(render::readClipArtFile(platform::toNativePath(d.path).string()));
    d.pictureData = bitmap.bmp;
    width = bitmap.width;
    height = bitmap.height;
  }
  if (step.click) {
    if (clipArt) {
      d.dpi = kClipArtDpi;
    } else if (d.sourceKind != int(document::PictureSourceKind::SourceField)) {
      int dpi = computePictureNaturalSize(d.path, width, height);
      if (d.sourceKind == int(document::PictureSourceKind::Embedded)) d.dpi = dpi;
    }
    // A linked or data-source picture gets a box it can be seen and picked by.
    if (width <= 0 || height <= 0) width = height = int(kUnknownPictureSize);
    o.points[1].x = float(double(o.points[0].x) + width);
    o.points[1].y = float(double(o.points[0].y) + height);
  }
  o.setKind(document::ObjectType::Picture);
  o.picture() = d;
  if (!d.pictureData.empty()) document::picturePool().addUnique(d.pictureData);
}

}  // namespace qb::editor
