#include "render/renderer_picture.h"

#include "file/file_access.h"
#include "platform/gdi/rop.h"
#include "platform/paths.h"
#include "render/picture_files.h"
#include "render/picture_placement.h"
#include "render/picture_run.h"
#include "render/picture_transforms.h"

namespace qb::render {

namespace gdi = platform::gdi;
using document::PictureSourceKind;

namespace {

constexpr uint32_t kNoTransparentColour = 0xFF000000u;

// The picture of a file named by a model path (GBK, either separator), as
// BMP bytes; a clip-art (.qbm) file's picture redrawn.
std::string bitmapOfFile(const std::string& modelPath) {
  return loadPictureAsBitmap(platform::toNativePath(modelPath).string()).bytes;
}

std::optional<gdi::Dib> readNow(const std::string& bmpBytes, const document::PictureSettings& settings) {
  std::optional<gdi::Dib> bitmap = pictureBitmap(bmpBytes);
  if (!bitmap) return std::nullopt;
  return transformedPicture(std::move(*bitmap), settings);
}

void drawIntoBox(gdi::DeviceContext& dc, const gdi::Dib& picture, const DeviceBox& box,
                 const document::PictureSettings& settings) {
  const gdi::Rect r = box.normalised();
  const gdi::BlitRect to = placePicture({double(r.left), double(r.top), double(r.right), double(r.bottom)},
                                        picture.width(), picture.height(), settings.lockAspect != 0);
  const gdi::BlitRect from{0, 0, picture.width(), picture.height()};
  const auto transparent = static_cast<uint32_t>(settings.transparentColour);
  if (transparent == kNoTransparentColour)
    dc.stretchDib(to, picture, from, gdi::rop3::kSrcCopy);
  else
    dc.transparentDib(to, picture, from, static_cast<gdi::Rgb>(transparent & 0xFFFFFF));
}

}  // namespace

std::string pictureSourcePath(const std::string& fieldPath, const std::string& labelFilePath) {
  return platform::resolveStoredPath(fieldPath, labelFilePath);
}

PictureOutcome drawPictureStep(gdi::DeviceContext& dc, const document::LabelObject& object,
                               const DeviceBox& box, const std::string& labelFilePath,
                               const std::string& fieldPath) {
  const document::PictureSettings& settings = object.picture;
  std::optional<gdi::Dib> picture;
  switch (static_cast<PictureSourceKind>(settings.sourceKind)) {
    case PictureSourceKind::LinkedFile:
      // The linked path is used as stored.
      if (!file::fileExists(settings.path)) {
        reportMissingPicture(settings.path);
        return PictureOutcome::MissingFile;
      }
      // The file is read only when the label holds none of its bytes.
      picture = readNow(settings.pictureData.empty() ? bitmapOfFile(settings.path) : settings.pictureData,
                        settings);
      break;
    case PictureSourceKind::Embedded:
      // The bytes are held as the file gave them; the mirror and turn buttons
      // change only the settings, so they are applied at every drawing.
      picture = readNow(settings.pictureData, settings);
      break;
    case PictureSourceKind::SourceField:
      if (!fieldPath.empty())
        picture = readNow(bitmapOfFile(pictureSourcePath(fieldPath, labelFilePath)), settings);
      break;
    default:
      break;
  }
  if (!picture) return PictureOutcome::Nothing;
  drawIntoBox(dc, *picture, box, settings);
  return PictureOutcome::Drawn;
}

}  // namespace qb::render
