#include "support/decode.h"

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace qb::test {

Decoded decodeGrey(const std::vector<uint8_t>& pixels, int width, int height, const DecodeOptions& options) {
  ZXing::DecodeHints hints;
  hints.setTryHarder(options.tryHarder);
  hints.setIsPure(options.pure);
  hints.setTryCode39ExtendedMode(options.code39Extended);
  hints.setValidateCode39CheckSum(options.validateCode39Check);
  hints.setValidateITFCheckSum(options.validateItfCheck);
  if (options.readEanAddOn) hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
  if (!options.characterSet.empty()) hints.setCharacterSet(options.characterSet);
  if (!options.format.empty()) hints.setFormats(ZXing::BarcodeFormatFromString(options.format));
  ZXing::ImageView view(pixels.data(), width, height, ZXing::ImageFormat::Lum);
  ZXing::Result result = ZXing::ReadBarcode(view, hints);
  Decoded decoded;
  decoded.ok = result.isValid();
  decoded.format = ZXing::ToString(result.format());
  decoded.text = result.text();
  const ZXing::ByteArray& bytes = result.bytes();
  decoded.bytes.assign(bytes.begin(), bytes.end());
  decoded.symbologyIdentifier = result.symbologyIdentifier();
  decoded.ecLevel = result.ecLevel();
  if (result.error()) decoded.error = ZXing::ToString(result.error());
  const ZXing::Position& at = result.position();
  for (const ZXing::PointI& p : {at.topLeft(), at.topRight(), at.bottomRight(), at.bottomLeft()})
    decoded.corners.emplace_back(p.x, p.y);
  return decoded;
}

Decoded decodeImage(const QImage& image, const DecodeOptions& options) {
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  std::vector<uint8_t> pixels(static_cast<size_t>(grey.width()) * grey.height());
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* line = grey.constScanLine(y);
    std::copy(line, line + grey.width(), pixels.begin() + static_cast<ptrdiff_t>(y) * grey.width());
  }
  return decodeGrey(pixels, grey.width(), grey.height(), options);
}

QImage renderModules(const std::vector<std::vector<bool>>& dark, int scale, int quiet) {
  int rows = static_cast<int>(dark.size());
  int cols = rows ? static_cast<int>(dark[0].size()) : 0;
  QImage image((cols + 2 * quiet) * scale, (rows + 2 * quiet) * scale, QImage::Format_Grayscale8);
  image.fill(255);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols && c < static_cast<int>(dark[r].size()); ++c)
      if (dark[r][c])
        for (int y = 0; y < scale; ++y) {
          uchar* line = image.scanLine((r + quiet) * scale + y);
          std::fill(line + (c + quiet) * scale, line + (c + quiet + 1) * scale, 0);
        }
  return image;
}

}  // namespace qb::test
