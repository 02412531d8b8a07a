// Run-row symbols of the raster surface's two-dimensional codes.

#include "barcode/twod/data_matrix_module.h"
#include "barcode/twod/maxicode_module.h"
#include "barcode/twod/micro_pdf417_module.h"
#include "barcode/twod/pdf417_module.h"
#include "barcode/twod/two_d_symbologies.h"
#include "document/maxicode_message.h"
#include "render/barcode/raster_symbol_encoders.h"

namespace qb::render {

namespace {
using Kind = EncodedSymbol::Kind;

std::optional<EncodedSymbol> fromRows(int result, EncodedSymbol& s) {
  if (result != 1 || s.rows.empty()) return std::nullopt;
  return std::move(s);
}

}  // namespace

barcode::MaxiCodeRequest maxiCodeRequest(document::MaxiCodeOptions o, const std::string& data) {
  if (data.find("\r\n") != std::string::npos)
    document::parseMaxiCodeMessage(data, o);
  else if (!data.empty())
    o.message2 = data;
  return {o.postalCode, o.country, o.serviceClass, o.mode, o.message1, o.message2, o.message3};
}

std::optional<EncodedSymbol> encodeRunRowSymbol(const document::Code2DSettings& c, const std::string& data) {
  EncodedSymbol s;
  s.symbology = c.symbology;
  switch (c.symbology) {
    case barcode::Symbology::Pdf417:
      s.kind = Kind::RunRows;
      s.rowHeight = std::max(1, c.pdf417.aspect);
      return fromRows(barcode::encodePdf417(data, c.pdf417.errorLevel, c.pdf417.rows, c.pdf417.columns,
                                            c.pdf417.truncated, s.rows),
                      s);
    case barcode::Symbology::MicroPdf417:
      s.kind = Kind::RunRows;
      s.rowHeight = std::max(1, c.microPdf417.aspect);
      return fromRows(
          barcode::encodeMicroPdf417(data, c.microPdf417.request.rows, c.microPdf417.request.columns, s.rows),
          s);
    case barcode::Symbology::DataMatrix:
      s.kind = Kind::RunRowsMatrix;
      return fromRows(
          barcode::encodeDataMatrix(data, c.dataMatrix.size, c.dataMatrix.charset, c.dataMatrix.utf8, s.rows),
          s);
    case barcode::Symbology::MaxiCode: {
      s.kind = Kind::MaxiCode;
      const barcode::MaxiCodeRequest r = maxiCodeRequest(c.maxiCode, data);
      const int ok = barcode::encodeMaxiCode(data, r, s.rows);
      if (ok != 1 || s.rows.size() != 33) return std::nullopt;
      return s;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace qb::render
