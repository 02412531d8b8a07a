#pragma once
// Pictures from files or bytes: BMP, JPEG, PNG and GIF, with the resolution
// their headers give. An unreadable or oversized picture is an empty one.
// A picture drawn into a box is decoded only to the pixels the box shows at
// the output's resolution, and what a decoder may hold is bounded against
// the bytes of the file, so that a small file that claims a vast picture
// costs neither memory nor time out of proportion.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/gdi/geometry/geometry.h"

namespace qb::platform::gdi {

enum class PictureFormat { Unknown, Bmp, Jpeg, Png, Gif, Tiff };

struct Picture {
  QImage image;
  PictureFormat format = PictureFormat::Unknown;
  // Dots per inch from the file's header; 0 when it gives none.
  int dpiX = 0;
  int dpiY = 0;
  // The pixels the file holds; `image` has fewer when it was decoded for a
  // smaller box.
  QSize ownSize;

  bool isEmpty() const { return image.isNull(); }
  // The picture's own size in 0.01 mm: its pixels at the header's
  // resolution, or at the reference screen's 96 dpi without one.
  Size sizeHimetric() const;
};

// The most a picture is decoded to: the pixels of the box it is drawn into
// at the output's resolution. The picture keeps its proportions, covers the
// box on both sides (so a stretched drawing loses nothing) and is never
// made larger than its own size; an empty bound decodes it whole. A side
// that would so be more than kMaxPictureOverdraw times the box's is taken
// at that: a picture far longer than its box (64,230 x 64 pixels in a
// square) would otherwise be held in its whole length, since its other
// side is below the box's.
struct PictureBounds {
  int width = 0;
  int height = 0;
  bool bounded() const { return width > 0 && height > 0; }
};
inline constexpr int kMaxPictureOverdraw = 4;
// The picture's proportions kept, covering the box on both sides, never
// larger than its own size.
QSize coveringPictureSize(QSize own, PictureBounds bounds);
// The size a picture of `own` pixels is decoded to within `bounds`: the
// covering size, no side past kMaxPictureOverdraw times the box's.
QSize boundedPictureSize(QSize own, PictureBounds bounds);
// The image (of a picture of `own` pixels, perhaps decoded smaller already)
// sampled down to the picture's bounded size (nearest pixels, as a device
// stretches), or unchanged when it is no larger.
QImage shrunkToBounds(QImage image, QSize own, PictureBounds bounds);

// Pictures beyond this many pixels are refused before they are decoded.
inline constexpr int64_t kMaxPicturePixels = int64_t{120} << 20;

// What a picture may claim against the bytes of its file. Any file may
// claim kFreePicturePixels. Beyond that, a decoder that holds the whole
// frame (GIF, BMP, an interlaced PNG, and any picture decoded at its own
// size) takes kWholeFramePixelsPerByte pixels for each byte of the file,
// so that what it holds stays in proportion to the file; one that passes
// the rows along as they come into a bounded picture (PNG, JPEG) takes
// kStreamedPixelsPerByte, so that its time stays in proportion. Real
// pictures stay inside: a photograph holds a byte for every few pixels,
// and a 1-bit BMP eight pixels a byte.
inline constexpr int64_t kFreePicturePixels = int64_t{4} << 20;
inline constexpr int64_t kWholeFramePixelsPerByte = 8;
inline constexpr int64_t kStreamedPixelsPerByte = 1024;
// The memory libjpeg may take for a picture beyond its rows (the
// coefficients a progressive or multi-scan file is decoded from): this much
// and the whole-frame share of the file's bytes, at two bytes a coefficient.
inline constexpr int64_t kJpegFreeWorkBytes = int64_t{32} << 20;
// A progressive JPEG is decoded once per scan; real files have ten or so.
inline constexpr int kMaxJpegScans = 100;

// Whether a picture of `pixels` may be decoded from `fileBytes` bytes by a
// decoder that takes `pixelsPerByte` (one of the shares above).
bool pictureFitsItsFile(int64_t pixels, size_t fileBytes, int64_t pixelsPerByte);
// The share of a decoder that can pass its rows along: the streamed one
// only when the picture is bounded.
inline int64_t streamingShare(PictureBounds bounds) {
  return bounds.bounded() ? kStreamedPixelsPerByte : kWholeFramePixelsPerByte;
}

PictureFormat sniffPictureFormat(std::span<const uint8_t> bytes);
// The picture, decoded no larger than `bounds`; empty when it does not
// decode or claims more than its file can hold.
Picture loadPicture(std::span<const uint8_t> bytes, PictureBounds bounds = {});
Picture loadPictureFile(const std::filesystem::path& path, PictureBounds bounds = {});

}  // namespace qb::platform::gdi
