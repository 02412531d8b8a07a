// Module-matrix symbols of the raster surface's two-dimensional codes.

#include "barcode/aztec/aztec_code.h"
#include "barcode/datamatrix/gs1_datamatrix.h"
#include "barcode/qr/gs1_qr_code.h"
#include "barcode/qr/qr_code.h"
#include "barcode/twod/two_d_symbologies.h"
#include "render/barcode/raster_symbol_encoders.h"

namespace qb::render {

using Kind = EncodedSymbol::Kind;

std::optional<EncodedSymbol> encodeMatrixSymbol(const document::Code2DSettings& c, const std::string& data) {
  EncodedSymbol s;
  s.symbology = c.symbology;
  switch (c.symbology) {
    case barcode::Symbology::QrCode: {
      s.kind = Kind::SquareMatrix;
      barcode::QrCodeOptions o;
      o.errorLevel = c.qr.errorLevel;
      o.version = c.qr.version;
      // A stored start mode of 0 lets the encoder choose, on every output.
      o.startModeCode = c.qr.startMode == 0 ? barcode::kQrStartAuto : c.qr.startMode;
      o.mask = c.qr.mask;
      o.utf8Flag = c.qr.utf8;
      if (!barcode::encodeQrCode(data, o, s.width, s.matrix)) return std::nullopt;
      break;
    }
    case barcode::Symbology::Gs1QrCode: {
      s.kind = Kind::SquareMatrix;
      barcode::Gs1QrRequest r{c.qr.errorLevel, c.qr.version, c.qr.mask, c.qr.utf8};
      if (!barcode::encodeGs1QrCode(data, r, c.gs1Layout, s.width, s.matrix)) return std::nullopt;
      break;
    }
    case barcode::Symbology::Aztec: {
      s.kind = Kind::SquareMatrix;
      barcode::AztecSymbolOptions o{c.aztec.gs1, c.aztec.errorLevel, c.aztec.size, c.aztec.utf8};
      if (barcode::encodeAztec(data, o, s.width, s.matrix) != 1) return std::nullopt;
      break;
    }
    case barcode::Symbology::Gs1DataMatrix: {
      s.kind = Kind::RectMatrix;
      barcode::DataMatrixSymbolOptions o{c.dataMatrix.size, c.dataMatrix.utf8};
      if (barcode::encodeGs1DataMatrix(data, o, c.gs1Layout, s.matrix, s.width, s.height) != 1)
        return std::nullopt;
      break;
    }
    default:
      return std::nullopt;
  }
  if (s.kind == Kind::SquareMatrix) s.height = s.width;
  // A matrix is drawn only when it holds the modules its size states.
  if (s.width <= 0 || s.height <= 0 ||
      s.matrix.size() != static_cast<size_t>(s.width) * static_cast<size_t>(s.height))
    return std::nullopt;
  return s;
}

}  // namespace qb::render
