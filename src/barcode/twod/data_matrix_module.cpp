#include "barcode/twod/data_matrix_module.h"

#include <dmtx.h>

#include <array>
#include <memory>
#include <vector>

#include "barcode/datamatrix/symbol_construction.h"
#include "barcode/linear/control_symbols.h"
#include "barcode/utf8_bytes.h"

namespace qb::barcode {
namespace {

constexpr size_t kMaxDataBytes = 4096;
// libdmtx always paints the symbol into an image; the modules are read from
// its message, so the image is kept as small as the library allows.
constexpr int kMargin = 0;
constexpr int kModulePixels = 1;

constexpr std::array<const char*, kDataMatrixModuleSizeCount> kSizeNames = {
    "10x10",   "12x12",   "14x14",   "16x16",   "18x18", "20x20", "22x22", "24x24", "26x26", "32x32",
    "36x36",   "40x40",   "44x44",   "48x48",   "52x52", "64x64", "72x72", "80x80", "88x88", "96x96",
    "104x104", "120x120", "132x132", "144x144", "8x18",  "8x32",  "12x26", "12x36", "16x36", "16x48",
};

struct EncoderDeleter {
  void operator()(DmtxEncode* encoder) const { dmtxEncodeDestroy(&encoder); }
};
using EncoderHandle = std::unique_ptr<DmtxEncode, EncoderDeleter>;

// The program numbers its automatic sizes -1 (square) and -2 (rectangle);
// libdmtx has its own codes for them.
int libdmtxSizeRequest(int size) {
  if (size >= 0 && size < kDataMatrixModuleSizeCount) return size;
  return size == kDataMatrixAutoRectangle ? DmtxSymbolRectAuto : DmtxSymbolSquareAuto;
}

int libdmtxScheme(int scheme) { return scheme >= 1 && scheme <= 5 ? scheme : DmtxSchemeAscii; }

// Where a symbol's modules come from: the finder and timing patterns of its
// data regions, or the message's mapping matrix. libdmtx answers this per
// module, looking its size attributes up each time; read once, the symbol
// is read in a few operations a module.
struct SymbolLayout {
  int rows = 0, columns = 0;
  int regionRows = 0, regionColumns = 0;  // a data region with its two pattern lines
  int mappingColumns = 0;
  explicit SymbolLayout(int sizeIdx)
      : rows(dmtxGetSymbolAttribute(DmtxSymAttribSymbolRows, sizeIdx)),
        columns(dmtxGetSymbolAttribute(DmtxSymAttribSymbolCols, sizeIdx)),
        regionRows(dmtxGetSymbolAttribute(DmtxSymAttribDataRegionRows, sizeIdx) + 2),
        regionColumns(dmtxGetSymbolAttribute(DmtxSymAttribDataRegionCols, sizeIdx) + 2),
        mappingColumns(dmtxGetSymbolAttribute(DmtxSymAttribMappingMatrixCols, sizeIdx)) {}

  // Row 0 is the bottom row, as libdmtx counts.
  bool dark(const DmtxMessage& message, int row, int column) const {
    if (row % regionRows == 0 || column % regionColumns == 0) return true;  // solid edges
    if ((row + 1) % regionRows == 0) return column % 2 == 0;                // dotted top edges
    if ((column + 1) % regionColumns == 0) return row % 2 == 0;             // dotted right edges
    const int fromTop = rows - row - 1;
    const int mappingRow = fromTop - 1 - 2 * (fromTop / regionRows);
    const int mappingColumn = column - 1 - 2 * (column / regionColumns);
    return (message.array[mappingRow * mappingColumns + mappingColumn] & DmtxModuleOnRGB) != 0;
  }
};

// Rows from the top, runs from the left, of a finished matrix (top row first).
std::string matrixRunText(const ModuleMatrix& matrix, int rows, int columns) {
  RunTextWriter writer;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column)
      writer.addModules(matrix[static_cast<size_t>(row) * columns + column] != 0);
    writer.endRow();
  }
  return writer.text();
}

// The 144 x 144 symbol is the one ECC 200 size of blocks of two lengths:
// eight of 156 data codewords and two of 155. libdmtx places its check
// codewords as if every block were of one length; the readers (and the GS1
// Data Matrix encoder) send the check codewords of the two short blocks
// first in every group of ten. The symbol keeps libdmtx's data codewords
// and takes its check codewords and modules from that construction.
std::string largestSymbolRunText(const DmtxMessage& message) {
  const DataMatrixSize& size =
      dataMatrixSizes()[static_cast<size_t>(dataMatrixOrderOfSizeIndex(DmtxSymbol144x144))];
  std::vector<uint8_t> data(message.code, message.code + size.dataCodewords);
  return matrixRunText(buildDataMatrixModules(size, std::move(data)), size.rows, size.columns);
}

// Rows from the top (libdmtx's highest row) down, runs from the left.
std::string symbolRunText(DmtxEncode& encoder) {
  if (encoder.region.sizeIdx == DmtxSymbol144x144) return largestSymbolRunText(*encoder.message);
  const SymbolLayout layout(encoder.region.sizeIdx);
  RunTextWriter writer;
  for (int row = layout.rows - 1; row >= 0; --row) {
    for (int column = 0; column < layout.columns; ++column)
      writer.addModules(layout.dark(*encoder.message, row, column));
    writer.endRow();
  }
  return writer.text();
}

}  // namespace

const char* dataMatrixSizeName(int size) {
  return size >= 0 && size < kDataMatrixModuleSizeCount ? kSizeNames[static_cast<size_t>(size)] : "";
}

ModuleRawText enDataMatrixCode(const char* text, int size, int scheme) {
  if (text == nullptr || text[0] == '\0') return std::nullopt;
  std::string bytes(text);
  if (bytes.size() >= kMaxDataBytes) return std::nullopt;
  EncoderHandle encoder(dmtxEncodeCreate());
  if (!encoder) return std::nullopt;
  dmtxEncodeSetProp(encoder.get(), DmtxPropMarginSize, kMargin);
  dmtxEncodeSetProp(encoder.get(), DmtxPropModuleSize, kModulePixels);
  dmtxEncodeSetProp(encoder.get(), DmtxPropScheme, libdmtxScheme(scheme));
  dmtxEncodeSetProp(encoder.get(), DmtxPropSizeRequest, libdmtxSizeRequest(size));
  std::vector<unsigned char> data(bytes.begin(), bytes.end());
  if (dmtxEncodeDataMatrix(encoder.get(), static_cast<int>(data.size()), data.data()) != DmtxPass)
    return std::nullopt;
  return symbolRunText(*encoder);
}

int encodeDataMatrix(const std::string& data, int size, int scheme, int utf8, ModuleRunRows& out) {
  std::string bytes = replaceControlSymbols(data);
  if (utf8) {
    bytes = toUtf8Bytes(bytes);
    if (!bytes.empty()) bytes.pop_back();  // the converted terminator
  }
  return takeModuleResult(enDataMatrixCode(bytes.c_str(), size, scheme), out);
}

}  // namespace qb::barcode
