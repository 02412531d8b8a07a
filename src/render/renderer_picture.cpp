#include "render/renderer_picture.h"

#include <span>

#include "platform/gdi/dib.h"
#include "platform/gdi/picture.h"
#include "platform/gdi/raster_dc.h"
#include "platform/gdi/rop.h"
#include "platform/paths.h"

namespace qb::render {

namespace gdi = platform::gdi;

namespace {

gdi::Picture pictureOf(const document::PictureSettings& settings, const std::string& labelFilePath,
                       const std::string& fieldPath) {
  using Kind = document::PictureSourceKind;
  if (settings.sourceKind == static_cast<int>(Kind::SourceField)) {
    if (fieldPath.empty()) return {};
    return gdi::loadPictureFile(
        platform::toNativePath(platform::resolveStoredPath(fieldPath, labelFilePath)));
  }
  if (settings.sourceKind == static_cast<int>(Kind::Embedded) && !settings.pictureData.empty()) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(settings.pictureData.data());
    return gdi::loadPicture(std::span<const uint8_t>(bytes, settings.pictureData.size()));
  }
  if (settings.path.empty()) return {};
  const std::string path = platform::resolveStoredPath(settings.path, labelFilePath);
  return gdi::loadPictureFile(platform::toNativePath(path));
}

}  // namespace

bool drawPictureStep(gdi::DeviceContext& dc, const document::LabelObject& object, const DeviceBox& box,
                     const std::string& labelFilePath, const std::string& fieldPath) {
  const auto& settings = object.picture;
  gdi::Picture picture = pictureOf(settings, labelFilePath, fieldPath);
  if (picture.isEmpty()) return false;
  QImage image = picture.image.mirrored(settings.mirrorHorizontal != 0, settings.mirrorVertical != 0);
  std::optional<gdi::Dib> dib = gdi::Dib::fromImage(image);
  if (!dib) return false;
  const gdi::RasterDc source(std::move(*dib));
  const gdi::Rect r = box.normalised();
  return dc.stretchBlt({r.left, r.top, r.width(), r.height()}, &source, {0, 0, image.width(), image.height()},
                       gdi::rop3::kSrcCopy);
}

}  // namespace qb::render
