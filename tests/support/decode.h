#pragma once
// Decoding of rendered symbols with zxing-cpp, the independent reader that
// proves what the encoders and renderers produce.

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <string>
#include <vector>

namespace qb::test {

struct Decoded {
  bool ok = false;
  std::string format;               // zxing-cpp's name, e.g. "QRCode", "Code128"
  std::string text;                 // UTF-8 text as zxing-cpp reports it
  std::string bytes;                // the raw content bytes
  std::string symbologyIdentifier;  // e.g. "]C1", "]Q3", "]d2"
  std::string ecLevel;              // the error level the symbol states (PDF417: "0" to "8")
  std::string error;
  // Where the reader found the symbol, in the image's pixels: its own
  // top-left, top-right, bottom-right and bottom-left corners as it reads
  // them (a turned symbol's top-left is where its first row begins).
  std::vector<QPoint> corners;
};

struct DecodeOptions {
  std::string format;  // restrict to one zxing format name; empty = any
  bool pure = false;   // the image holds exactly one clean symbol
  bool tryHarder = true;
  bool code39Extended = false;
  bool validateCode39Check = false;
  bool validateItfCheck = false;
  bool readEanAddOn = false;   // EAN/UPC: read a 2- or 5-digit add-on when there is one
  std::string characterSet{};  // fallback character set, e.g. "GBK", "UTF-8"
};

// Decodes an 8-bit grey image (0 = black, 255 = white).
Decoded decodeGrey(const std::vector<uint8_t>& pixels, int width, int height,
                   const DecodeOptions& options = {});
Decoded decodeImage(const QImage& image, const DecodeOptions& options = {});

// Renders a module grid (true = dark) with `scale` pixels per module and a
// quiet zone of `quiet` modules on every side, as an 8-bit grey image.
QImage renderModules(const std::vector<std::vector<bool>>& dark, int scale, int quiet);

}  // namespace qb::test
