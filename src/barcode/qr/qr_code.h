#pragma once
// The way into the QR Code encoder for symbology 101 ("QR Code").

#include <string_view>

#include "barcode/module_matrix.h"
#include "barcode/qr/qr_encoder.h"

namespace qb::barcode {

// Start-mode codes as the property panel's start-mode list stores them.
inline constexpr int kQrStartAuto = 9;
inline constexpr int kQrStartNumeric = 10;
inline constexpr int kQrStartAlphanumeric = 11;
inline constexpr int kQrStartByte = 12;
inline constexpr int kQrStartKanji = 13;

// The QR options of a two-dimensional code object.
struct QrCodeOptions {
  int errorLevel = 0;                // 0 L, 1 M, 2 Q, 3 H
  int version = 0;                   // 0 automatic, 1 to 40 at least this version
  int startModeCode = kQrStartAuto;  // 9 to 13
  int mask = -1;                     // -1 automatic, 0 to 7
  int utf8Flag = 0;                  // 0 the GBK bytes, otherwise the UTF-8 form of the text
};

// Encodes an object's data text (control-symbol names still in it). True
// when a symbol was built; only then are side and matrix written.
bool encodeQrCode(std::string_view data, const QrCodeOptions& options, int& side, ModuleMatrix& matrix);

// The text's bytes are the data; a given version too small is raised.
ModuleMatrix buildQrMatrixFromText(const QrEncodeRequest& request, std::string_view text, int& side);
// UTF-8 bytes as toUtf8Bytes returns them; the data end at the first zero byte.
ModuleMatrix buildQrMatrixFromUtf8(const QrEncodeRequest& request, std::string_view utf8, int& side);
// The common worker: n x n bytes row-major, empty on every failure; side is
// written only on success.
ModuleMatrix buildQrMatrix(const QrEncodeRequest& request, std::string_view text, int& side);

}  // namespace qb::barcode
