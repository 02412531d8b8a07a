#include "render/renderer_picture.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "file/file_access.h"
#include "platform/gdi/objects/rop.h"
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

// Quarter turns of a picture's rotation that swap its sides.
bool turnedSideways(const document::PictureSettings& settings) {
  return settings.rotation == 90 || settings.rotation == -90;
}

// The device pixels the box covers, the sides of the picture before its
// rotation: all a picture drawn into it can show. A box beyond the device
// is taken at the device's extent, which is all that can show of it.
gdi::PictureBounds boundsOf(const gdi::DeviceContext& dc, const DeviceBox& box,
                            const document::PictureSettings& settings) {
  const gdi::Point a = dc.lpToDp({box.x1, box.y1}), b = dc.lpToDp({box.x2, box.y2});
  const int64_t extent = std::max<int64_t>({dc.caps().horzRes, dc.caps().vertRes, 0});
  const auto side = [extent](int64_t from, int64_t to) {
    const int64_t length = std::max<int64_t>(std::abs(to - from), 1);
    return static_cast<int>(std::min<int64_t>(length, extent > 0 ? extent : gdi::Dib::kMaxSide));
  };
  const int width = side(a.x, b.x), height = side(a.y, b.y);
  return turnedSideways(settings) ? gdi::PictureBounds{height, width} : gdi::PictureBounds{width, height};
}

struct BoxPicture {
  gdi::Dib bitmap;
  // The picture's own size after its rotation: its proportions in the box.
  QSize ownSize;
};

std::optional<BoxPicture> readyToDraw(const gdi::Picture& picture,
                                      const document::PictureSettings& settings) {
  if (picture.isEmpty()) return std::nullopt;
  std::optional<gdi::Dib> bitmap = gdi::Dib::fromImage(picture.image, {24, 0, 0});
  if (!bitmap) return std::nullopt;
  std::optional<gdi::Dib> transformed = transformedPicture(std::move(*bitmap), settings);
  if (!transformed) return std::nullopt;
  const QSize own = turnedSideways(settings) ? picture.ownSize.transposed() : picture.ownSize;
  return BoxPicture{std::move(*transformed), own};
}

gdi::Picture fromBytes(const std::string& bytes, gdi::PictureBounds bounds) {
  return gdi::loadPicture(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), bounds);
}

// The picture of a file named by a model path (GBK, either separator).
gdi::Picture fromFile(const std::string& modelPath, gdi::PictureBounds bounds) {
  return loadBoundedPicture(platform::toNativePath(modelPath).string(), bounds);
}

void drawIntoBox(gdi::DeviceContext& dc, const BoxPicture& boxPicture, const DeviceBox& box,
                 const document::PictureSettings& settings) {
  const gdi::Dib& picture = boxPicture.bitmap;
  const gdi::Rect r = box.normalised();
  const gdi::BlitRect to =
      placePicture({double(r.left), double(r.top), double(r.right), double(r.bottom)},
                   boxPicture.ownSize.width(), boxPicture.ownSize.height(), settings.lockAspect != 0);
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
                               const std::string& fieldPath, const DrawingRun& run) {
  const document::PictureSettings& settings = object.picture();
  const gdi::PictureBounds bounds = boundsOf(dc, box, settings);
  gdi::Picture decoded;
  std::string shownPath = settings.path;
  switch (static_cast<PictureSourceKind>(settings.sourceKind)) {
    case PictureSourceKind::LinkedFile:
      shownPath = platform::resolveLinkedPath(settings.path, labelFilePath);
      if (!file::fileExists(shownPath)) {
        if (run.pictures) run.pictures->report(shownPath);
        return PictureOutcome::MissingFile;
      }
      // The file is read only when the label holds none of its bytes.
      decoded = settings.pictureData.empty() ? fromFile(shownPath, bounds)
                                             : fromBytes(settings.pictureData, bounds);
      break;
    case PictureSourceKind::Embedded:
      // The bytes are held as the file gave them; the mirror and turn buttons
      // change only the settings, so they are applied at every drawing.
      if (settings.pictureData.empty()) return PictureOutcome::Nothing;
      decoded = fromBytes(settings.pictureData, bounds);
      break;
    case PictureSourceKind::SourceField:
      if (fieldPath.empty()) return PictureOutcome::Nothing;
      shownPath = pictureSourcePath(fieldPath, labelFilePath);
      // A record without its picture file draws nothing and says nothing.
      if (!file::fileExists(shownPath)) return PictureOutcome::Nothing;
      decoded = fromFile(shownPath, bounds);
      break;
    default:
      return PictureOutcome::Nothing;
  }
  const std::optional<BoxPicture> picture = readyToDraw(decoded, settings);
  if (!picture) {
    // A picture that does not read, or claims more than its file can hold,
    // is left out with the picture message.
    if (run.pictures) run.pictures->report(shownPath);
    return PictureOutcome::Nothing;
  }
  drawIntoBox(dc, *picture, box, settings);
  return PictureOutcome::Drawn;
}

}  // namespace qb::render
